// Carries requests to the backend. One task runs a frame, be it a request's start or a reply's delivery. A request
// that fails is dropped without a word.
#pragma once

#include <deque>

#include "engine/core/device/http.h"
#include "framework/singletons.h"

namespace orbwright {

struct WebVariables {
    HttpFields mInputs;
    HttpFields Header;

    // Adding a name twice is a Fault.
    void InputString(std::string name, std::string value);
    void InputInt(std::string name, int value) { InputLong(std::move(name), value); }
    void InputLong(std::string name, std::int64_t value) { InputString(std::move(name), std::to_string(value)); }
    void InputFloat(std::string name, float value);
    void InputDouble(std::string name, double value);
    void InputBool(std::string name, bool value) { InputInt(std::move(name), value ? 1 : 0); }
};

struct WebCommand {
    std::string mActionUrl;
    // Gets the text of a successful reply.
    Callback<const std::string&> mCallBack;
    WebVariables mVariables;
};

class WorkQueue {
public:
    void AddTask(std::function<void()> work, std::string name = "defaultTaskName") {
        mTaskQueue.push_back({std::move(name), std::move(work)});
    }
    void NextTask();
    void Clear() { mTaskQueue.clear(); }

private:
    struct Task {
        std::string mTaskName;
        std::function<void()> mWork;
    };

    std::deque<Task> mTaskQueue;
};

enum class WebType { Get, Post };

class WebProxy : public MonoSingleton<WebProxy> {
public:
    // Also empties the queue.
    void Init(std::string rootUrl);
    void Post(WebCommand command, WebType type = WebType::Post);

private:
    static constexpr float mNetTimeOut = 6;
    // No reply that the game reads comes near it.
    static constexpr std::size_t kLargestReply = 64 << 10;

    void OnUpdate() override { mQueue.NextTask(); }
    void Send(const WebCommand& command, WebType type);
    // Only a successful reply reaches the command, in a later frame; a failed one is dropped.
    void OnRespond(const Callback<const std::string&>& callback, const HttpReply& reply);

    std::string mRootUrl;
    WorkQueue mQueue;
};

}  // namespace orbwright
