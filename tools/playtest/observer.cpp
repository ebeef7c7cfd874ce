/*
 * Reads the state of the running game for commands, the monkey and waits, without changing it.
 * Controls and texts are found by walking the engine's draw items, cutting each to its shown part
 * and, for controls, probing for a point where a tap would land on them. The engine's points count
 * from the bottom left, so they are flipped just before they leave here. Scene, popup and level
 * queries go straight to the game's own objects.
 */
#include "playtest/observer.h"

#include "bubbles/launcher_specials.h"
#include "engine/render/text/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "framework/popups/base_screen.h"
#include "framework/scenes/globals.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/transition.h"
#include "levelscreen/game_screen.h"
#include "playtest/bot.h"
#include "rules/game_logic.h"

namespace orbwright {
namespace {

// The part of a graphic's rectangle that is on the screen, in the engine's screen points.
std::optional<Box> ShownPart(const DrawItem& item) {
    constexpr float kFaintest = 0.05F;
    const Vec2 scale = item.graphic->Self().WorldScale();
    // Clipping to the screen and then to the item's own mask can leave nothing. Such a box no
    // longer contains its own center, which the test below uses to reject it.
    Box box = item.View().Bounds(item.graphic->Self().WorldRect()).Intersection({Vec2(0), kDesignSize});
    if (item.state.clip) box = box.Intersection(item.View().Bounds(*item.state.clip));
    if (item.state.alpha < kFaintest || scale.x * scale.y == 0 || !box.Contains(box.Center())) return std::nullopt;
    return box;
}

// Tries the center first and then points nearer the edges, and takes the first where the topmost
// graphic belongs to the control. For a box from (100, 300) with size (200, 100) these begin with
// (200, 350) and (200, 320). The last, (200, 305), finds a control of which little more than the
// lower edge is uncovered.
std::optional<Vec2> ReachablePoint(const Ref<Control>& control, const Box& box, std::span<const DrawItem> items) {
    for (const Vec2 fraction :
         {Vec2(0.5F), Vec2(0.5F, 0.2F), Vec2(0.5F, 0.8F), Vec2(0.2F, 0.5F), Vec2(0.8F, 0.5F), Vec2(0.5F, 0.05F)}) {
        const Vec2 point = box.min + box.Size() * fraction;
        if (const auto under = GraphicsAt(point, items); !under.empty() && ControlOf(*under.front().graphic) == control)
            return point;
    }
    return std::nullopt;
}

}  // namespace

std::string ControlInfo::Handler() const {
    return control->onClick.IsWired() ? control->onClick.wires.front().handler : "";
}

bool ControlInfo::Answers(std::string_view name) const {
    return control->Self().Name() == name || label == name ||
           std::ranges::count(control->onClick.wires, name, &Wire::handler) > 0;
}

std::vector<ControlInfo> VisibleControls() {
    const std::vector<DrawItem> items = GraphicsInOrder();
    std::vector<ControlInfo> controls;
    // Walks backwards because the items drawn last lie on top. A control counts as seen only once
    // it has been added, so if its first graphic has no reachable point, another of its graphics
    // can still supply one.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Ref<Control> control = item->graphic->hit ? ControlOf(*item->graphic) : nullptr;
        if (!control || !Group::AllowInput(control->Self()) ||
            std::ranges::count(controls, control, &ControlInfo::control) > 0)
            continue;
        const auto box = ShownPart(*item);
        const auto point = box ? ReachablePoint(control, *box, items) : std::nullopt;
        if (!point) continue;
        const Ref<Text> label = control->Self().GetInChildren<Text>();
        controls.push_back(
            {control, label ? label->PlainText() : "", Box::Around(FlipY(box->Center()), box->Size()), FlipY(*point)});
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    // Being covered does not matter here: a text beneath a popup is still listed, unlike a
    // control.
    for (const DrawItem& item : GraphicsInOrder()) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (text != nullptr && text->color.a > 0 && !text->PlainText().empty() && ShownPart(item))
            texts.push_back(text->PlainText());
    }
    return texts;
}

std::string SceneName() { return IsHubScene(Scenes().ActiveName()) ? std::string(kHubScene) : Scenes().ActiveName(); }

std::vector<Ref<Popup>> OpenPopups() {
    const Ref<BaseScreen> screen = BaseScreen::CurBaseScreen();
    return screen ? screen->CurrentPopups() : std::vector<Ref<Popup>>();
}

bool IsPlayable(const std::vector<ControlInfo>& controls) {
    // During a level the controls are ignored, since a board can be ready for a shot with no
    // button in reach, and a button alone does not make it ready.
    return RunningLevel() ? IsLevelReady() : !controls.empty();
}

JsonText LevelState() {
    const Ref<GameScreen> screen = RunningLevel();
    if (!screen) return {};
    const auto names = [](const BubbleList& bubbles) {
        std::vector<JsonText> list;
        for (const Ref<Bubble>& bubble : bubbles) {
            if (bubble.Is<SpecialBubble>()) {
                list.emplace_back("Energy");
            } else if (bubble.Is<RocketBubble>()) {
                list.emplace_back("Rocket");
            } else {
                // A null entry matches neither type above and becomes a JSON null, so the
                // positions in the list stay those of the grid.
                list.push_back(bubble ? JsonText(GetBubbleIconName(bubble->AsTile())) : JsonText());
            }
        }
        return JsonText(list);
    };
    // Both lookups below are dereferenced at once, so the return for a missing level has to come
    // first.
    GameLogic& logic = *GameLogic::Instance();
    const PlayerBubbles& launcher = *FindComponent<PlayerBubbles>();
    std::vector<JsonText> grid;
    std::ranges::transform(logic.GetLevel().Tiles, std::back_inserter(grid), names);
    return JsonText::Object({{"number", logic.GetTargetLevel()},
                             {"shots", launcher.NumBubblesLeft},
                             {"score", logic.State().Score},
                             {"lock", screen->IsInputLocked},
                             {"won", logic.GameWon},
                             {"lost", logic.GameLost},
                             {"launcher", names(launcher.Waiting())},
                             {"grid", grid}});
}

bool IsSceneSettled() {
    const Ref<Globals> globals = Globals::Instance();
    // The loading screen may be gone while a transition still covers the scene, so all three have
    // to be over.
    return !Scenes().IsLoading() && !(globals && globals->loadingUI->IsLive()) && !Transition::IsRunning();
}

}  // namespace orbwright
