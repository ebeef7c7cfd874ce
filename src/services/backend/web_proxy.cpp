/*
 * Queues requests and their replies as tasks, of which NextTask runs one per call. Post only adds
 * a task; Send makes the request when that task's turn comes, and a successful reply becomes
 * another task that runs the callback.
 */
#include "services/backend/web_proxy.h"

#include <fmt/core.h>

namespace orbwright {

void WebVariables::InputString(std::string name, std::string value) {
    // A form holds each name once; a second value for it throws instead of replacing the first.
    if (std::ranges::count(mInputs, name, &HttpFields::value_type::first) > 0)
        throw Fault("the form already has " + name);
    mInputs.emplace_back(std::move(name), std::move(value));
}

void WebVariables::InputFloat(std::string name, float value) { InputString(std::move(name), fmt::format("{}", value)); }
void WebVariables::InputDouble(std::string name, double value) {
    InputString(std::move(name), fmt::format("{}", value));
}

void WorkQueue::NextTask() {
    if (mTaskQueue.empty()) return;
    const Task task = std::move(mTaskQueue.front());
    // The task leaves the queue before it runs, so its work can add tasks or clear the queue
    // without destroying itself.
    mTaskQueue.pop_front();
    Contain([&task] { return task.mTaskName; }, task.mWork);
}

void WebProxy::Init(std::string rootUrl) {
    mRootUrl = std::move(rootUrl);
    // Drops every task still waiting, replies included.
    mQueue.Clear();
}

void WebProxy::Post(WebCommand command, WebType type) {
    // Copied first, because the next line moves the command away.
    std::string name = command.mActionUrl;
    mQueue.AddTask([this, command = std::move(command), type] { Send(command, type); }, std::move(name));
}

void WebProxy::Send(const WebCommand& command, WebType type) {
    const HttpRequest request{type == WebType::Post ? HttpRequest::Method::FormPost : HttpRequest::Method::Get,
                              mRootUrl,
                              command.mActionUrl,
                              command.mVariables.Header,
                              command.mVariables.mInputs,
                              mNetTimeOut,
                              kLargestReply};
    Http().Send(request,
                {*this, [this, callback = command.mCallBack](const HttpReply& reply) { OnRespond(callback, reply); }});
}

void WebProxy::OnRespond(const Callback<const std::string&>& callback, const HttpReply& reply) {
    // After a failed reply the callback never runs, and nothing is tried again here.
    if (reply.Succeeded()) mQueue.AddTask([callback, body = reply.body] { callback(body); });
}

}  // namespace orbwright
