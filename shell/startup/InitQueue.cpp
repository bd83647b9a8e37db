#include "shell/startup/InitQueue.h"

namespace Mirel::Initialize {

void InitQueue::Init() {
    _queue.clear();
    m_errorHandler = Base::Delegate<void(std::exception_ptr)>(this, &InitQueue::OnTaskError);
}

void InitQueue::Add(TaskPtr task) {
    if (task) _queue.push_back(std::move(task));
}

void InitQueue::StartQueue() {
    _tasks.assign(_queue.begin(), _queue.end());
    for (const TaskPtr& task : _tasks) _sum += task->Weight();
    TryDequeue();
}

void InitQueue::TryDequeue() {
    if (!_queue.empty()) {
        _currentTask = _queue.front();
        _queue.pop_front();
        _currentTask->Error().Add(m_errorHandler);
        // A task that raised its error may still end its routine; by then it
        // is no longer the current task and its end must not start the next.
        IInitTask* task = _currentTask.get();
        StartCoroutine(_currentTask->Start([this, task] {
            if (task == _currentTask.get()) OnTaskEnded();
        }));
        return;
    }
    if (Finished.HasHandlers()) Finished.Invoke();
    if (_currentTask) {
        _currentTask->Dispose();
        _currentTask.reset();
    }
    Finished.Clear();
    Error.Clear();
}

void InitQueue::OnTaskEnded() {
    if (TaskFinished.HasHandlers()) TaskFinished.Invoke(_currentTask);
    if (_currentTask) _currentTask->Dispose();
    _currentTask.reset();
    TryDequeue();
}

void InitQueue::OnTaskError(std::exception_ptr error) {
    TaskPtr task = _currentTask;
    if (task) task->Dispose();
    _currentTask.reset();
    if (Error.HasHandlers()) Error.Invoke(task, error);
}

void InitQueue::Clear() {
    if (_currentTask) _currentTask->Dispose();
    Finished.Clear();
    Error.Clear();
}

float InitQueue::GetCurrentProgress() const {
    // With no weight at all there is nothing to divide; report no progress.
    if (_sum == 0) return 0.0f;
    float progress = 0.0f;
    for (const TaskPtr& task : _tasks)
        progress += task->Progress() * static_cast<float>(task->Weight()) / static_cast<float>(_sum);
    return progress;
}

}  // namespace Mirel::Initialize
