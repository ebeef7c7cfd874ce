// Whether the phone is online, and telling the player when it is not.
#pragma once

#include "engine/motion/routine.h"
#include "framework/popups/popup.h"

namespace orbwright {

namespace NetWorkTool {

// The reachability flag; no request is made.
bool HaveNetWork();
// Answers once, within three seconds, whether a public page can be fetched. With no page set, the flag answers.
Routine PingGoogle(Callback<bool> action);

}  // namespace NetWorkTool

// Tells the player that the phone is offline, once it has stayed so for a while.
class BrokenNetworkMsg : public Component {
public:
    void Bind(Fields& fields) override;

    static void Show();
    static bool IsConnectNet() { return NetWorkTool::HaveNetWork(); }

protected:
    void OnCreate() override;

private:
    static constexpr float WaitShowTime = 10;
    static constexpr float ShowTime = 10;

    Routine ShowWhenStillOffline();

    Ref<Object> m_Tips;
};

class CutOffNetPop : public Popup {
public:
    void Bind(Fields& fields) override;
};

}  // namespace orbwright
