#pragma once
// One step of a task graph: it ends in success or failure, at once in Start
// or later from an asynchronous action, and names the step to run next for
// either outcome (none ends the machine with that outcome).
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "base/Task.h"

namespace Corvane::Zephron::Tasks {

class ServerTaskMachine;

class ServerTask : public std::enable_shared_from_this<ServerTask> {
public:
    enum class State : int32_t { Inactive = 0, Active = 1, Success = 2, Failure = 3 };

    virtual ~ServerTask() = default;

    // The base makes the step Active.
    virtual void Start(ServerTaskMachine& runner);
    virtual void Update(ServerTaskMachine& runner);
    // The base makes the step Inactive.
    virtual void Finish(ServerTaskMachine& runner);

    State CurrentState() const { return m_currentState; }
    void SetState(State state) { m_currentState = state; }

    ServerTask* OnSuccess = nullptr;
    ServerTask* OnFailure = nullptr;

protected:
    // Runs the task `action` makes without waiting and hands its result to
    // `done` on the main loop, keeping the step alive meanwhile. An action
    // that fails with an error instead of a result fails the step (logged),
    // so no machine waits for ever.
    template <typename Action, typename Done>
    void RunDetached(Action action, Done done) {
        (void)Follow(shared_from_this(), std::move(action), std::move(done));
    }

private:
    template <typename Action, typename Done>
    static Base::Task<void> Follow(std::shared_ptr<ServerTask> self, Action action, Done done) {
        std::exception_ptr failure;
        try {
            auto task = action();
            auto result = co_await task;
            done(std::move(result));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) self->FailWith(failure);
    }
    void FailWith(std::exception_ptr failure);

    State m_currentState = State::Inactive;
};

}  // namespace Corvane::Zephron::Tasks
