/*
 * Collects messages under a mutex and hands them out in posting order. Deliver takes the whole
 * queue in one step and then works without the lock, looking up the target by name for each
 * message, so a message sees the scene as earlier handlers left it.
 */
#include "engine/runtime/MessageQueue.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Engine {

void MessageQueue::Post(Message message) {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(message));
}

void MessageQueue::Deliver() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(m_mutex);
        // Swapping keeps the lock short and lets a handler call Post: the mutex is not recursive,
        // so holding it during delivery would deadlock.
        batch.swap(m_queue);
    }
    for (const Message& m : batch) {
        GameObject* target = GameObject::Find(m.objectName);
        if (!target) {
            Debug::LogWarning(Base::Format("SendMessage {0}: no active object named '{1}'", m.method, m.objectName));
            continue;
        }
        // Handlers may add or destroy components: walk a snapshot of refs.
        std::vector<Ref<Component>> receivers;
        for (size_t i = 0; i < target->componentCount(); ++i) receivers.emplace_back(target->GetComponentAt(i));
        bool received = false;
        for (const Ref<Component>& c : receivers) {
            // An earlier handler destroyed this component.
            if (!c) continue;
            try {
                received |= c->ReceiveMessage(m.method, m.argument);
            } catch (...) {
                // A throwing handler did receive the message, so no missing-receiver warning
                // follows, and the remaining components still get their turn.
                received = true;
                Debug::LogException(std::current_exception());
            }
        }
        if (!received)
            Debug::LogWarning(Base::Format("SendMessage {0} has no receiver on '{1}'", m.method, m.objectName));
    }
}

void MessageQueue::Clear() {
    std::lock_guard lock(m_mutex);
    m_queue.clear();
}

size_t MessageQueue::PendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

}  // namespace Engine
