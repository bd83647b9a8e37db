#include "core/async/CoroutineNode.h"

#include <gtest/gtest.h>

#include <memory>

#include "AsyncTestSupport.h"

namespace AsyncTests {
namespace {

using Corvane::Core::CoroutineNode;

// A started routine with a local that tells when the routine is destroyed.
Base::Routine Holding(std::shared_ptr<int> token) {
    std::shared_ptr<int> local = std::move(token);
    co_yield Base::NextFrame{};
}

std::shared_ptr<CoroutineNode> Started(Probe& probe) {
    auto node = CoroutineNode::Get(Holding(probe.Make()));
    node->Fiber.Step();
    return node;
}

TEST(CoroutineNode, ReleasingTwiceWithOneReferenceRecyclesOnce) {
    CoreLines core;
    Probe probe;
    std::shared_ptr<CoroutineNode> node = Started(probe);
    CoroutineNode* recycled = node.get();
    node->Release();
    EXPECT_FALSE(probe.Alive());  // the routine went with the last reference
    node->Release();
    // Recycled once: the pool hands the node out once, and refused nothing.
    std::shared_ptr<CoroutineNode> first = CoroutineNode::Get(Base::Routine());
    std::shared_ptr<CoroutineNode> second = CoroutineNode::Get(Base::Routine());
    EXPECT_EQ(first.get(), recycled);
    EXPECT_NE(second.get(), recycled);
    EXPECT_TRUE(core.lines.empty());
    first->Release();
    second->Release();
}

TEST(CoroutineNode, ARecycledNodeComesBackReset) {
    Probe probe;
    std::shared_ptr<CoroutineNode> node = Started(probe);
    std::shared_ptr<CoroutineNode> next = CoroutineNode::Get(Base::Routine());
    node->ListNext = next;
    node->ListPrevious = next;
    node->Finished = node->Interrupted = true;
    node->WaitForFrame = 3;
    node->WaitForTime = 0.5f;
    bool called = false;
    node->Callback = [&called] { called = true; };
    node->Release();
    std::shared_ptr<CoroutineNode> again = CoroutineNode::Get(Base::Routine());
    ASSERT_EQ(again, node);
    EXPECT_FALSE(again->Fiber.IsValid());
    EXPECT_EQ(again->ListNext, nullptr);
    EXPECT_TRUE(again->ListPrevious.expired());
    EXPECT_FALSE(again->Finished);
    EXPECT_FALSE(again->Interrupted);
    EXPECT_EQ(again->WaitForFrame, -1);
    EXPECT_EQ(again->WaitForTime, -1.0f);
    EXPECT_FALSE(again->Callback);  // a stale callback would fire for the next routine
    EXPECT_FALSE(called);
    again->Release();
    next->Release();
}

TEST(CoroutineNode, AWaitedNodeLivesUntilItsWaiterLetsGo) {
    Probe probe;
    std::shared_ptr<CoroutineNode> waiter = CoroutineNode::Get(Base::Routine());
    std::shared_ptr<CoroutineNode> waited = Started(probe);
    waiter->SetWaitForCoroutine(waited);
    EXPECT_EQ(waiter->WaitForCoroutine(), waited);
    waited->Release();  // its owner lets go; the waiter still holds it
    EXPECT_TRUE(probe.Alive());
    waiter->Release();  // recycling the waiter releases what it waited for
    EXPECT_FALSE(probe.Alive());
    EXPECT_EQ(waiter->WaitForCoroutine(), nullptr);
}

TEST(CoroutineNode, WaitingForAnotherNodeReleasesThePreviousOne) {
    Probe probe;
    std::shared_ptr<CoroutineNode> waiter = CoroutineNode::Get(Base::Routine());
    std::shared_ptr<CoroutineNode> first = Started(probe);
    std::shared_ptr<CoroutineNode> second = CoroutineNode::Get(Base::Routine());
    waiter->SetWaitForCoroutine(first);
    first->Release();
    EXPECT_TRUE(probe.Alive());
    waiter->SetWaitForCoroutine(second);
    EXPECT_FALSE(probe.Alive());
    EXPECT_EQ(waiter->WaitForCoroutine(), second);
    waiter->Release();
    second->Release();
}

TEST(CoroutineNode, WaitingForARecycledNodeWaitsOneFrameInstead) {
    std::shared_ptr<CoroutineNode> waiter = CoroutineNode::Get(Base::Routine());
    std::shared_ptr<CoroutineNode> gone = CoroutineNode::Get(Base::Routine());
    gone->Release();
    waiter->SetWaitForCoroutine(gone);
    EXPECT_EQ(waiter->WaitForCoroutine(), nullptr);
    EXPECT_EQ(waiter->WaitForFrame, 1);
    // Not counted as a reference: when the node goes out again, the waiter
    // letting go does not recycle it under its new owner.
    Probe probe;
    std::shared_ptr<CoroutineNode> reused = CoroutineNode::Get(Holding(probe.Make()));
    ASSERT_EQ(reused, gone);
    reused->Fiber.Step();
    waiter->Release();
    EXPECT_TRUE(probe.Alive());
    reused->Release();
    EXPECT_FALSE(probe.Alive());
}

}  // namespace
}  // namespace AsyncTests
