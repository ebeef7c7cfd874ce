// Who the backend is talking to: this device, its plan, the launch and the session.
#pragma once

#include "framework/singletons.h"
#include "framework/stored/property.h"

namespace orbwright {

namespace AppConfig {

inline constexpr std::string_view ClientVersion = "1.0.9";
inline constexpr std::string_view Channel = "Google";
inline constexpr int GameID = 10;
inline constexpr int GameType = 0;

const std::string& OuterServerHost();
const std::string& InnerServerHost();

}  // namespace AppConfig

namespace StorageKeys {

inline constexpr const char* DeviceId = "DeviceId";
inline constexpr const char* DevicePlan = "DevicePlan";
inline constexpr const char* LaunchTimes = "LaunchTimes";
inline constexpr const char* AdLocalCount = "AdLocalCount";
inline constexpr const char* RewardCount = "RewardCount";

}  // namespace StorageKeys

enum class DevicePlan { UnKown, PlanA, PlanB };

// The device's description for the login.
std::string GetSaveDeviceInfoJson();

class UserModel : public Singleton<UserModel> {
public:
    // Half of all devices get each plan, by the last character of their id.
    static DevicePlan GetDevicePlan(std::string_view deviceId);
    static int Asc(std::string_view character);

    PlayerPrefsStringProperty DeviceId{StorageKeys::DeviceId, ""};
    PlayerPrefsIntProperty Plan{StorageKeys::DevicePlan, 0};
    // Rises by two at each launch: once here, and once after the login is posted.
    PlayerPrefsIntProperty LaunchTimes{StorageKeys::LaunchTimes, 0};
    std::string AdID;
    int UserId = 0;
    // A secret: never log it.
    std::string SessionId;

private:
    friend class SingletonCreator;
    UserModel();
};

}  // namespace orbwright
