// Paint: a paint bubble recolours what lies around it, and a colour-paint level's bubbles jump into its picture.
#include "bubbles/color_bubble.h"
#include "bubbles/special_level_bubbles.h"
#include "combos/fx_pool.h"
#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "level/level_utils.h"
#include "levelscreen/color_paint.h"
#include "levelscreen/score_widget.h"
#include "rules/game_logic.h"
#include "rules/input_hold.h"

namespace orbwright {
namespace {

constexpr int kPaintRadius = 2;
// Between one recoloured bubble and the next.
constexpr float kPaintStep = 0.05F;
// How high a bubble hops on its way into the picture, in world units, and for how long.
constexpr float kLowestJump = 0.8F;
constexpr float kHighestJump = 2;
constexpr float kJumpSeconds = 0.5F;
constexpr std::string_view kPictureStem = "PaintColor";

// "PaintColor3" is the picture of the third award, whose id counts from 0.
std::optional<int> AwardOfPicture(std::string_view name) {
    if (!name.starts_with(kPictureStem)) return std::nullopt;
    const auto number = ParseInt(name.substr(kPictureStem.size()));
    if (!number) return std::nullopt;
    return *number > 0 ? *number - 1 : *number;
}

}  // namespace

void GameLogic::ResolvePaintBubbles(Bubble* shotBubble, PaintBubble& paintBubble) {
    constexpr BurstStyle kHit{.transformVoids = true};
    const BubbleList area = LevelUtils::GetNeighboursInRadius(GetLevel(), paintBubble.At(), kPaintRadius);
    // The paint bubble is back in its pool before the first bubble turns.
    const ColorBubbleType color = paintBubble.BubbleColor();
    const PaintType paint = paintBubble._type;
    DestroyBubble(paintBubble, E_DesType::hit, kHit);
    if (shotBubble != nullptr) DestroyBubble(*shotBubble, E_DesType::hit, kHit);

    // Like a wave it holds the input, and the search for islands waits for it.
    ++m_needRemoveFloating;
    // A sequence that is killed lets its callbacks go, and the lock with them.
    auto hold = std::make_shared<InputHold>(*this);
    const Tween recolouring = Sequence(*this);
    for (const Ref<Bubble>& bubble : area) {
        if (bubble->AsColor() == nullptr) continue;
        recolouring.AppendInterval(kPaintStep).AppendCallback([this, color, paint, held = UseRef<Bubble>(bubble)] {
            // One that has burst, dropped or been dealt again meanwhile keeps its colour.
            if (!held || held->IsBeingDestroyed || !GetLevel().Holds(*held)) return;
            held->AsColor()->ReplaceBubble(color, *FxPool::Instance(), paint);
        });
    }
    recolouring.OnComplete([this, hold] {
        RemoveFloatingBubbles();
        hold->Release();
    });
}

void GameLogic::PaintColorChunk(ColorBubble& bubble) {
    // The shot itself never paints.
    if (lastShotBubble == UseRef<Bubble>(&bubble)) {
        bubble.DestroyBubble();
        return;
    }
    const float jumpPower = Random().Range(kLowestJump, kHighestJump);
    ColorPaintItem* const piece = m_colorPaint ? m_colorPaint->GetPaintTarget(bubble.Type) : nullptr;
    if (piece == nullptr) {
        bubble.DestroyBubble();
        CheckGoals();
        return;
    }
    // The bubble goes back to its pool when it lands, and a pooled bubble has lost its colour.
    const ColorBubbleType color = bubble.Type;
    ++paintJumps;
    _isWaitPaintColor = true;
    bubble.SetHighOrder();
    const Vec3 to = piece->go->Position() - Vec3(0, 0, 1);
    TweenJump(*this, bubble.Self(), to, jumpPower, 1, kJumpSeconds)
        .OnComplete([this, color, piece, picture = m_colorPaint, held = UseRef<Bubble>(&bubble)] {
            _isWaitPaintColor = --paintJumps > 0;
            if (!picture) return;
            if (held) {
                held->AsColor()->PaintColor(*FxPool::Instance());
                held->DestroyBubble();
            }
            SoundPlayer::PlaySoundFx("PaintDab");
            picture->Paint(*piece);
            EventManager::RaiseEvent(PaintEvent{color, 1});
            gameUi->PaintColorWidget->SetProgress(paintWinCondition->Remaining());
            CheckGoals();
        });
}

void GameLogic::InitColorPaint(const LevelInfo& lvlInfo, const std::vector<std::vector<Vec2>>& tilePositions) {
    if (m_colorPaint) m_colorPaint->Self().Destroy();
    m_colorPaint = {};
    paintJumps = 0;
    _isWaitPaintColor = false;

    const auto [column, row] = lvlInfo.PaintPositon;
    const Ref<Object> picture = Instantiate(lvlInfo.PaintingTemplate());
    picture->SetPosition(WithZ(tilePositions.at(row).at(column), 0));
    m_colorPaint = picture->Get<ColorPaint>();
    m_colorPaint->Init(lvlInfo);
    gameUi->PaintColorWidget->Initialize(true, paintWinCondition->m_targetCount);
    if (const auto award = AwardOfPicture(lvlInfo.ColorSprite)) PaintColorId = *award;

    GetLevel().ColorPaint = m_colorPaint;
    GetLevel().PaintPositon = lvlInfo.PaintPositon;
}

}  // namespace orbwright
