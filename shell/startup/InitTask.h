#pragma once
#include "shell/startup/IInitTask.h"

namespace Mirel::Initialize {

// Base of the game's start-up tasks: a task supplies its weight, progress
// and routine; Start runs that routine and then the callback. An exception
// escaping the routine becomes the task's Error, so the queue stops with a
// reportable failure instead of hanging.
class InitTask : public IInitTask {
public:
    Base::Event<std::exception_ptr>& Error() override { return m_error; }
    Base::Routine Start(std::function<void()> callback) override;
    void Dispose() override { m_error.Clear(); }

    int Weight() override = 0;
    float Progress() override = 0;

protected:
    // The task's work; an invalid (default) routine waits one frame.
    virtual Base::Routine DoStart() = 0;
    void RaiseError(std::exception_ptr error);

private:
    Base::Routine Run(Base::Routine work, std::function<void()> callback);
    Base::Event<std::exception_ptr> m_error;
};

}  // namespace Mirel::Initialize
