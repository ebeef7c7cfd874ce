// Boss levels: the board is refilled after the boss has been hit, and hammers come back when none is left.
// Also the skip button of the introductory level.
#include "bubbles/boss_bubbles.h"
#include "bubbles/color_bubble.h"
#include "levelscreen/game_screen.h"
#include "rules/game_logic.h"
#include "rules/game_scroll.h"
#include "shooter/bubble_factory.h"

namespace orbwright {
namespace {

// A refill comes at the latest with this hit, whatever the draws before it said.
constexpr int kHitsBeforeRefill = 4;
constexpr float kRefillDelay = 1;
// New bubbles grow into their cells.
constexpr float kGrowFrom = 0.3F;
constexpr float kGrowSeconds = 0.1F;
// Between the look at the board and the picking, and between the picked bubbles' bursts and their return.
constexpr float kHammerPause = 0.3F;
constexpr std::size_t kHammersMade = 2;
// The introductory level may be skipped once its score has come this far.
constexpr int kIntroLevel = 0;
constexpr int kScoreToSkip = 4000;

bool IsHammer(Bubble& bubble) {
    const ColorBubble* colored = bubble.AsColor();
    return colored != nullptr && colored->GetCoverType() == CoverType::Hammer;
}

void GrowIn(const Scope& owner, Object& bubble) {
    bubble.SetScale(kGrowFrom);
    TweenScale(owner, Ref(&bubble), 1, kGrowSeconds);
}

}  // namespace

Vec3 GameScreen::BossPosition() const { return _bossGo ? _bossGo->Self().Position() : Vec3(0); }

bool GameScreen::IsBossType() const { return gameInfo && gameInfo->levelInfo.Type == LevelType::Boss; }

void GameScreen::PlaceBoss() {
    m_isAdding = false;
    m_haveHit = 0;
    if (const Ref<CoinBoss> old = std::exchange(_bossGo, {})) old->Self().Destroy();
    const LevelInfo& levelInfo = gameInfo->levelInfo;
    if (levelInfo.Type != LevelType::Boss || levelInfo.Boss.empty()) return;
    const Ref<Object> boss = Instantiate(levelInfo.Boss);
    boss->SetPosition(CoinBoss::RestingPlace());
    // Drawn for the design's width of board.
    boss->SetScale(Camera::Main()->HalfHeight() / kDesignHalfHeight);
    _bossGo = boss->Get<CoinBoss>();
    if (!_bossGo) throw Fault(fmt::format("the boss \"{}\" has no CoinBoss", levelInfo.Boss));
    if (!levelInfo.Goals.empty() && levelInfo.Goals.front().Kind == GoalKind::BeatBossGoal)
        _bossGo->Init(levelInfo.Goals.front().Amount);
}

bool GameScreen::HasHammer() const {
    return std::ranges::any_of(gameInfo->level.Bubbles(), [](const Ref<Bubble>& bubble) { return IsHammer(*bubble); });
}

void GameScreen::HandleEvent(const HitBossEvent& /*event*/) {
    if (!IsBossType()) return;
    // The count goes on while a refill runs, so that the next one is not put off.
    if (++m_haveHit >= kHitsBeforeRefill || Random().Range(0, 2) == 1 || !HasHammer()) ReAddBubble();
}

void GameScreen::HandleEvent(const TryAddBubble& /*event*/) {
    if (IsBossType() && !HasHammer()) ReAddBubble();
}

void GameScreen::ReAddBubble() {
    if (gameLogic->GameWon || m_isAdding) return;
    m_haveHit = 0;
    m_isAdding = true;
    LockInput();
    Start(IEReAddBubble());
}

Routine GameScreen::IEReAddBubble() {
    co_await Seconds(kRefillDelay);
    // A won level is over: nothing grows back, but the lock is given back all the same.
    if (!gameLogic->GameWon) {
        RefillEmptyCells();
        gameScroll->PerformScroll(false);
        Start(PdBubbleHaveHammer());
    }
    UnlockInput();
    m_isAdding = false;
}

void GameScreen::RefillEmptyCells() {
    const LevelInfo& levelInfo = gameInfo->levelInfo;
    Level& level = gameInfo->level;
    const BubbleFactory& factory = *BubbleFactory::Instance();
    for (int row = 0; row < std::ssize(levelInfo.Tiles); ++row) {
        for (int column = 0; column < std::ssize(levelInfo.Tiles[row].Tiles); ++column) {
            const Cell cell{row, column};
            if (std::holds_alternative<EmptyTile>(levelInfo.GetTile(row, column)) || !level.IsValidTile(cell) ||
                level.GetTile(cell) != nullptr)
                continue;
            const Ref<Bubble> bubble = factory.GetBeatBossBubble(levelInfo, cell);
            if (!bubble) continue;
            bubble->Self().SetPosition(WithZ(gameInfo->tilePositions[row][column]));
            GrowIn(*this, bubble->Self());
            level.Place(*bubble, cell);
        }
    }
    // The launcher deals the colours that the board has again.
    BubbleFactory::Instance()->PostLevelInitialize(level);
}

Routine GameScreen::PdBubbleHaveHammer() {
    std::vector<UseRef<Bubble>> found;
    bool hammerFound = false;
    for (const Ref<Bubble>& bubble : gameInfo->level.Bubbles()) {
        if (bubble->AsColor() == nullptr) continue;
        found.emplace_back(bubble);
        hammerFound = hammerFound || IsHammer(*bubble);
    }
    co_await Seconds(kHammerPause);
    if (hammerFound) {
        co_await NextFrame();
        co_return;
    }

    LockInput();
    struct Picked {
        Cell cell;
        ColorBubbleType color;
    };
    std::vector<Picked> picked;
    // The wait may have taken some away, or handed them out again elsewhere. An iced bubble would only lose its ice
    // and stay in its cell.
    const auto gone = [this](const UseRef<Bubble>& bubble) {
        return !bubble || !gameInfo->level.Holds(*bubble) || bubble->IsBeingDestroyed || bubble->IsIterateDestroiing ||
               bubble->AsColor()->GetCoverType() == CoverType::Ice;
    };
    for (std::erase_if(found, gone); picked.size() < kHammersMade && !found.empty(); std::erase_if(found, gone)) {
        // Never the last one found, unless it is the only one.
        const auto index = static_cast<std::size_t>(Random().Range(0, static_cast<int>(found.size()) - 1));
        Bubble& bubble = *found[index];
        picked.push_back({bubble.At(), bubble.AsColor()->Type});
        found.erase(found.begin() + static_cast<std::ptrdiff_t>(index));
        gameLogic->DestroyBubble(bubble, GameLogic::E_DesType::hit, {.transformVoids = true});
    }
    co_await Seconds(kHammerPause);

    const BubbleFactory& factory = *BubbleFactory::Instance();
    Level& level = gameInfo->level;
    for (const auto& [cell, color] : picked) {
        // Something else may have taken the cell meanwhile.
        if (level.GetTile(cell) != nullptr || gameLogic->GameWon) continue;
        const Ref<Bubble> bubble = factory.CreateColorBubble(color);
        if (!bubble) continue;
        factory.AddCover(*bubble->AsColor(), CoverType::Hammer);
        bubble->Self().SetPosition(WithZ(gameInfo->tilePositions[cell.row][cell.column]));
        GrowIn(*this, bubble->Self());
        level.Place(*bubble, cell);
    }
    UnlockInput();
    co_await NextFrame();
}

void GameScreen::ShowSkipButton(int score) const {
    if (Number() == kIntroLevel && score >= kScoreToSkip) m_skipBtn->SetActive(true);
}

void GameScreen::OnClickSkipBtn() {
    if (Number() == kIntroLevel && CanPlayerShoot()) gameLogic->Skip();
}

}  // namespace orbwright
