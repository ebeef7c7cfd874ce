// Starting and stopping the game, its store and clock, what the outside services answer, and the memory in use.
#include <fmt/core.h>

#include <unistd.h>
#include <fstream>

#include "framework/popups/popup.h"
#include "framework/profile/game_unlock_manager.h"
#include "playtest/commands.h"
#include "playtest/observer.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The two conditions are nested because a compiler without __has_feature could not parse its call
// within the same line as the test for it.
#define ORBWRIGHT_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef ORBWRIGHT_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace orbwright {
namespace {

// Writes to the platform's store directly. Arguments are consumed as they are read, so key, type
// and value must be taken in this order.
void Put(Playtest& test, Arguments& arguments, JsonText&) {
    if (test.IsRunning()) throw CommandError("the store can only be written while the game is not running");
    const std::string key(arguments.Word());
    const std::size_t type = arguments.Choice({"int", "float", "string"});
    // The index of the chosen word decides how the value is read: "int" gives 0 and so an integer.
    // Adding a type means extending both the list and this chain.
    const StoredValue value = type == 0   ? StoredValue(arguments.Int())
                              : type == 1 ? StoredValue(arguments.Number())
                                          : StoredValue(std::string(arguments.Rest()));
    arguments.End();
    if (!test.platform.store->Write({{key, value}})) throw CommandError("the store cannot be written");
}

void ShowStore(Playtest& test, Arguments&, JsonText& answer) {
    JsonText store = JsonText::Object();
    // A running game is asked for the values it holds itself; otherwise they are loaded from the
    // platform.
    for (const auto& [key, value] : test.IsRunning() ? Store().All() : test.platform.store->Load()) {
        store.Add(key, std::visit([](const auto& held) { return JsonText(held); }, value));
    }
    answer.Add("store", store);
}

void SetClock(Playtest& test, Arguments& arguments, JsonText&) {
    const auto time = DateTime::Parse(arguments.Word());
    // Checked before the clock is touched, so a malformed time leaves it as it was.
    if (!time) throw CommandError("expected a time such as 2024-03-06T10:00:00");
    test.platform.clock.now = *time;
    // Set on each call, so a time given without "frozen" lets a frozen clock run again.
    test.platform.clock.frozen = arguments.Take("frozen");
}

void UntilScene(Playtest& test, Arguments& arguments, JsonText&) {
    const std::string_view name = arguments.Rest();
    // The name alone is not enough, as a load or transition may still be pending. The captured
    // view stays valid because Until finishes before this command returns.
    test.Until([name] { return SceneName() == name && IsSceneSettled(); }, fmt::format("the scene {}", name));
}

void UntilPopup(Playtest& test, Arguments& arguments, JsonText&) {
    const std::string_view name = arguments.Rest();
    const auto isWanted = [name](const Ref<Popup>& popup) { return popup->ClassName() == name; };
    test.Until([&] { return std::ranges::any_of(OpenPopups(), isWanted) && IsSceneSettled(); },
               fmt::format("the popup {}", name));
}

void SetAds(Playtest& test, Arguments& arguments, JsonText&) {
    // The order must match the words below, since the index of the word is compared with these
    // values.
    enum Mode { Ok, Skip, Fail, None };
    const std::size_t mode = arguments.Choice({"ok", "skip", "fail", "none"});
    // The revenue is optional and is checked before any setting changes, so a bad number leaves
    // the ads as they were.
    const auto revenue = arguments.IsEmpty() ? AdInfo::kUnknownRevenue : ParseDouble(arguments.Word());
    if (!revenue) throw CommandError("expected a revenue");
    platform::ScriptedAds& ads = test.platform.ads;
    ads.revenue = *revenue;
    // Only "ok" counts as watched. With "skip" an ad is displayed but not finished, with "fail"
    // one is available but not displayed, and with "none" there is none to ask for.
    ads.watchedToTheEnd = mode == Ok;
    ads.displays = mode != Fail;
    ads.SetAvailable(mode != None);
}

void TuneSlotUnlock(Playtest& test, Arguments& arguments, JsonText&) {
    // Kept in the playtest so that LaunchEmpty can apply it to later runtimes; one that is already
    // running gets it at once.
    test.slotUnlock = arguments.Int();
    if (test.IsRunning()) GameUnlockManager::GetInstanse().slotUnlock = *test.slotUnlock;
}

// The bytes that the allocator holds for the program now, and the pages of memory that it has in use.
void ShowMemory(Playtest&, Arguments&, JsonText& answer) {
#ifdef ORBWRIGHT_ADDRESS_SANITIZER
    const auto live = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 counts = mallinfo2();
    // Large blocks are mapped separately and missing from the first count, so both are added.
    const auto live = static_cast<std::int64_t>(counts.uordblks + counts.hblkhd);
#endif
    std::int64_t pages = 0;
    std::int64_t residentPages = 0;
    // The first number, the total size, is read only to reach the second. If the file cannot be
    // opened, both stay 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    // Pages become bytes here: 2560 resident pages of 4096 bytes give 10485760.
    answer.Add("live", live).Add("resident", residentPages * sysconf(_SC_PAGESIZE));
}

constexpr auto kCommands = std::to_array<Command>({
    {"put", Put},
    {"store", ShowStore},
    {"clock", SetClock},
    {"launch", [](Playtest& test, Arguments&, JsonText&) { test.Launch(); }},
    {"quit", [](Playtest& test, Arguments&, JsonText&) { test.Quit(); }},
    {"kill", [](Playtest& test, Arguments&, JsonText&) { test.Kill(); }},
    {"wait", [](Playtest& test, Arguments& arguments, JsonText&) { test.Wait(arguments.Number()); }},
    {"until scene", UntilScene},
    {"until popup", UntilPopup},
    {"ads", SetAds},
    {"purchase",
     [](Playtest& test, Arguments& arguments, JsonText&) {
         // The index is cast directly, so the words must stay in the order of the PurchaseResult
         // enumerators.
         test.platform.purchases.result = static_cast<PurchaseResult>(arguments.Choice({"ok", "cancel", "fail"}));
     }},
    {"network", [](Playtest& test, Arguments& arguments,
                   JsonText&) { test.platform.device.online = arguments.Choice({"on", "off"}) == 0; }},
    {"tune slotUnlock", TuneSlotUnlock},
    {"memory", ShowMemory},
});

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> RunCommands() { return kCommands; }

}  // namespace orbwright
