#pragma once
#include <memory>

#include "engine/runtime/Ref.h"
#include "shell/startup/InitQueue.h"

namespace Mirel::Initialize {

// Feeds the start-up data to an InitQueue living on its own scene object,
// "Initializer", which is kept across scene loads until the queue ends.
class QueueInitializer : public IInitializer<IInitTask>, public std::enable_shared_from_this<QueueInitializer> {
public:
    QueueInitializer();
    ~QueueInitializer() override;

    Base::Event<Common::IEnvironmental*>& Done() override { return m_done; }
    Base::Event<TaskPtr, std::exception_ptr>& Error() override { return m_error; }

    // Queues the tasks in order, hands every context over, then starts.
    void Start(IInitDependencies& dependencies) override;
    void Add(TaskPtr task);
    void Dispose() override;
    float GetProgress() override;

    InitQueue* Queue() const { return _queue.get(); }

private:
    void OnQueueEnded();
    void OnQueueError(TaskPtr task, std::exception_ptr error);
    void ClearQueue();

    Base::Event<Common::IEnvironmental*> m_done;
    Base::Event<TaskPtr, std::exception_ptr> m_error;
    Engine::Ref<InitQueue> _queue;
    std::shared_ptr<Common::IDataProvider<Common::IEnvironmental*>> _environmentProvider;
    Base::Action m_endedHandler;
    Base::Delegate<void(TaskPtr, std::exception_ptr)> m_errorHandler;
};

}  // namespace Mirel::Initialize
