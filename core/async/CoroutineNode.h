#pragma once
// The node of a cooperative routine scheduler: the routine, the scheduler's
// list links and what the routine waits for. Nodes are pooled and reference
// counted by hand, because a node is held both by the scheduler's list and
// by the nodes waiting for it; the last Release returns it to the pool.
//
//     auto node = CoroutineNode::Get(Blink());
//     waiter->SetWaitForCoroutine(node);   // waiter holds a reference
//     node->Release();                     // the scheduler lets go
#include <cstdint>
#include <functional>
#include <memory>

#include "base/Routine.h"
#include "core/collections/ObjectPool.h"

namespace Corvane::Core {

class CoroutineNode : public std::enable_shared_from_this<CoroutineNode> {
public:
    // Public for the pool; nodes come from Get.
    CoroutineNode() = default;
    CoroutineNode(const CoroutineNode&) = delete;
    CoroutineNode& operator=(const CoroutineNode&) = delete;

    // A node from the pool running `fiber`, with one reference.
    static std::shared_ptr<CoroutineNode> Get(Base::Routine fiber);

    void AddReference() { ++m_refCount; }
    // Drops one reference; the last one recycles the node: its routine is
    // destroyed, its fields reset, the node it waited for released, and the
    // node goes back to the pool. Releasing more often than referenced does
    // nothing more.
    void Release();

    const std::shared_ptr<CoroutineNode>& WaitForCoroutine() const { return m_waitForCoroutine; }
    // Waits for `node`, holding a reference to it (and letting go of the one
    // waited for before). A node already recycled cannot be waited for: the
    // wait becomes one frame instead.
    void SetWaitForCoroutine(std::shared_ptr<CoroutineNode> node);

    std::weak_ptr<CoroutineNode> ListPrevious;
    std::shared_ptr<CoroutineNode> ListNext;
    Base::Routine Fiber;
    bool Finished = false;
    bool Interrupted = false;
    int32_t WaitForFrame = -1;   // -1: not waiting
    float WaitForTime = -1.0f;   // -1: not waiting
    std::function<void()> Callback;

private:
    std::shared_ptr<CoroutineNode> m_waitForCoroutine;
    int32_t m_refCount = 1;

    static ObjectPool<CoroutineNode>& Pool();
};

}  // namespace Corvane::Core
