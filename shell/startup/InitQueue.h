#pragma once
#include <deque>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "shell/startup/IInitTask.h"

namespace Mirel::Initialize {

// Runs start-up tasks one at a time, in queue order, as routines on this
// component.
class InitQueue : public Engine::Behaviour {
public:
    Base::Event<> Finished;
    Base::Event<TaskPtr> TaskFinished;
    Base::Event<TaskPtr, std::exception_ptr> Error;

    void Init();
    void Add(TaskPtr task);
    // Sums the weights once and starts the first task.
    void StartQueue();
    // Disposes the running task and drops the Finished and Error handlers.
    void Clear();
    // Sum of each task's progress times its share of the total weight.
    float GetCurrentProgress() const;

    const TaskPtr& CurrentTask() const { return _currentTask; }

private:
    void TryDequeue();
    void OnTaskEnded();
    void OnTaskError(std::exception_ptr error);

    std::deque<TaskPtr> _queue;
    TaskPtr _currentTask;
    int _sum = 0;
    std::vector<TaskPtr> _tasks;
    Base::Delegate<void(std::exception_ptr)> m_errorHandler;
};

}  // namespace Mirel::Initialize
