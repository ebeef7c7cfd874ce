// A test on a runtime with no game in it. It fails on any fault that the test has not taken.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/runtime.h"
#include "platform/folders.h"
#include "platform/scripted_platform.h"

namespace orbwright {

class EngineTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override;

    virtual void RegisterComponents(ComponentRegistry& /*registry*/) {}

    // As after a kill.
    void Restart();
    void Step(int frames = 1);
    void RunFor(float seconds);
    // Lays a file over the shipped assets.
    void WriteAsset(std::string_view path, std::string_view contents) const { extraAssets.Write(path, contents); }
    std::vector<std::string> TakeFaults();

    platform::TemporaryFolder extraAssets;
    platform::ScriptedPlatform scripted;
    std::unique_ptr<Runtime> runtime;

private:
    std::size_t faultsTaken = 0;
};

}  // namespace orbwright
