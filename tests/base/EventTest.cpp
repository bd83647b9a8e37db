#include "base/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Recorder : Base::Lifetime {
    std::string log;
    void A() { log += "A"; }
    void B() { log += "B"; }
    void End() { EndLifetime(); }
};

TEST(Delegate, IdentityFromObjectAndMethod) {
    Recorder r1, r2;
    Base::Action a1(&r1, &Recorder::A), a1again(&r1, &Recorder::A), b1(&r1, &Recorder::B), a2(&r2, &Recorder::A);
    EXPECT_EQ(a1, a1again);
    EXPECT_FALSE(a1 == b1);
    EXPECT_FALSE(a1 == a2);
    Base::Action l1([] {}), l2([] {});
    EXPECT_FALSE(l1 == l2);
    Base::Action copy = l1;
    EXPECT_EQ(copy, l1);
}

TEST(Event, RemoveTakesTheLastEqualEntry) {
    Recorder r;
    std::string order;
    Base::Event<> e;
    Base::Action mark([&] { order += "|"; });
    e.Add(Base::Action(&r, &Recorder::A));
    e.Add(mark);
    e.Add(Base::Action(&r, &Recorder::A));
    e.Remove(Base::Action(&r, &Recorder::A));
    e.Add(Base::Action([&] { order += r.log; }));
    e.Invoke();
    EXPECT_EQ("A", r.log);
    EXPECT_EQ("|A", order);
    e.Remove(mark);
    e.Remove(mark);  // absent: ignored
    EXPECT_EQ(2u, e.Count());
    e.Clear();
    EXPECT_FALSE(e.HasHandlers());
}

TEST(Event, InvocationUsesTheSnapshotItStartedWith) {
    Base::Event<int> e;
    std::string log;
    Base::Delegate<void(int)> second([&](int v) { log += "second" + std::to_string(v) + ","; });
    Base::Delegate<void(int)> added([&](int) { log += "added,"; });
    e.Add([&](int v) {
        log += "first" + std::to_string(v) + ",";
        e.Remove(second);
        e.Add(added);
    });
    e.Add(second);
    e.Invoke(1);
    EXPECT_EQ("first1,second1,", log);
    log.clear();
    e.Invoke(2);
    EXPECT_EQ("first2,added,", log);
}

TEST(Event, ExceptionStopsTheInvocation) {
    Base::Event<> e;
    int calls = 0;
    e.Add([] { throw std::runtime_error("boom"); });
    e.Add([&] { ++calls; });
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_EQ(0, calls);
}

TEST(Event, DestroyedTargetsAreSkipped) {
    Recorder r;
    Base::Event<> e;
    Base::Action a(&r, &Recorder::A);
    e.Add(a);
    r.End();
    EXPECT_TRUE(a.IsTargetDestroyed());
    e.Invoke();
    EXPECT_EQ("", r.log);
}

}  // namespace
