// The events of the event-tracking service. Call one with its parameters and track the result: Enter_Level(12).Track().
#pragma once

#include <array>
#include <string>

#include "engine/core/json.h"
#include "framework/config/gameplay_constants.h"

namespace orbwright {

// A finished event, ready to send. Building it sends nothing: the report goes out when Track is
// called.
struct ReportEventBase {
    // A view, not a copy: the text it points to must outlive this object. The events below use
    // string literals, which live as long as the program.
    std::string_view name;
    JsonText parameters;

    void Track() const;
};

// Describes one kind of event: the types fix what a call must pass, and the call pairs the values
// with the keys by position. Enter_Level(12) gives the name Enter_Level and the parameters {"id":
// 12}.
template <class... Parameters>
struct ReportEvent {
    std::string_view name;
    // One key per type, in the same order. Too many keys do not compile, but too few do, and the
    // missing ones become empty names.
    std::array<std::string_view, sizeof...(Parameters)> keys;

    // The types come from the event and not from the arguments, so a call converts its values: an
    // int passed to Main_UI_Time is recorded as a float.
    ReportEventBase operator()(const Parameters&... values) const {
        JsonText parameters = JsonText::Object();
        // The comma fold runs from left to right, so index steps through the keys in the order of
        // the values. An event without parameters never uses it, hence the attribute.
        [[maybe_unused]] std::size_t index = 0;
        (parameters.Add(keys[index++], values), ...);
        return {name, parameters};
    }
};

// An event whose parameters are running totals in the store.
struct CounterEvent {
    // Links a parameter of the report to the store key that holds its total.
    struct Counter {
        std::string_view parameter;
        std::string_view storedKey;
    };

    std::string_view name;
    // Always three slots. An event with fewer counters leaves the rest empty, and SaveData skips a
    // slot with an empty parameter.
    std::array<Counter, 3> counters;

    // Adds 1 to the total under that key first.
    ReportEventBase SaveData(std::string_view key) const;
};

// Launch and hub
inline constexpr ReportEvent<std::string> Device_Activate{"Device_Activate", {"device_activate_time"}};
inline constexpr ReportEvent<std::string> Register{"Register", {"user_id"}};
inline constexpr ReportEvent<int, bool> Login{"Login", {"login_days", "first_login"}};
inline constexpr ReportEvent<> Enter_Main_UI{"Enter_Main_UI"};
inline constexpr ReportEvent<float> Main_UI_Time{"Main_UI_Time", {"duration"}};
inline constexpr ReportEvent<> Push_In_Game{"Push_In_Game"};

// Levels
inline constexpr ReportEvent<int> Enter_Level{"Enter_Level", {"id"}};
inline constexpr ReportEvent<int> Enter_Thanks_Level{"Enter_Thanks_Level", {"id"}};
inline constexpr ReportEvent<std::string> Send_Game_Start{"Send_Game_Start", {"eventBody"}};
inline constexpr ReportEvent<std::string> Game_Over_End{"Game_Over_End", {"eventBody"}};
// Five ints in a row: the compiler does not notice two of them swapped, so callers must keep to
// the order of the keys.
inline constexpr ReportEvent<int, int, int, int, int, float, int> Pass_Level{
    "Pass_Level", {"id", "star", "step", "buy_step", "make_step", "duration", "residue"}};
inline constexpr ReportEvent<int, int, int, int, int, float> Pass_Thanks_Level{
    "Pass_Thanks_Level", {"id", "star", "step", "buy_step", "make_step", "duration"}};
inline constexpr ReportEvent<int, int, int, float, int> Fail_Level{
    "Fail_Level", {"id", "buy_step", "make_step", "duration", "fail_type"}};
// Takes both the types and the keys of Fail_Level, so a change to its parameters changes this
// event too.
inline constexpr decltype(Fail_Level) Fail_Thanks_Level{"Fail_Thanks_Level", Fail_Level.keys};

// Boosters
inline constexpr ReportEvent<int> Use_Bomb{"Use_Bomb", {"id"}};
inline constexpr ReportEvent<int> Use_Rocket{"Use_Rocket", {"id"}};
inline constexpr ReportEvent<int> Use_Bubble1{"Use_Bubble1", {"id"}};
inline constexpr ReportEvent<int> Use_Bubble2{"Use_Bubble2", {"id"}};
inline constexpr ReportEvent<int> Use_Bubble3{"Use_Bubble3", {"id"}};
inline constexpr ReportEvent<int> Use_Bubble4{"Use_Bubble4", {"id"}};
inline constexpr ReportEvent<int> Buy_Bomb{"Buy_Bomb", {"id"}};
inline constexpr ReportEvent<int> Buy_Gloves{"Buy_Gloves", {"id"}};
inline constexpr ReportEvent<int> Buy_Three_Crown{"Buy_Three_Crown", {"id"}};
inline constexpr ReportEvent<int> Buy_Red_Bull{"Buy_Red_Bull", {"id"}};

// Ads
inline constexpr ReportEvent<> Stimulate_Req{"Stimulate_Req"};
inline constexpr ReportEvent<> Stimulate_Suc{"Stimulate_Suc"};
inline constexpr ReportEvent<> Stimulate_Fail{"Stimulate_Fail"};
inline constexpr ReportEvent<> Table_Screen_Req{"Table_Screen_Req"};
inline constexpr ReportEvent<> Table_Screen_Req_End{"Table_Screen_Req_End"};
inline constexpr ReportEvent<bool> Table_Screen_Play_End{"Table_Screen_Play_End", {"is_ok"}};
inline constexpr ReportEvent<> Interstitial_Load{"Interstitial_Load"};
inline constexpr ReportEvent<> Interstitial_Loaded{"Interstitial_Loaded"};
inline constexpr ReportEvent<> Interstitial_LoadedFailed{"Interstitial_LoadedFailed"};
inline constexpr ReportEvent<std::string, std::string, std::string, int> Interstitial_LoadedFailedDetails{
    "Interstitial_LoadedFailedDetails",
    {"error_info", "waterfall_info_name", "waterfall_info_test_name", "waterfall_info_responses_count"}};

// The shop, offers and side features
inline constexpr ReportEvent<> Click_Buy_Coin{"Click_Buy_Coin"};
inline constexpr ReportEvent<> Buy_Coin_Finish{"Buy_Coin_Finish"};
inline constexpr ReportEvent<> Click_Newgift{"Click_Newgift"};
inline constexpr ReportEvent<> Click_Weekend_sale{"Click_Weekend_sale"};
inline constexpr ReportEvent<> Click_Level_Wheel_Disc{"Click_Level_Wheel_Disc"};
inline constexpr ReportEvent<> Click_Wheel_Disc{"Click_Wheel_Disc"};
inline constexpr ReportEvent<> Click_Cash_Out{"Click_Cash_Out"};
inline constexpr ReportEvent<> Click_Cash_Out_Start{"Click_Cash_Out_Start"};
inline constexpr ReportEvent<> Click_Traffic_Permit{"Click_Traffic_Permit"};
inline constexpr ReportEvent<int> Click_Traffic_Permit_Common{"Click_Traffic_Permit_Common", {"step"}};
inline constexpr ReportEvent<int> Click_Traffic_Permit_Vip{"Click_Traffic_Permit_Vip", {"step"}};
// SaveData takes the store key, not the parameter name:
// FreeCoins.SaveData(GameplayConstants::watchtv) raises that total by 1 and reports all three.
inline constexpr CounterEvent FreeCoins{"FreeCoins",
                                        {{{"click", GameplayConstants::click},
                                          {"watchtv", GameplayConstants::watchtv},
                                          {"double_award", GameplayConstants::double_award}}}};
inline constexpr CounterEvent Remove_Ad{
    "Remove_Ad", {{{"click_ok", GameplayConstants::click_ok}, {"click_x", GameplayConstants::click_x}}}};
inline constexpr CounterEvent Temporary_item{
    "Temporary_item", {{{"watch", GameplayConstants::watch}, {"no_thanks", GameplayConstants::no_thanks}}}};

}  // namespace orbwright
