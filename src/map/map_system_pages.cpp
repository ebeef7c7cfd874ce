// The map's pages: their numbers, their places, and scrolling to a level.
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "framework/config/configuration.h"
#include "framework/profile/player_model.h"
#include "map/buttons/level_button.h"
#include "map/map_mascot.h"
#include "map/map_surroundings.h"
#include "map/map_system.h"

namespace orbwright {
namespace {

constexpr int m_rootLevelCount = 11;
constexpr int m_loopItemCount = 14;
constexpr int kFirstLoopLevel = m_rootLevelCount + 1;
constexpr float kPageHeight = 1920;
constexpr float kTrim = 100;
constexpr float kFocusSeconds = 1;

// Of so many pages.
float HeightFor(int levels) {
    return std::ceil(static_cast<float>(std::max(levels, 0)) / m_loopItemCount) * kPageHeight;
}

}  // namespace

void MapSystem::MapLoopItem::Init(int levelStart) {
    // The page that stays in view keeps what is playing on it.
    if (std::exchange(firstLevel, levelStart) == levelStart) return;
    for (int level = levelStart; const Ref<Object>& button : m_go->Find("btnRoot")->Children()) {
        const bool exists = level <= Config().game.maxLevel;
        if (exists) button->Get<LevelButton>()->SetLevel(level);
        button->SetActive(exists);
        ++level;
    }
}

void MapSystem::Build() {
    const float height =
        HeightFor(Config().game.maxLevel - m_rootLevelCount) + root->Size().y + m_end->Size().y - kTrim;
    Self().SetSize({Self().Size().x, height});
    m_contenSizeY = height / 2;
    m_startY = loops[0].m_go->AnchoredPosition().y;
    levelButtons = Self().GetAllInChildren<LevelButton>(Search::All);
    PlacePage(0);
    PlacePage(1);
}

void MapSystem::PlacePage(int page) {
    MapLoopItem& loop = loops.at(page % 2);
    loop.m_go->SetAnchoredPosition({0, m_startY + kPageHeight * static_cast<float>(page)});
    loop.m_go->Get<Image>()->sprite = scenery.at(page % scenery.size());
    loop.m_go->MoveToFront();
    loop.Init(kFirstLoopLevel + m_loopItemCount * page);
}

void MapSystem::PlaceMascot() const { mascot->StandBeside(GetButtonByLevel(Player().NextLevel.Value()), levelButtons); }

void MapSystem::TryRefreshLevel() {
    const int index = static_cast<int>(std::floor((m_contenSizeY - Self().AnchoredPosition().y) / kPageHeight));
    if (std::exchange(m_curIndex, index) == index) return;
    const int upper = std::max(index, 1);
    PlacePage(upper - 1);
    PlacePage(upper);
    PlaceMascot();
}

Ref<LevelButton> MapSystem::GetButtonByLevel(int level) const {
    // A hidden button still has the number of an earlier page.
    const auto found = std::ranges::find_if(levelButtons, [level](const Ref<LevelButton>& button) {
        return button->Level() == level && button->Self().IsActiveSelf();
    });
    return found != levelButtons.end() ? *found : nullptr;
}

Ref<LevelButton> MapSystem::OnFucusByLevelNum(int level, bool isDurTime) {
    // Once every level is won the map looks at the last one, and before the first level at the first.
    level = std::clamp(level, 1, Config().game.maxLevel);
    tempTime = 0;
    focusMove.Kill();
    hub->scrollRect->StopMovement();
    Self().SetAnchoredPosition({0, m_contenSizeY - HeightFor(SaturatingAdd(level, -kFirstLoopLevel))});
    TryRefreshLevel();
    CanvasActive(true);
    Ref<LevelButton> button = GetButtonByLevel(level);
    if (!button) return {};

    // The first and the last levels come only as near to the middle as the map's ends allow.
    const float viewHeight = hub->scrollRect->Self().Size().y;
    const float centred = viewHeight / 2 - Self().WorldToLocal(button->Self().Position()).y;
    const Vec2 goal{0, std::clamp(centred, viewHeight - m_contenSizeY, m_contenSizeY)};
    if (isDurTime) {
        tempTime = kFocusSeconds;
        focusMove = TweenAnchoredMove(*this, Self(), goal, tempTime).SetEase(Ease::Linear);
        focusMove.OnComplete([this] { TryRefreshLevel(); });
    } else {
        Self().SetAnchoredPosition(goal);
        TryRefreshLevel();
    }
    return button;
}

}  // namespace orbwright
