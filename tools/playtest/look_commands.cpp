// Looking at the game: its state, its controls, its events and its picture.
#include "engine/engine.h"
#include "engine/motion/rig.h"
#include "engine/render/scene_drawing.h"
#include "framework/popups/base_screen.h"
#include "framework/profile/player_model.h"
#include "platform/sdl/screenshots.h"
#include "playtest/commands.h"
#include "playtest/observer.h"

namespace orbwright {
namespace {

using platform::Screenshots;

void State(Playtest& test, Arguments&, JsonText& answer) {
    test.RequireRunning();
    std::vector<std::string> popups;
    for (const Ref<Popup>& popup : OpenPopups()) popups.push_back(popup->ClassName());
    answer.Add("time", Time().now)
        .Add("scene", SceneName())
        .Add("popups", popups)
        .Add("coins", Player().GetCoins())
        .Add("faults", test.FaultCount());
    answer.Add("level", LevelState());
}

// Lists the visible controls and texts. Each rect is x, y, width and height, rounded to whole
// numbers, so 10.6 is reported as 11.
void Ui(Playtest& test, Arguments&, JsonText& answer) {
    test.RequireRunning();
    std::vector<JsonText> controls;
    for (const ControlInfo& info : VisibleControls()) {
        const Object& object = info.control->Self();
        const auto whole = [](float number) { return static_cast<int>(std::lround(number)); };
        const std::vector rect{whole(info.rect.min.x), whole(info.rect.min.y), whole(info.rect.Size().x),
                               whole(info.rect.Size().y)};
        controls.push_back(JsonText::Object({{"name", object.Name()},
                                             {"path", object.Path()},
                                             {"label", info.label},
                                             {"handler", info.Handler()},
                                             {"rect", rect}}));
    }
    answer.Add("controls", controls).Add("texts", VisibleTexts());
}

void Events(Playtest& test, Arguments&, JsonText& answer) {
    std::vector<JsonText> events;
    // The exchange empties the platform's list, so an event is reported once and the next call
    // starts from there. No running game is needed, so events can still be read after it has
    // ended.
    for (const auto& event : std::exchange(test.platform.events, {})) events.push_back(event.ToJson());
    answer.Add("events", events);
}

// Draws the scene as it stands, without a step, so taking a picture does not move the game on.
Screenshots::Pixels TakePicture(Playtest& test) {
    test.RequireRunning();
    return test.Camera().Take(BuildDrawList());
}

// The line reads count, seconds, an optional crop, then the file. The file comes last because it
// takes all that remains, spaces included.
void Strip(Playtest& test, Arguments& arguments, JsonText&) {
    constexpr int kMostPictures = 24;
    const int count = arguments.Int();
    const float seconds = arguments.Number();
    if (count < 1 || count > kMostPictures)
        throw CommandError(fmt::format("a strip has 1 to {} pictures", kMostPictures));
    // A crop is given in design pixels, which are twice the picture's.
    Screenshots::Area area;
    if (arguments.Take("crop")) {
        const Vec2 corner = arguments.Point();
        const Vec2 size = arguments.Point();
        // Halves round to the nearest whole, and .5 rounds away from zero: 301 design pixels
        // become 151. A size below 1 can round to 0, which is refused below.
        const auto half = [](float design) { return static_cast<int>(std::lround(design / 2)); };
        area = {half(corner.x), half(corner.y), half(size.x), half(size.y)};
        if (area.width < 1 || area.height < 1) throw CommandError("a crop needs a width and a height");
    }
    // The first picture is taken before any wait, so 4 pictures at 0.5 seconds span 1.5 seconds.
    std::vector<Screenshots::Pixels> pictures{TakePicture(test)};
    while (std::ssize(pictures) < count) {
        test.Wait(seconds);
        pictures.push_back(TakePicture(test));
    }
    Screenshots::Save(pictures, std::string(arguments.Rest()), area);
}

// Puts one prefab on an easel, under its World or its Canvas. "world" has to come before the
// prefab's name, as the rest of the line is that name.
void Show(Playtest& test, Arguments& arguments, JsonText&) {
    // Launches an empty game when none is running, where the other commands that need a game
    // refuse.
    if (!test.IsRunning()) test.LaunchEmpty();
    const bool inWorld = arguments.Take("world");
    // The earlier easel goes first, so that prefabs shown in turn do not pile up.
    if (const Ref<Object> earlier = FindObject("Easel")) earlier->Destroy();
    const Ref<Object> easel = Instantiate("Developer/Easel");
    Instantiate(arguments.Rest(), easel->Find(inWorld ? "World" : "Canvas"));
    test.Step();
}

// The object's name is a single word, because what follows it is the animation's name. A Rig is
// preferred, and the Animator is used only for an object without one.
void Animate(Playtest& test, Arguments& arguments, JsonText&) {
    test.RequireRunning();
    const Ref<Object> object = FindObject(arguments.Word());
    if (!object) throw CommandError("there is no such active object");
    if (const Ref<Rig> rig = object->Get<Rig>()) {
        rig->PlayOnce(arguments.Rest());
    } else {
        object->Get<Animator>()->Play(arguments.Rest());
    }
}

void OpenPopup(Playtest& test, Arguments& arguments, JsonText&) {
    test.RequireRunning();
    // Popups are opened through the current base screen, so a scene without one is refused before
    // the pointer is used.
    if (!BaseScreen::CurBaseScreen()) throw CommandError("this scene opens no popups");
    BaseScreen::CurBaseScreen()->OpenPopup(fmt::format("Popups/{}", arguments.Rest()));
    test.Step();
}

// "screenshot" saves a list of one picture through the same Save as "strip", with no area given.
constexpr auto kCommands = std::to_array<Command>({
    {"state", State},
    {"ui", Ui},
    {"events", Events},
    {"screenshot", [](Playtest& test, Arguments& arguments,
                      JsonText&) { Screenshots::Save({TakePicture(test)}, std::string(arguments.Rest())); }},
    {"strip", Strip},
    {"show", Show},
    {"animate", Animate},
    {"open", OpenPopup},
});

}  // namespace

std::span<const Command> LookCommands() { return kCommands; }

}  // namespace orbwright
