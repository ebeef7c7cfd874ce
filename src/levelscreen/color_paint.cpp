/*
 * Deals a paint level's counts out to the pieces of a picture and shows a piece once its count is
 * used up. GetPaintTarget takes the unit when a target is chosen and Paint reveals the piece
 * later, so the counts run ahead of what is seen. The progress widget knows nothing of the pieces
 * and works from a total and a remainder passed to it.
 */
#include "levelscreen/color_paint.h"

#include "framework/event_manager.h"
#include "framework/sound/sound_player.h"
#include "levelscreen/score_widget.h"

namespace orbwright {

void ColorPaintItem::Bind(Fields& fields) {
    fields.Required("go", go);
    fields.Optional("type", type);
    fields.Optional("count", count);
}

void ColorPaint::Bind(Fields& fields) {
    fields.Optional("m_Animator", m_Animator);
    fields.Records("Piece", list);
}

void ColorPaint::OnEnable() { EventManager::RegisterListener<PaintColorEndEvent>(*this); }
void ColorPaint::OnDisable() { EventManager::UnregisterListener<PaintColorEndEvent>(*this); }

void ColorPaint::Init(const LevelInfo& levelInfo) {
    m_Count = 0;
    const std::vector<PaintColorChunk>& chunks = levelInfo.paintColors;
    for (std::size_t index = 0; index < list.size(); ++index) {
        ColorPaintItem& piece = list[index];
        piece.go->SetActive(false);
        // Pieces beyond the level's chunks keep what the picture gave them, and are not counted.
        if (index >= chunks.size()) continue;
        piece.count = chunks[index].Count;
        piece.type = chunks[index].ColorType;
        m_Count += piece.count;
    }
    // Puts the pieces that need least first, so GetPaintTarget fills those before larger ones of
    // the same colour. Sorting moves the records, so a pointer handed out earlier would then refer
    // to another piece.
    std::ranges::stable_sort(list, std::less(), &ColorPaintItem::count);
}

ColorPaintItem* ColorPaint::GetPaintTarget(ColorBubbleType color) {
    const auto piece = std::ranges::find_if(
        list, [color](const ColorPaintItem& item) { return item.type == color && item.count > 0; });
    if (piece == list.end()) return nullptr;
    // Both counts fall together, so m_Count follows the units still to be assigned, not those
    // already shown.
    --piece->count;
    --m_Count;
    return &*piece;
}

void ColorPaint::Paint(ColorPaintItem& piece) {
    // Until then more bubbles are still on their way to it.
    if (piece.count == 0) piece.go->SetActive(true);
}

void ColorPaint::End() {
    // Without an animator the sound and the rise are skipped as well.
    if (!m_Animator) return;
    SoundPlayer::PlaySoundFx("PaintColorEnd");
    m_Animator->Play("PaintColor_all");
    TweenMove(*this, Self(), kRisenPlace, kRiseSeconds);
}

int ColorPaint::Needs(ColorBubbleType color) const {
    int needed = 0;
    for (const ColorPaintItem& piece : list) needed += piece.type == color ? piece.count : 0;
    return needed;
}

// Goes through the current transform of "Pixels", so the result is right only until the picture
// moves.
Box ColorPaint::FrameBounds() const { return Self().Find("Pixels")->ToWorld().Bounds(kFrame); }

void PaintColorProgressWidget::Bind(Fields& fields) {
    fields.Required("Top", Top);
    fields.Required("InfoNode", InfoNode);
    fields.Required("bar", bar);
    fields.Required("text", text);
    fields.Required("standGo", standGo);
    fields.Required("activeGo", activeGo);
}

void PaintColorProgressWidget::Initialize(bool isPaint, int total) {
    isPaintColor = isPaint;
    InfoNode->SetActive(isPaint);
    Top->SetActive(!isPaint);
    totalNum = total;
    // The full width is the bar's own; a level that is played again finds it already shortened.
    if (barWidth == 0) barWidth = bar->Self().Size().x;
    bar->Self().SetSize({0, bar->Self().Size().y});
    text->Set(GetGameUITextNum("0%", UITextType::TopCanvas));
    standGo->SetActive(true);
    activeGo->SetActive(false);
}

void PaintColorProgressWidget::SetUI(bool isStand) const {
    standGo->SetActive(isStand);
    activeGo->SetActive(!isStand);
}

void PaintColorProgressWidget::SetProgress(int remaining) const {
    // Also keeps a total of zero out of the divisions below.
    if (!isPaintColor || totalNum <= 0) return;
    const int done = std::clamp(totalNum - remaining, 0, totalNum);
    bar->Self().SetSize({barWidth * static_cast<float>(done) / static_cast<float>(totalNum), bar->Self().Size().y});
    // Whole-number division rounds down: with 10 of 30 missing it shows 66%, and with 1 of 200
    // missing 99%, so 100% appears only when nothing is left.
    text->Set(GetGameUITextNum(fmt::format("{0}%", done * 100 / totalNum), UITextType::TopCanvas));
    if (remaining <= 0) SetUI(false);
}

}  // namespace orbwright
