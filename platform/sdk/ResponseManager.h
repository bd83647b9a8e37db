#pragma once
// Work handed from any thread to the SDK pump's tick on the main thread:
// entries run oldest first, and one added while the drain runs is run by
// the same drain. Appends and the drain exclude each other.
#include <functional>
#include <utility>

namespace Lumora::Games {

class IResponseDispatcher {
public:
    virtual ~IResponseDispatcher() = default;
    virtual void DispatchResponse() = 0;
};

class ResponseDispatcher final : public IResponseDispatcher {
public:
    explicit ResponseDispatcher(std::function<void()> action = {}) : _action(std::move(action)) {}
    void DispatchResponse() override {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

class ResponseManager {
public:
    static void AddNewResponseFromAnyThread(ResponseDispatcher responseDispatcher);
    static void DispatchResponseOnUiThread();
};

}  // namespace Lumora::Games
