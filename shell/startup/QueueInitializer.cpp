/*
 * Runs one queue of start-up tasks and reports how it ended, as Done with the environment or as
 * Error with the failing task. The constructor creates the queue and subscribes to it, Start fills
 * and starts it, and the queue's events lead back to OnQueueEnded or OnQueueError. Either one
 * tears the queue down before telling the listeners.
 */
#include "shell/startup/QueueInitializer.h"

#include "engine/runtime/GameObject.h"

namespace Mirel::Initialize {

QueueInitializer::QueueInitializer() {
    Engine::GameObject* holder = Engine::GameObject::Create("Initializer");
    Engine::Object::DontDestroyOnLoad(holder);
    InitQueue* queue = holder->AddComponent<InitQueue>();
    queue->Init();
    _queue = Engine::Ref<InitQueue>(queue);
    m_endedHandler = Base::Action(this, &QueueInitializer::OnQueueEnded);
    m_errorHandler = Base::Delegate<void(TaskPtr, std::exception_ptr)>(this, &QueueInitializer::OnQueueError);
    queue->Finished.Add(m_endedHandler);
    queue->Error.Add(m_errorHandler);
}

QueueInitializer::~QueueInitializer() { ClearQueue(); }

void QueueInitializer::Start(IInitDependencies& dependencies) {
    // This is a reference, so popping empties the caller's own list, and a second Start with it
    // would queue nothing from it.
    std::deque<TaskPtr>& order = dependencies.Order();
    while (!order.empty()) {
        TaskPtr task = order.front();
        order.pop_front();
        Add(task);
        // If several tasks supply an environment, the last one queued wins.
        if (auto provider = std::dynamic_pointer_cast<Common::IDataProvider<Common::IEnvironmental*>>(task))
            _environmentProvider = provider;
    }
    // Contexts go in after queueing and before StartQueue, so even the first task has its own when
    // it runs.
    for (const auto& [receiver, contexts] : dependencies.Dependencies()) {
        if (!receiver) continue;
        for (const TaskPtr& context : contexts) receiver->SetContext(context);
    }
    if (InitQueue* queue = _queue.get()) queue->StartQueue();
}

void QueueInitializer::Add(TaskPtr task) {
    if (InitQueue* queue = _queue.get()) queue->Add(std::move(task));
}

float QueueInitializer::GetProgress() {
    InitQueue* queue = _queue.get();
    // A missing queue counts as finished, after a failure or Dispose too.
    return queue ? queue->GetCurrentProgress() : 1.0f;
}

void QueueInitializer::OnQueueEnded() {
    // The owner may let go of this initializer from inside its handlers.
    std::shared_ptr<QueueInitializer> keep = weak_from_this().lock();
    ClearQueue();
    Common::IEnvironmental* environment = _environmentProvider ? _environmentProvider->Data() : nullptr;
    if (m_done.HasHandlers()) m_done.Invoke(environment);
}

void QueueInitializer::OnQueueError(TaskPtr task, std::exception_ptr error) {
    std::shared_ptr<QueueInitializer> keep = weak_from_this().lock();
    ClearQueue();
    if (m_error.HasHandlers()) m_error.Invoke(std::move(task), std::move(error));
}

void QueueInitializer::ClearQueue() {
    InitQueue* queue = _queue.get();
    // The empty reference set below makes later calls return here, so the destructor can follow
    // Dispose.
    if (!queue) return;
    queue->Finished.Remove(m_endedHandler);
    queue->Error.Remove(m_errorHandler);
    queue->Clear();
    Engine::Object::Destroy(queue->gameObject());
    _queue = Engine::Ref<InitQueue>();
}

void QueueInitializer::Dispose() {
    m_done.Clear();
    m_error.Clear();
    ClearQueue();
}

}  // namespace Mirel::Initialize
