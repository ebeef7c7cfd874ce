// The column of offers at the side of the hub. It shows the buttons of those that are running, and opens the weekend
// package by itself once a day.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/lifecycle/timer_manager.h"
#include "services/offers/package_offers.h"

namespace orbwright {

class BaseScreen;
class OpenGoldPig;
struct BuyLevelBagEvent;
struct BuyNewcomerPackageEvent;
struct BuyWeekendPackageEvent;

// The level gift bag's button.
class LevelBagNode : public Component {
public:
    void Bind(Fields& fields) override;
    static void OnButtonClick();

    Ref<Text> levelBagTime;
};

// A gift bag button that leads nowhere.
class LevelGiftBag : public Component {
public:
    void Bind(Fields& fields) override;
    static void OnButtonClick();
};

class MainUIRight : public Component {
public:
    void Bind(Fields& fields) override;

    static bool IsOpenWeekendPackage() { return WeekendOffer::IsOpen(); }
    static bool ToDayShowed();
    // Whether the weekend package has yet to open by itself today.
    static bool OpenWeekendBag() { return IsOpenWeekendPackage() && !ToDayShowed(); }
    // Opens it if so. Otherwise `EndCall` is never called.
    void InitUI(Callback<> EndCall) const;

    void RefreshViewUI() const { RefreshView(); }
    void RefreshView() const;

    void OnClickNewcomerPackageBtn() const;
    void OnClickWeekendPackageBtn() const;
    // Only while the pig is shown. The greeting presses it too.
    void OnClickGoldPig();
    void HandleEvent(const BuyNewcomerPackageEvent& /*event*/) const { RefreshNewcomerButton(); }
    void HandleEvent(const BuyWeekendPackageEvent& /*event*/) const { RefreshWeekendButton(); }
    void HandleEvent(const BuyLevelBagEvent& /*event*/) { LevelBag(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    using Timer = std::shared_ptr<TimerManager::Timer>;

    Timer RefreshAfter(TimeStamp seconds);
    void RefreshNewcomerButton() const;
    void RefreshWeekendButton() const;
    void RefreshGoldPigButton() const;
    void LevelBag();
    Routine SetTime();

    Ref<BaseScreen> screen;
    Ref<Control> m_NewcomerPackageBtn;
    Ref<Object> m_NewcomerPackageGo;
    Ref<Control> m_WeekendPackageBtn;
    Ref<Object> m_WeekendPackageGo;
    Ref<Text> m_CountDownText;
    Ref<LevelBagNode> levelBagNode;
    Ref<Object> GoldPigObj;
    Ref<Control> GoldPigBtn;
    Ref<Object> GoldPigFullTip;
    Ref<Object> GoldPigCoinNumTip;
    Ref<Text> PigCoinNumText;
    Ref<OpenGoldPig> openGoldPig;

    // The day on which the hub opened; its gift bag window holds even past midnight.
    int dayId = 0;
    RoutineHandle levelBagCountdown;

    Timer _newcomerPackageTimer;
    Timer _weekendPackageStartTimer;
    Timer _weekendPackageEndTimer;
};

}  // namespace orbwright
