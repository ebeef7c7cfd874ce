/*
 * Runs the booster buttons of a level. The widget decides whether the bar shows and gives each
 * button its sprite and availability; the button then works out its look, answers presses and
 * listens for timed uses and bought or temporary boosters. Stock is kept in Store() under the
 * booster's item key and temporary boosters in BattleSystem, so counts are read afresh and never
 * cached in the button. The active flag of the locked background doubles as the locked state, so a
 * change of look can change what a press does. Initialize must come first: without a game screen,
 * presses are ignored.
 */
#include "levelscreen/booster_bar.h"

#include "combos/fx_pool.h"
#include "engine/scene/component_registry.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/event_manager.h"
#include "framework/pools/object_pool.h"
#include "framework/rewards/item_key.h"
#include "framework/sound/sound_player.h"
#include "level/level_info.h"
#include "levelscreen/game_screen.h"
#include "levelscreen/popups/buy_boosters_popup.h"
#include "levelscreen/popups/level_offers.h"
#include "levelscreen/popups/level_popups.h"
#include "rules/battle_system.h"
#include "rules/game_logic.h"
#include "rules/guide_manager.h"
#include "shooter/player_bubbles.h"

namespace orbwright {
namespace {

// Before anything was ever stored, a booster that the level offers counts as this many.
constexpr int kStockBeforeAnyStored = 4;
// Indexed by the numeric value of the booster type, so the order has to follow that enum. SetOrder
// uses the first entry alone and counts on from it in steps of kTutorialLevels.
constexpr std::array kUnlockLevels{GameplayConstants::firstItemUnlockLevel, GameplayConstants::secondItemUnlockLevel,
                                   GameplayConstants::thirdItemUnlockLevel, GameplayConstants::fourItemUnlockLevel};
// Each booster's tutorial runs over five levels from its unlock level.
constexpr int kTutorialLevels = 5;

// The fly-in, in seconds.
constexpr float kFlyInDelay = 0.35F;
constexpr float kFlyInHover = 0.5F;
constexpr float kFlyInFlight = 0.35F;
constexpr float kFlyInLanding = 1;
// The burst stands this far above the icon, in design pixels.
constexpr float kFlyInBurstRise = 18.5F;
constexpr float kUseEffectSeconds = 0.5F;

// The result goes into at() on the unlock levels and on m_boosterSprites, so a type without an
// entry there throws.
std::size_t IndexOf(PurchasableBoosterBubbleType type) { return static_cast<std::size_t>(type); }

// "02:05:09", and from one day on "1.02:05:09".
std::string TimeSpanText(int seconds) {
    // 93909 seconds leave 7509 after the whole day, which gives 02:05:09; the day itself is put in
    // front below, as "1.02:05:09".
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", seconds % kSecondsPerDay / kSecondsPerHour,
                                          seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return seconds >= kSecondsPerDay ? fmt::format("{}.{}", seconds / kSecondsPerDay, clock) : clock;
}

// A point given in design pixels from the middle of the screen, in the world.
Vec3 ScreenPoint(const Object& inCanvas, Vec2 offset) {
    // The offset counts from the topmost ancestor, so the walk goes up until no parent is left. An
    // object without a parent uses its own transform. The depth still comes from the object passed
    // in.
    Ref<Object> canvas = inCanvas.Parent();
    while (canvas && canvas->Parent()) canvas = canvas->Parent();
    const Affine& toWorld = canvas ? canvas->ToWorld() : inCanvas.ToWorld();
    return WithZ(toWorld.Point(offset), inCanvas.Position().z);
}

// Switches the whole object that carries the text, unlike SetEnabled in OnEnable and OnDisable,
// which is called on the text itself.
void SetShown(const Ref<Text>& part, bool shown) { part->Self().SetActive(shown); }

}  // namespace

void InGameBoosterButton::Bind(Fields& fields) {
    fields.Optional("boosterBubbleType", boosterBubbleType);
    fields.Required("normalBackgroundImage", normalBackgroundImage);
    fields.Required("lockedBackgroundImage", lockedBackgroundImage);
    fields.Required("LockedIcon", LockedIcon);
    fields.Required("boosterImage", boosterImage);
    fields.Required("amountImage", amountImage);
    fields.Required("amountText", amountText);
    fields.Required("moreImage", moreImage);
    fields.Required("m_innocent", m_innocent);
    fields.Required("tipsBg", tipsBg);
    fields.Required("tipsText", tipsText);
    fields.Required("tipsUnlock", tipsUnlock);
    fields.Required("m_timeText", m_timeText);
    fields.Required("bannerImage", bannerImage);
    fields.Required("m_TempItemEff", m_TempItemEff);
    fields.Required("m_boosterSprites", m_boosterSprites);
    fields.Handler("OnButtonPressed", [this] { OnButtonPressed(); });
}

// A timed use that is still running in the store is picked up here. That needs only the bound
// parts and the store, so it does not depend on Initialize. The event list must match the one in
// OnDisable.
void InGameBoosterButton::OnEnable() {
    EventManager::RegisterListener<InnocentPropEvent, BuyLevelItemEvent, TempStimulateItemEvent>(*this);
    TryStartTimer();
    amountText->SetEnabled(true);
    m_timeText->SetEnabled(true);
}

void InGameBoosterButton::OnDisable() {
    EventManager::UnregisterListener<InnocentPropEvent, BuyLevelItemEvent, TempStimulateItemEvent>(*this);
    amountText->SetEnabled(false);
    m_timeText->SetEnabled(false);
}

std::string InGameBoosterButton::Key() const { return std::string(ItemKey::Of(boosterBubbleType)); }

void InGameBoosterButton::Initialize(GameScreen& screen, PlayerBubbles& bubbles, Sprite boosterSprite, bool available,
                                     const LevelInfo& levelInfo) {
    gameScreen = &screen;
    playerBubbles = &bubbles;
    levelNumber = levelInfo.Number;
    isAvailable = available;
    // A timed use loses its banner and clock here only until the next OnUpdate, which puts its
    // whole look back.
    SetShown(m_timeText, false);
    bannerImage->SetActive(false);
    m_TempItemEff->SetActive(false);
    tipsBg->SetActive(false);
    boosterImage->sprite = boosterSprite;
    // Must run before ShowOwnLook, because it may write the first grant that the look then reads.
    // Availability is tested first, so a level that does not offer the booster cannot use up the
    // one-time grant.
    m_isFirstUnLock = isAvailable && IsFristUnLockLevel(levelNumber);
    ShowOwnLook();
}

void InGameBoosterButton::ShowOwnLook() {
    if (isAvailable) {
        normalBackgroundImage->SetActive(true);
        lockedBackgroundImage->SetActive(false);
        LockedIcon->SetActive(false);
        boosterImage->Self().SetActive(true);
        const int amount = GetAmount();
        // Three cases need no stock: level 0, a booster lent by the tutorial, and the first
        // attempt at the unlock level once its grant is there.
        if (levelNumber == 0 || isBoosterAmount() || (amount > 0 && m_isFirstUnLock)) {
            ShowFreeLook();
        } else if (amount <= 0) {
            ShowBuyLook();
            // ShowBuyLook leaves the free mark alone, so its callers have to hide it themselves.
            m_innocent->SetActive(false);
        } else {
            ShowStockLook(amount);
        }
    } else if (Store().HasKey(Key())) {
        normalBackgroundImage->SetActive(true);
        lockedBackgroundImage->SetActive(false);
        LockedIcon->SetActive(false);
        m_innocent->SetActive(false);
        const int amount = StoredStock(0);
        if (amount <= 0) {
            ShowBuyLook();
        } else {
            ShowStockLook(amount);
        }
    } else {
        ShowLockedLook();
    }
}

// Turns on the locked background that IsLocked reads, so from here on a press gives only the
// unlock tip, unless a timed use is running.
void InGameBoosterButton::ShowLockedLook() const {
    for (const Ref<Object>& shown : {normalBackgroundImage, lockedBackgroundImage, LockedIcon}) shown->SetActive(true);
    boosterImage->Self().SetActive(true);
    for (const Ref<Object>& hidden : {amountImage, moreImage, m_innocent}) hidden->SetActive(false);
    SetShown(amountText, false);
}

void InGameBoosterButton::ShowStockLook(int amount) const {
    normalBackgroundImage->SetActive(true);
    boosterImage->Self().SetActive(true);
    amountImage->SetActive(true);
    SetShown(amountText, true);
    amountText->Set(amount);
    for (const Ref<Object>& hidden : {lockedBackgroundImage, LockedIcon, moreImage, m_innocent})
        hidden->SetActive(false);
}

// Does not touch the lock parts or the free mark. A caller that comes from another look must
// already have cleared them.
void InGameBoosterButton::ShowBuyLook() const {
    normalBackgroundImage->SetActive(true);
    boosterImage->Self().SetActive(true);
    moreImage->SetActive(true);
    amountImage->SetActive(false);
    SetShown(amountText, false);
}

// The badge stays on without its number, since a free use has no count to show.
void InGameBoosterButton::ShowFreeLook() const {
    for (const Ref<Object>& shown : {normalBackgroundImage, m_innocent, amountImage}) shown->SetActive(true);
    boosterImage->Self().SetActive(true);
    SetShown(amountText, false);
    moreImage->SetActive(false);
}

// A running timed use is honoured on any button, also one that the level does not offer.
void InGameBoosterButton::ShowTimedFreeLook() const {
    for (const Ref<Object>& shown : {m_innocent, amountImage, bannerImage}) shown->SetActive(true);
    SetShown(m_timeText, true);
    SetShown(amountText, false);
    // Hiding the locked background also makes IsLocked false, so stock updates reach this button
    // until ShowOwnLook decides about the lock again.
    for (const Ref<Object>& hidden : {lockedBackgroundImage, LockedIcon, moreImage}) hidden->SetActive(false);
    normalBackgroundImage->SetActive(true);
}

// The fallback differs by path. With nothing stored and two temporary boosters, an offered button
// counts 2 + 4 = 6, while one that is not offered counts 0.
int InGameBoosterButton::GetAmount() const {
    if (!isAvailable) return StoredStock(0);
    return BattleSystem::Instance().GetTempCount(boosterBubbleType) + StoredStock(kStockBeforeAnyStored);
}

// Changes only the badge, the number and the buy sign. Callers check the lock first or know that
// the button is open.
void InGameBoosterButton::UpdateAmount(int newAmount) {
    if (newAmount <= 0) {
        amountImage->SetActive(false);
        SetShown(amountText, false);
        moreImage->SetActive(true);
        return;
    }
    amountImage->SetActive(true);
    SetShown(amountText, true);
    amountText->Set(newAmount);
    moreImage->SetActive(false);
}

// A stock that is already above the cap stays as it is.
bool InGameBoosterButton::IsFristUnLockLevel(int level) {
    if (level != kUnlockLevels.at(IndexOf(boosterBubbleType))) return false;
    const std::string unlocked = fmt::format("Frist_Unlock_{0}", level);
    // The flag is kept per level and written before the grant, so a second attempt at the same
    // level returns false and gets nothing.
    if (Store().GetInt(unlocked) != 0) return false;
    Store().SetInt(unlocked, 1);
    const int grant = GameplayConstants::system_give_num;
    // With no key yet, the grant is stored as it is; the assumed stock of four is not added to it.
    if (!Store().HasKey(Key())) {
        Store().SetInt(Key(), grant);
    } else {
        const int stock = StoredStock(0);
        // With a grant of 3 and a cap of 10, a stock of 9 becomes 10, and a stock of 12 stays 12
        // because the outer max keeps the larger value.
        Store().SetInt(Key(), std::max(stock, std::min(stock + grant, GameplayConstants::MaxItemCount)));
    }
    return true;
}

bool InGameBoosterButton::isBoosterAmount() const {
    return boosterBubbleType == GuideManager::ResolveIsGuideDaojv(levelNumber) &&
           GuideManager::ResolveIsGuideLevel(levelNumber);
}

// A level that has not started counts as over too. GameLogic must exist by now, as the instance is
// used without a test.
bool InGameBoosterButton::LevelIsOver() const {
    const GameLogic& logic = *GameLogic::Instance();
    return !logic.GameStarted || logic.GameWon || logic.GameLost;
}

// The order of the checks decides what the player sees: the unlock tip, silence once the level is
// over, the tip about the third bubble, then the shop. The launcher's movement is tested after the
// stock, so the shop can open while it moves. Nothing is spent before every check has passed.
void InGameBoosterButton::OnButtonPressed() {
    if (!gameScreen || gameScreen->IsInputLocked != 0) return;
    // Comes before the lock test, so even a press that is refused closes the hand.
    playerBubbles->CloseGuideHand(levelNumber);
    if (IsLocked() && !m_tempInnocent) return SetUnlockTips();
    if (playerBubbles->isPlayingEndGameSequence || playerBubbles->NumBubblesLeft <= 0 || LevelIsOver()) return;
    if (playerBubbles->haveThirdBubble) return SetTips();

    const int amount = GetAmount();
    const bool free = m_isFirstUnLock || m_tempInnocent || levelNumber == 0 || isBoosterAmount();
    if (amount <= 0 && !free) {
        ShowBuyLook();
        m_innocent->SetActive(false);
        OpenBuyBoostersPopup();
        return;
    }
    // The launcher must hold still, with its own bubble up front.
    if (playerBubbles->IsSpecialBubbleActive || playerBubbles->IsMoving() || !playerBubbles->currentBubble) return;
    // A temporary booster goes first, also on a button that the level does not offer, where it is not counted.
    const bool fromTemporary = !free && BattleSystem::Instance().GetTempCount(boosterBubbleType) > 0;
    amountImage->SetActive(true);
    moreImage->SetActive(false);
    // The last argument is true for each use that leaves the stored stock alone.
    gameScreen->ApplyBooster(boosterBubbleType, free || fromTemporary);
    FlyEffect();
    if (free) {
        m_innocent->SetActive(true);
    } else if (fromTemporary) {
        BattleSystem::Instance().SetTempStimulateItem(boosterBubbleType, -1);
        // Read again after the change, not worked out from the old amount, because a button that
        // is not offered shows its stock alone.
        UpdateAmount(GetAmount());
        if (BattleSystem::Instance().GetTempCount(boosterBubbleType) == 0) m_TempItemEff->SetActive(false);
    } else {
        // No temporary booster is left on this path, so the amount equals the stored stock and
        // Spend may write it back less one.
        Spend(amount);
    }
}

// The first use with nothing stored turns the assumed 4 into a stored 3, and from then on the key
// exists and the fallback no longer applies. Going from 1 to 0 switches to the buy sign.
void InGameBoosterButton::Spend(int amount) {
    const int left = amount - 1;
    Store().SetInt(Key(), left);
    amountText->Set(left);
    if (left > 0) return;
    ShowBuyLook();
    m_innocent->SetActive(false);
}

void InGameBoosterButton::OpenBuyBoostersPopup() {
    gameScreen->OpenPopup<BuyBoostersPopup>(
        "Popups/BuyBoostersPopup", [this](BuyBoostersPopup& popup) { popup.Initialize(boosterBubbleType, *this); });
}

void InGameBoosterButton::ShowTip(const Ref<Object>& tip) {
    // Without this, the earlier tip's callback would hide the new one too soon: after presses at 0
    // and 1.5 seconds the tip would vanish at 2 instead of 3.5. Both texts are switched off next,
    // because the killed callback no longer does it.
    tipTween.Kill();
    tipsText->SetActive(false);
    tipsUnlock->SetActive(false);
    tipsBg->SetActive(true);
    tip->SetActive(true);
    tipTween = Sequence(*this).AppendInterval(kTipSeconds).AppendCallback([this, tip] {
        tipsBg->SetActive(false);
        tip->SetActive(false);
    });
}

void InGameBoosterButton::TryStartTimer() {
    const int now = TimeHelper::GetTimeSecond();
    // A missing entry falls back to now and so ends at the next test, just like a time that has
    // already passed.
    const int end = Store().GetInt(fmt::format("InnocentTemp{0}", static_cast<int>(boosterBubbleType)), now);
    if (end <= now) return;
    m_tempInnocent = true;
    m_tempInnocentTime = end;
    m_tempInnocentStartTime = now;
    ShowTimedFreeLook();
}

void InGameBoosterButton::OnUpdate() {
    if (!m_tempInnocent) return;
    const int now = TimeHelper::GetTimeSecond();
    // The end second itself still counts: with an end of 100 the clock shows 00:00:00 at 100 and
    // the use ends at 101.
    if (m_tempInnocentTime < now) return EndTimedUse();
    // Repeated on each update, because Initialize and the stock updates can change the same parts
    // while the time runs.
    ShowTimedFreeLook();
    const std::string left = TimeSpanText(m_tempInnocentTime - now);
    // The text changes at most once a second, so equal values are not set again.
    if (m_timeText->Value() != left) m_timeText->Set(left);
}

// The button goes back to what the stock and the level make of it.
void InGameBoosterButton::EndTimedUse() {
    m_tempInnocent = false;
    m_tempInnocentTime = 0;
    m_tempInnocentStartTime = -1;
    SetShown(m_timeText, false);
    bannerImage->SetActive(false);
    m_innocent->SetActive(false);
    // Before Initialize there is no level to judge by. Afterwards this can also bring the lock
    // back on a booster that is neither offered nor stored.
    if (gameScreen) ShowOwnLook();
}

void InGameBoosterButton::HandleEvent(const InnocentPropEvent& event) {
    // The event only prompts a look at the store, so the new end time must be stored before it is
    // sent.
    if (event._type == boosterBubbleType && event._time > 0) TryStartTimer();
}

void InGameBoosterButton::HandleEvent(const BuyLevelItemEvent& event) {
    // The routine takes the offset by value, since it runs on after the event has been handled.
    if (event.ItemType == boosterBubbleType) Start(DOPlayBuyItemFlyEff(event.offest, false));
}

void InGameBoosterButton::HandleEvent(const TempStimulateItemEvent& event) {
    if (event.ItemType == boosterBubbleType) Start(DOPlayBuyItemFlyEff(event.offest, true));
}

void InGameBoosterButton::ShowStoredStock() {
    if (!IsLocked()) UpdateAmount(StoredStock(kStockBeforeAnyStored));
}

// The boosters have been stored already; this only shows them arrive.
Routine InGameBoosterButton::DOPlayBuyItemFlyEff(Vec2 offset, bool isTemp) {
    // The waits add up to 0.35 + 0.5 + 0.35 + 1 = 2.2 seconds, and the button's number changes
    // only after the last one.
    co_await Seconds(kFlyInDelay);
    const Ref<UIFxPool> pools = UIFxPool::Instance();
    if (!pools) co_return;
    const Vec3 start = ScreenPoint(Self(), offset);
    const UseRef<Object> icon = PlayFx(pools->BuyItemFlyEffect, start);
    const UseRef<Object> burst = PlayFx(pools->BuyItemEffect, ScreenPoint(Self(), offset + Vec2(0, kFlyInBurstRise)));
    // Looks the face up anew each time and gives an empty reference once the icon is gone, so the
    // steps after a wait can test it.
    const auto picture = [&icon] { return icon ? icon->Find("all/01") : Ref<Object>(); };
    if (const Ref<Object> face = picture())
        face->Get<Picture>()->sprite = m_boosterSprites.at(IndexOf(boosterBubbleType));
    co_await Seconds(kFlyInHover);

    // One burst serves twice: it is hidden during the flight, then moved to the button and shown
    // again on landing.
    if (burst) burst->SetActive(false);
    if (icon) TweenMove(*this, icon.Get(), Self().Position(), kFlyInFlight).SetEase(Ease::InSine);
    co_await Seconds(kFlyInFlight);

    if (const Ref<Object> face = picture()) face->SetActive(false);
    if (burst) {
        burst->SetPosition(Self().Position());
        burst->SetActive(true);
    }
    SoundPlayer::PlaySoundFx("BoosterLanded");
    co_await Seconds(kFlyInLanding);

    // The icon goes back to its pool, so the face hidden on landing must be on again for the next
    // use.
    if (const Ref<Object> face = picture()) face->SetActive(true);
    ReturnToPool(icon.Get());
    ReturnToPool(burst.Get());
    if (!IsLocked()) UpdateAmount(GetAmount());
    if (isTemp) m_TempItemEff->SetActive(true);
}

void InGameBoosterButton::FlyEffect() { Start(FlyToTop()); }

// From under the launcher, up into it.
Routine InGameBoosterButton::FlyToTop() {
    const float height = Self().Position().y;
    const Ref<UIFxPool> pools = UIFxPool::Instance();
    if (!pools) co_return;
    const UseRef<Object> effect = pools->GetPropPool(boosterBubbleType);
    if (!effect) co_return;
    // Kept off until it has been placed at the end of the frame, so it does not show where it last
    // stood.
    effect->SetActive(false);
    co_await EndOfFrame();
    // The effect may have gone during the wait, so it is tested again before it is touched.
    if (!effect) co_return;
    effect->SetPosition(Vec3(0, height, 0));
    effect->SetScale(1);
    effect->SetActive(true);
    co_await Seconds(kUseEffectSeconds);
    ReturnToPool(effect.Get());
}

// Sprites, buttons and availability flags are matched by position, so these lists must share one
// order: super aim, rainbow bomb, horizontal bomb, circle bomb.
void InGameBoostersWidget::Bind(Fields& fields) {
    fields.Required("gameScreen", gameScreen);
    fields.Required("playerBubbles", playerBubbles);
    fields.Required("boosterSprites", boosterSprites);
    fields.Required("buttons", buttons);
    fields.Required("boosterButtons", boosterButtons);
}

void InGameBoostersWidget::OnEnable() { EventManager::RegisterListener<UpdateProps>(*this); }
void InGameBoostersWidget::OnDisable() { EventManager::UnregisterListener<UpdateProps>(*this); }

bool InGameBoostersWidget::ShowsBar(const LevelInfo& levelInfo) {
    // A paint level shows no bar, whatever boosters it offers.
    return levelInfo.Type != LevelType::PaintColor &&
           (levelInfo.IsSuperAimAvailable || levelInfo.IsRainbowBombAvailable || levelInfo.IsHorizontalBombAvailable ||
            levelInfo.IsCircleBombAvailable);
}

void InGameBoostersWidget::Initialize(const LevelInfo& levelInfo) {
    const bool shown = ShowsBar(levelInfo);
    for (const Ref<Object>& button : boosterButtons) button->SetActive(shown);
    if (!shown) return;
    const std::array available{levelInfo.IsSuperAimAvailable, levelInfo.IsRainbowBombAvailable,
                               levelInfo.IsHorizontalBombAvailable, levelInfo.IsCircleBombAvailable};
    // Stops at the shorter of the two lists, but a button without a sprite at its position makes
    // at() throw.
    for (std::size_t i = 0; i < buttons.size() && i < available.size(); ++i)
        buttons[i]->Initialize(*gameScreen, *playerBubbles, boosterSprites.at(i), available.at(i), levelInfo);
}

void InGameBoostersWidget::setOrder(int level) const { SetOrder(level, kLiftedOrder); }
void InGameBoostersWidget::recoveryButton(int level) const { SetOrder(level, kRestingOrder); }

void InGameBoostersWidget::SetOrder(int level, int order) const {
    const int first = kUnlockLevels.front();
    // Covers 5 * 4 = 20 levels. If the first unlock level were 10, levels 10 to 14 would give
    // button 0, 15 to 19 button 1, and level 30 would do nothing.
    if (level < first || level >= first + kTutorialLevels * kBoosters) return;
    const auto index = static_cast<std::size_t>((level - first) / kTutorialLevels);
    if (index >= boosterButtons.size()) return;
    if (const Ref<Sorting> sorting = boosterButtons[index]->Get<Sorting>()) sorting->order = order;
}

void InGameBoostersWidget::HandleEvent(const UpdateProps& /*event*/) {
    // Goes to every button; a locked one ignores it in ShowStoredStock.
    for (const Ref<InGameBoosterButton>& button : buttons) button->ShowStoredStock();
}

void RegisterBoosterBar(ComponentRegistry& registry) {
    registry.Add<InGameBoosterButton, InGameBoostersWidget, BuyBoostersPopup>();
    registry.Add<DontMissPop, DontGaveUpUI, StimulatePromptPop>();
}

}  // namespace orbwright
