// The row of four boosters under the launcher. A press puts the booster on the launcher as the next shot and takes
// one from the player's stock, unless the use is free; an empty stock leads to the popup that sells a pack.
#pragma once

#include "engine/engine.h"
#include "framework/events.h"

namespace orbwright {

class GameScreen;
class PlayerBubbles;
struct LevelInfo;

class InGameBoosterButton : public Component {
public:
    void Bind(Fields& fields) override;

    void Initialize(GameScreen& screen, PlayerBubbles& bubbles, Sprite boosterSprite, bool available,
                    const LevelInfo& levelInfo);
    void OnButtonPressed();

    // What a press can spend: the temporary boosters and the stock where the level offers the booster, else the
    // stock alone.
    int GetAmount() const;
    // Shows a stock; none is the buy sign.
    void UpdateAmount(int newAmount);
    // The first attempt at the booster's unlock level grants its first stock and makes every use in it free.
    bool IsFristUnLockLevel(int level);
    // A tutorial level lends the booster that it teaches.
    bool isBoosterAmount() const;
    void TryStartTimer();
    // The flash that carries the booster up to the launcher.
    void FlyEffect();

    void HandleEvent(const InnocentPropEvent& event);
    void HandleEvent(const BuyLevelItemEvent& event);
    void HandleEvent(const TempStimulateItemEvent& event);
    // The stored stock, for any button that is not locked.
    void ShowStoredStock();

    PurchasableBoosterBubbleType boosterBubbleType = PurchasableBoosterBubbleType::HorizontalBomb;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kTipSeconds = 2;

    std::string Key() const;
    int StoredStock(int fallback) const { return Store().GetInt(Key(), fallback); }
    bool IsLocked() const { return lockedBackgroundImage->IsActiveSelf(); }
    bool LevelIsOver() const;
    // The look that the stock and the level call for, without a timed free use.
    void ShowOwnLook();
    void ShowLockedLook() const;
    void ShowStockLook(int amount) const;
    void ShowBuyLook() const;
    void ShowFreeLook() const;
    void ShowTimedFreeLook() const;
    void Spend(int amount);
    void OpenBuyBoostersPopup();

    void SetTips() { ShowTip(tipsText); }
    void SetUnlockTips() { ShowTip(tipsUnlock); }
    void ShowTip(const Ref<Object>& tip);
    void OnUpdate() override;
    void EndTimedUse();
    Routine DOPlayBuyItemFlyEff(Vec2 offset, bool isTemp);
    Routine FlyToTop();

    Ref<Object> normalBackgroundImage;
    Ref<Object> lockedBackgroundImage;
    Ref<Object> LockedIcon;
    Ref<Image> boosterImage;
    Ref<Object> amountImage;
    Ref<Text> amountText;
    Ref<Object> moreImage;
    Ref<Object> m_innocent;
    Ref<Object> tipsBg;
    Ref<Object> tipsText;
    Ref<Object> tipsUnlock;
    Ref<Text> m_timeText;
    Ref<Object> bannerImage;
    Ref<Object> m_TempItemEff;
    // By type: what the icon that flies into the button shows.
    std::vector<Sprite> m_boosterSprites;

    Ref<GameScreen> gameScreen;
    Ref<PlayerBubbles> playerBubbles;
    int levelNumber = 0;
    bool isAvailable = false;
    bool m_isFirstUnLock = false;
    // A timed free use, in TimeHelper seconds.
    bool m_tempInnocent = false;
    int m_tempInnocentTime = 0;
    int m_tempInnocentStartTime = -1;
    Tween tipTween;
};

class InGameBoostersWidget : public Component {
public:
    static constexpr int kBoosters = 4;

    void Bind(Fields& fields) override;

    // Shows the bar where the level offers a booster, and prepares each button.
    void Initialize(const LevelInfo& levelInfo);
    // Whether a level shows the bar at all.
    static bool ShowsBar(const LevelInfo& levelInfo);
    // Lifts the button that the level's booster tutorial teaches above its overlay, and puts it back.
    void setOrder(int level) const;
    void recoveryButton(int level) const;

    void HandleEvent(const UpdateProps& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Above the tutorial's overlay, and in its usual place.
    static constexpr int kLiftedOrder = 5;
    static constexpr int kRestingOrder = 4;

    void SetOrder(int level, int order) const;

    Ref<GameScreen> gameScreen;
    Ref<PlayerBubbles> playerBubbles;
    std::vector<Sprite> boosterSprites;
    std::vector<Ref<InGameBoosterButton>> buttons;
    std::vector<Ref<Object>> boosterButtons;
};

}  // namespace orbwright
