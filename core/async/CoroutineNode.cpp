#include "core/async/CoroutineNode.h"

#include <utility>

namespace Corvane::Core {

// Kept for the whole process: nodes may still be released during static
// destruction.
ObjectPool<CoroutineNode>& CoroutineNode::Pool() {
    static ObjectPool<CoroutineNode>* s_objectPool = new ObjectPool<CoroutineNode>();
    return *s_objectPool;
}

std::shared_ptr<CoroutineNode> CoroutineNode::Get(Base::Routine fiber) {
    std::shared_ptr<CoroutineNode> node = Pool().Get();
    node->Fiber = std::move(fiber);
    node->m_refCount = 1;
    return node;
}

void CoroutineNode::Release() {
    if (m_refCount-- != 1) return;
    Fiber = Base::Routine();  // the routine's locals are destroyed here
    ListPrevious.reset();
    ListNext.reset();
    Finished = false;
    Interrupted = false;
    WaitForFrame = -1;
    WaitForTime = -1.0f;
    Callback = nullptr;
    SetWaitForCoroutine(nullptr);
    // A node made outside the pool has no owner to hand over; it is only reset.
    if (std::shared_ptr<CoroutineNode> self = weak_from_this().lock()) Pool().Release(std::move(self));
}

void CoroutineNode::SetWaitForCoroutine(std::shared_ptr<CoroutineNode> node) {
    if (std::shared_ptr<CoroutineNode> previous = std::move(m_waitForCoroutine)) previous->Release();
    if (node && node->m_refCount <= 0) {
        WaitForFrame = 1;
        return;
    }
    if (node) node->AddReference();
    m_waitForCoroutine = std::move(node);
}

}  // namespace Corvane::Core
