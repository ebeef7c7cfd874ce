// What the game tells its backend. Track puts one on the bus, and the event centre turns it into a report.
#pragma once

#include <string>
#include <variant>

#include "framework/event_manager.h"

namespace orbwright {

struct SendPushToken {
    std::string token;
};
struct SendLoadingCompelte {
    std::string eventBody;
};
struct SendGameStart {
    std::string eventBody;
};
struct GameOverEnd {
    std::string eventBody;
};
struct SendShotBubble {
    std::string eventBody;
};
struct SendAppOpen {
    std::string eventBody;
};
struct SendFeedBack {
    std::string eventBody;
};
struct SendRewardAdsState {
    bool canPlay = false;
    bool playSucc = false;
};
struct SendIntelAdsState {
    bool playSucc = false;
};
struct SendBannerAdsState {};
struct SendRateOpen {};
struct SendRateClose {};
struct SendRatePressed {
    int startCount = 0;
};
// Has no report.
struct SendRewardOpen {
    std::string userData;
};

using ReportGameEventBase =
    std::variant<SendPushToken, SendLoadingCompelte, SendGameStart, GameOverEnd, SendShotBubble, SendAppOpen,
                 SendFeedBack, SendRewardAdsState, SendIntelAdsState, SendBannerAdsState, SendRateOpen, SendRateClose,
                 SendRatePressed, SendRewardOpen>;

struct BubbleDotEvent {
    ReportGameEventBase sendData;
};

inline void Track(ReportGameEventBase event) { EventManager::RaiseEvent(BubbleDotEvent{std::move(event)}); }

}  // namespace orbwright
