/*
 * Runs the star machine's panel and its guide on the hub: buttons, reels, the frame that circles
 * the track, and the award panel. A press on Spin draws the result, stores it and takes the stars
 * before anything moves; the Spin routine then only plays that result and opens the award panel.
 * The prize is paid by the claim button, which reads the stored draw again. Because the draw lives
 * in the store, a panel that is disabled mid-spin comes back in OnEnable with the award waiting.
 * Prices, odds and payment come from SlotRules.
 */
#include "features/slot_machine/slot_ui.h"

#include "engine/engine.h"
#include "engine/render/particles.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/input.h"
#include "framework/config/configuration.h"
#include "framework/pools/object_pool.h"
#include "framework/profile/game_unlock_manager.h"
#include "framework/rewards/item_key.h"
#include "framework/sound/sound_player.h"
#include "map/level_screen.h"
#include "services/analytics/report_events.h"

namespace orbwright {
namespace {

constexpr std::string_view kLeverPulled = "start";
constexpr std::string_view kFrameCelebrates = "rotate";
constexpr std::string_view kPanelClose = "DX_SlotUI_Close";
constexpr std::string_view kEntryShake = "shake";

constexpr std::string_view kLeverSound = "39";
constexpr std::string_view kReelsSound = "40";
constexpr std::string_view kJackpotSound = "41";
constexpr std::string_view kPrizeSound = "42";
constexpr std::string_view kOpenSound = "PopupOpen";
constexpr std::string_view kCloseSound = "PopupClose";
constexpr int kJackpot = 100;

constexpr float kPanelCloseSeconds = 0.5F;
constexpr float kLackTipsSeconds = 2;
constexpr float kStarFlightSeconds = 1;
constexpr float kPrizeShowDelay = 1;
constexpr float kPrizeShownSeconds = 0.6F;
// The strip's window shows the symbol one and a half symbols up from the strip's foot.
constexpr float kWindowSlot = 1.5F;
// How a Spin button that cannot be pressed looks.
constexpr float kDimmedAlpha = 0.5F;

// Idle and Spinning differ in the running lamp inside a light's first child; Second swaps that
// whole child for the light's second one.
enum class LightState { Idle = 0, Spinning = 1, Second = 2 };

void Show(const Ref<Object>& object, bool shown) { object->SetActive(shown); }

// Gives an empty reference when the light has no such lamp, so callers test the result. The light
// itself must have a first child.
Ref<Object> Grandchild(const Ref<Object>& light, int index) {
    const Ref<Object> first = light->Child(0);
    return first->ChildCount() > index ? first->Child(index) : Ref<Object>{};
}

}  // namespace

void SlotGuidePop::Bind(Fields& fields) {
    fields.Required("slotGuide", slotGuide);
    fields.Required("playGuide", playGuide);
    fields.Required("pointer", pointer);
    fields.Optional("entry", entry);
}

// Exactly one of the two guides shows: the one at the entry while slotUnlock is below `level`, the
// one for playing from then on. The pointer moves only when an entry was bound.
void SlotGuidePop::SetActiveGuide(int level) const {
    const bool atTheEntry = GameUnlockManager::GetInstanse().slotUnlock < level;
    slotGuide->SetActive(atTheEntry);
    playGuide->SetActive(!atTheEntry);
    if (entry) pointer->SetPosition(Vec2(entry->Position()));
}

void SlotUI::Bind(Fields& fields) {
    fields.Required("m_openPanelBtn", m_openPanelBtn);
    fields.Required("m_closePanelBtn", m_closePanelBtn);
    fields.Required("m_spineButton", m_spineButton);
    fields.Required("m_claimBtn", m_claimBtn);
    fields.Required("m_tipsBtn", m_tipsBtn);
    fields.Required("m_popTipsCloseBtn", m_popTipsCloseBtn);
    fields.Required("m_r1", m_r1);
    fields.Required("m_r2", m_r2);
    fields.Required("m_r3", m_r3);
    fields.Required("m_light1", m_light1);
    fields.Required("m_light2", m_light2);
    fields.Required("m_light3", m_light3);
    fields.Required("m_selectTF", m_selectTF);
    fields.Required("m_lineLight", m_lineLight);
    fields.Required("m_cellList", m_cellList);
    fields.Required("m_rocker", m_rocker);
    fields.Required("m_selectAnimator", m_selectAnimator);
    fields.Required("m_anim", m_anim);
    fields.Required("panelAnim", panelAnim);
    fields.Required("m_reward", m_reward);
    fields.Required("m_rewardEffctIcon", m_rewardEffctIcon);
    fields.Required("m_awardPanel", m_awardPanel);
    fields.Required("m_rewardIcon", m_rewardIcon);
    fields.Required("m_rewardNumText", m_rewardNumText);
    fields.Required("m_title", m_title);
    fields.Required("m_awardZi", m_awardZi);
    fields.Required("m_scaleAnimZi", m_scaleAnimZi);
    fields.Required("m_scaleIconGo", m_scaleIconGo);
    fields.Required("m_scaleIconText", m_scaleIconText);
    fields.Required("m_textScale", m_textScale);
    fields.Required("m_starText", m_starText);
    fields.Required("m_curStarText", m_curStarText);
    fields.Required("m_nextStarText", m_nextStarText);
    fields.Required("m_lackTips", m_lackTips);
    fields.Required("m_popTips", m_popTips);
    fields.Required("m_starEnoughEffect", m_starEnoughEffect);
    fields.Required("m_paneRoot", m_paneRoot);
    fields.Required("m_bgImage", m_bgImage);
    fields.Required("m_starPool", m_starPool);
    fields.Required("levelScreen", levelScreen);
    fields.Optional("m_itemCount", m_itemCount);
    fields.Optional("m_startPos", m_startPos);
    fields.Optional("m_lineStartTime", m_lineStartTime);
}

const SlotAwardInfo& SlotUI::Info() const { return Config().slotAwards; }

// Runs at each enable and is paired with the disconnects in OnDisable; without those, a press
// after a second enable would run its handler twice.
void SlotUI::ConnectButtons() {
    m_openPanelBtn->onClick.Connect(*this, [this] { OnOpenPanelBtnClick(); });
    m_closePanelBtn->onClick.Connect(*this, [this] { OnClosePanelBtnClick(); });
    m_spineButton->onClick.Connect(*this, [this] { OnSpinBtnClick(); });
    m_claimBtn->onClick.Connect(*this, [this] { OnClaimBtnClick(); });
    m_tipsBtn->onClick.Connect(*this, [this] { OnTipsBtnClick(); });
    m_popTipsCloseBtn->onClick.Connect(*this, [this] { OnPopTipsCloseBtnClick(); });
}

// Puts every part back to rest first, because the object may have been disabled in the middle of a
// spin. The check for a waiting prize has to follow the hiding, or the award panel it opens would
// be hidden again.
void SlotUI::OnEnable() {
    ConnectButtons();
    for (const Ref<Object>& hidden : {m_paneRoot, m_popTips, m_lineLight, m_selectTF}) Show(hidden, false);
    if (m_rocker->Self().IsActive()) m_rocker->SetBool(kLeverPulled, false);
    if (m_selectAnimator->Self().IsActive()) m_selectAnimator->SetBool(kFrameCelebrates, false);
    for (const Ref<Object>& hidden : {m_reward, m_awardPanel, m_lackTips}) Show(hidden, false);
    SetItemLightState(static_cast<int>(LightState::Idle));
    for (const Ref<Object>& strip : {m_r1, m_r2, m_r3}) {
        // The strip is m_itemCount + 2 slots tall, and the pivot sits at the window's height
        // within it. With 8 symbols that is 1.5 / 10 = 0.15 of the strip, so position 0 shows
        // symbol 0 and each slot further down shows the next symbol.
        strip->SetPivot({strip->Pivot().x, kWindowSlot / static_cast<float>(m_itemCount + 2)});
        strip->SetAnchoredPosition({strip->AnchoredPosition().x, 0});
    }
    // A spin that was never claimed skips the reels and goes straight to its award; its stars were
    // already taken when it was stored.
    if (const auto pending = SlotRules::PendingDraw(Info())) {
        Show(m_paneRoot, true);
        OpenAwardPanel(*pending);
    }
    RefreshStars();
    EventManager::RegisterListener<FlyStarToSlot>(*this);
    if (const Ref<Object> screen = m_bgImage->Parent()) m_bgImage->SetSize(screen->Size());
}

void SlotUI::OnStart() {
    m_starPool->Initialize();
    ShowTrack();
}

// Stopping the routines can cut a spin short. Its result is not lost, since the draw was stored
// before the reels started and the next OnEnable offers it again.
void SlotUI::OnDisable() {
    for (const Ref<Control>& button :
         {m_openPanelBtn, m_closePanelBtn, m_spineButton, m_claimBtn, m_tipsBtn, m_popTipsCloseBtn})
        button->onClick.Disconnect(*this);
    StopRoutines();
    EventManager::UnregisterListener<FlyStarToSlot>(*this);
}

// The lesson that points at the spin button ends at the next press anywhere on the hub.
void SlotUI::OnUpdate() {
    if (Input().WasPressed() && levelScreen->CurrentPopups().empty()) levelScreen->ClosePlaySlotGuide();
}

// Pairs objects and configured prizes by position and stops at the shorter list, so surplus cells
// keep the look they had. Each cell needs children named "Icon", "Amount" and "Timed".
void SlotUI::ShowTrack() const {
    const auto& cells = Info().item;
    for (std::size_t i = 0; i < m_cellList.size() && i < cells.size(); ++i) {
        const Ref<Object>& cell = m_cellList[i];
        cell->Find("Icon")->Get<Image>()->sprite = cells[i].icon;
        cell->Find("Amount")->Get<Text>()->Set(SlotRules::PrizeLabel(cells[i]));
        cell->Find("Timed")->SetActive(cells[i].name.find("Innocent") != std::string::npos);
    }
}

// Has to run after each change to the stars or the spin count, as the texts do not follow the
// store by themselves. Reading the values here may also start a new day's counters.
void SlotUI::RefreshStars() const {
    m_starText->Set(SlotRules::TodayStars());
    m_curStarText->Set(SlotRules::SpinPrice(Info().m_needStar));
    m_nextStarText->Set(fmt::format("Next spin: {}", SlotRules::NextSpinPrice(Info().m_needStar)));
    RefreshStarEnough();
}

void SlotUI::RefreshStarEnough() const {
    Show(m_starEnoughEffect, SlotRules::TodayStars() >= SlotRules::SpinPrice(Info().m_needStar));
}

void SlotUI::SetItemLightState(int state) const {
    for (const Ref<Object>& light : {m_light1, m_light2, m_light3}) {
        if (state == static_cast<int>(LightState::Second)) {
            light->Child(0)->SetActive(false);
            if (light->ChildCount() > 1) light->Child(1)->SetActive(true);
            continue;
        }
        // Both of these states switch the stopped lamp off, so a new spin clears what StopReel lit
        // at the end of the last one.
        if (const Ref<Object> running = Grandchild(light, 0))
            running->SetActive(state == static_cast<int>(LightState::Spinning));
        if (const Ref<Object> stopped = Grandchild(light, 1)) stopped->SetActive(false);
    }
}

// Takes a reel from 0 to 2 and swaps its running lamp for the stopped one while the other reels
// keep turning.
void SlotUI::StopReel(int reel) const {
    const Ref<Object> light = std::array{m_light1, m_light2, m_light3}[reel];
    if (const Ref<Object> running = Grandchild(light, 0)) running->SetActive(false);
    if (const Ref<Object> stopped = Grandchild(light, 1)) stopped->SetActive(true);
}

// Only shows the flight; the star count is not changed here.
void SlotUI::HandleEvent(const FlyStarToSlot& event) {
    const Ref<Object> star = m_starPool->GetObject();
    star->SetPosition(event.startPos);
    star->SetScale(1);
    // The star comes from a pool and may have flown before: without the clearing, its trail could
    // still hold particles from the earlier flight.
    for (const Ref<Particles>& trail : star->GetAllInChildren<Particles>()) {
        trail->Stop();
        trail->Clear();
        trail->Play();
    }
    // The star goes back to the pool only on arrival, whether or not the entry is active to shake.
    TweenMove(*this, star, m_starPool->Self().Position(), kStarFlightSeconds).OnComplete([this, star] {
        if (m_anim->Self().IsActive()) m_anim->Play(kEntryShake);
        ReturnToPool(star);
    });
}

void SlotUI::OnOpenPanelBtnClick() {
    levelScreen->CloseSlotGuide();
    Click_Cash_Out().Track();
    Show(m_paneRoot, true);
    SoundPlayer::PlaySoundFx(kOpenSound);
}

void SlotUI::OnClosePanelBtnClick() {
    panelAnim->Play(kPanelClose);
    SoundPlayer::PlaySoundFx(kCloseSound);
    // The root stays active for the half second of the closing animation, as hiding it at once
    // would cut the animation off.
    After(kPanelCloseSeconds, [this] { Show(m_paneRoot, false); });
}

void SlotUI::ShowLackTips() {
    Show(m_lackTips, true);
    // The earlier timer is stopped so that it cannot hide the hint early: a second press after 1.5
    // seconds keeps the hint up until 3.5.
    lackTipsHide.Stop();
    lackTipsHide = After(kLackTipsSeconds, [this] { Show(m_lackTips, false); });
}

// Covers the close and tips buttons too, so the panel cannot be closed by its button while the
// reels turn. Spinning switches them off and OpenAwardPanel switches them on again.
void SlotUI::SetSpinButtons(bool interactable) const {
    m_spineButton->interactable = interactable;
    m_spineButton->Self().SetAlpha(interactable ? 1 : kDimmedAlpha);
    m_tipsBtn->interactable = interactable;
    m_closePanelBtn->interactable = interactable;
}

void SlotUI::OnSpinBtnClick() {
    // A second spin would overwrite the prize that is still waiting to be claimed.
    if (SlotRules::PendingDraw(Info())) return;
    // These two reads also start the day's counters over if needed, which RecordSpin relies on a
    // few steps later.
    const int stars = SlotRules::TodayStars();
    const int price = SlotRules::SpinPrice(Info().m_needStar);
    if (stars < price) return ShowLackTips();

    Click_Cash_Out_Start().Track();
    Show(m_starEnoughEffect, false);
    SetItemLightState(static_cast<int>(LightState::Spinning));
    SetSpinButtons(false);
    const SlotDraw draw = SlotRules::Draw(Info());
    // Stored and charged before the first frame of the animation, so an interrupted spin is
    // neither free nor lost.
    SlotRules::StoreDraw(draw);
    SlotRules::RecordSpin(stars, price);
    m_rocker->SetBool(kLeverPulled, true);
    m_selectAnimator->SetBool(kFrameCelebrates, false);
    Show(m_selectTF, true);
    Start(Spin(draw));
    // Follows RecordSpin, so it shows the stars that are left and the price of the next spin, and
    // brings the effect hidden above back if those stars suffice.
    RefreshStars();
    SoundPlayer::PlaySoundFx(kLeverSound);
}

float SlotUI::StripHeight(int reel) const { return std::array{m_r1, m_r2, m_r3}[reel]->Size().y; }

// Adds whole laps to the stopping point, so they change how long the way is but not where it ends:
// a stop at 744 with 3 laps of 2240 gives 7464, whose remainder is 744 again. This holds when the
// curve ends at 1.
SlotUI::Run SlotUI::Plan(const CustomLoopInfo& loop, float stop, float lap) {
    const CustomCurveInfo& info = loop.info;
    Run run;
    const int loops = Random().Range(loop.minLoopCount, loop.maxLoopCount);
    run.time = Random().Range(info.minTime, info.maxTime);
    // A random curve from the list takes precedence; the single curve serves when the list is
    // empty.
    run.curve = info.curveList.empty() ? info.curve : Random().Pick(info.curveList);
    run.offset = stop + static_cast<float>(loops) * lap;
    return run;
}

// Plays a result that is already decided and stored. The draw is taken by value because the
// routine lives on across frames, after the caller's own copy is gone.
Routine SlotUI::Spin(SlotDraw draw) {
    SoundPlayer::PlaySoundFx(kReelsSound);
    const std::array strips{m_r1, m_r2, m_r3};
    const std::array loops{&Info().m_curveOne, &Info().m_curveTwo, &Info().m_curveThree};
    const float slots = static_cast<float>(m_itemCount + 2);
    std::array<Run, 3> reels;
    std::array<float, 3> stops{};
    for (int k = 0; k < 3; ++k) {
        strips[k]->SetAnchoredPosition({strips[k]->AnchoredPosition().x, 0});
        const float height = StripHeight(k);
        // One slot of travel per symbol: on a strip 1000 high with 8 symbols, symbol 3 stops at
        // 300 and a lap is 800. The lap leaves out the two extra slots.
        stops[k] = height * static_cast<float>(draw.reels[k]) / slots;
        reels[k] = Plan(*loops[k], stops[k], height * static_cast<float>(m_itemCount) / slots);
    }
    const float lap = 4 * SlotRules::width;
    Run frame = Plan(Info().m_curveLine, SlotRules::CellDistance(draw.cell), lap);
    m_selectTF->SetAnchoredPosition(m_startPos);

    // The three reels and the frame each end at their own time; the loop runs until the last of
    // the four has stopped.
    for (float elapsed = 0; !frame.stopped || !std::ranges::all_of(reels, &Run::stopped);) {
        co_await NextFrame();
        elapsed += Time().delta;
        for (int k = 0; k < 3; ++k) {
            if (reels[k].stopped) continue;
            const Ref<Object>& strip = strips[k];
            if (elapsed <= reels[k].time) {
                // The strip moves down and jumps back after a lap. Just before the jump the window
                // shows the topmost slot, so that slot must look like the one for symbol 0 or the
                // jump becomes visible.
                const float period = StripHeight(k) * static_cast<float>(m_itemCount) / slots;
                const float travelled = reels[k].curve.Evaluate(elapsed / reels[k].time) * reels[k].offset;
                strip->SetAnchoredPosition({strip->AnchoredPosition().x, -std::fmod(travelled, period)});
            } else {
                // Sets the exact stop instead of trusting the last evaluated frame, which falls
                // somewhere before the end of the curve.
                strip->SetAnchoredPosition({strip->AnchoredPosition().x, -stops[k]});
                reels[k].stopped = true;
                StopReel(k);
            }
        }
        // The frame starts m_lineStartTime seconds after the reels, and u is its own clock,
        // negative while it waits. The frame comes last in the loop body, so this skip costs the
        // reels nothing.
        const float u = elapsed - m_lineStartTime;
        if (u < 0 || frame.stopped) continue;
        if (u <= frame.time) {
            const float travelled = std::fmod(frame.curve.Evaluate(u / frame.time) * frame.offset, lap);
            m_selectTF->SetAnchoredPosition(SlotRules::TrackPoint(m_startPos, travelled));
        } else {
            // Computed from the cell itself, so the frame lands exactly on the prize that will be
            // paid, whatever the curve ended on.
            m_selectTF->SetAnchoredPosition(SlotRules::TrackPoint(m_startPos, SlotRules::CellDistance(draw.cell)));
            Show(m_lineLight, true);
            frame.stopped = true;
        }
    }

    // The lever returns and the frame celebrates for a second; then the prize icon shows for 0.6
    // seconds before the award panel takes over.
    m_rocker->SetBool(kLeverPulled, false);
    m_selectAnimator->SetBool(kFrameCelebrates, true);
    co_await Seconds(kPrizeShowDelay);
    m_rewardEffctIcon->sprite = Info().item[draw.cell].icon;
    Show(m_reward, true);
    co_await Seconds(kPrizeShownSeconds);
    Show(m_lineLight, false);
    Show(m_reward, false);
    OpenAwardPanel(draw);
}

// Serves both a finished spin and one found in the store, so it derives everything from the draw.
// The multiplier is worked out again from the reels and is not stored. The cell must be within the
// configured list. Nothing is paid here.
void SlotUI::OpenAwardPanel(const SlotDraw& draw) const {
    // The button looks ready again, but OnSpinBtnClick still refuses to spin until the prize is
    // claimed.
    SetSpinButtons(true);
    const SpinAwardItem& cell = Info().item[draw.cell];
    const int multiplier = SlotRules::Multiplier(Info().scale, draw.reels);
    // Only a multiplier of exactly 100 adds this sound, and the usual prize sound still follows
    // it.
    if (multiplier == kJackpot) SoundPlayer::PlaySoundFx(kJackpotSound);
    const bool multiplied = multiplier > 1;
    Show(m_title, true);
    Show(m_scaleAnimZi, multiplied);
    Show(m_scaleIconGo, multiplied);
    Show(m_awardZi, !multiplied);
    if (multiplied) {
        m_textScale->Set(fmt::format("Reward x {0}", multiplier));
        m_scaleIconText->Set(fmt::format("x{0}", multiplier));
    }
    m_rewardIcon->sprite = cell.icon;
    // Has to follow the change of sprite, as the size is taken from the sprite now shown.
    m_rewardIcon->SetNativeSize();
    m_rewardNumText->Set(SlotRules::PrizeLabel(cell, multiplier));
    Show(m_awardPanel, true);
    SoundPlayer::PlaySoundFx(kPrizeSound);
}

void SlotUI::OnClaimBtnClick() {
    Show(m_reward, false);
    // Goes by the stored draw, not by what the panel shows, so a second press finds nothing and
    // pays nothing; it only closes the panel.
    if (const auto draw = SlotRules::PendingDraw(Info())) {
        const SpinAwardItem& cell = Info().item[draw->cell];
        const int multiplier = SlotRules::Multiplier(Info().scale, draw->reels);
        SlotRules::PayPrize(cell, multiplier);
        // Clearing the draw is what allows the next spin. The cell stays usable afterwards because
        // it refers to the configuration, not to the stored draw.
        SlotRules::ClearDraw();
        if (SlotRules::IsCoins(cell))
            EventManager::RaiseEvent(CoinParticlesEvent{SlotRules::PrizeAmount(cell, multiplier)});
    }
    RefreshStarEnough();
    Show(m_awardPanel, false);
}

void RegisterSlotMachineComponents(ComponentRegistry& registry) { registry.Add<SlotUI, SlotGuidePop>(); }

}  // namespace orbwright
