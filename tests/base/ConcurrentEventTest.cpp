#include "base/ConcurrentEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Base {
namespace {

// Changes from several threads at once are never lost, and a raise meanwhile
// runs one whole snapshot.
TEST(ConcurrentEvent, ChangesFromManyThreadsAreAllPublished) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    ConcurrentEvent<> event;
    std::atomic<int> calls{0};
    std::vector<std::vector<Base::Action>> handlers(kThreads);
    for (auto& mine : handlers)
        for (int i = 0; i < kEach; ++i) mine.emplace_back([&calls] { calls.fetch_add(1, std::memory_order_relaxed); });

    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (const Base::Action& h : handlers[t]) event.Add(h);
            // Every other one of its own handlers goes again.
            for (int i = 0; i < kEach; i += 2) event.Remove(handlers[t][i]);
        });
    go = true;
    for (int i = 0; i < 50; ++i) event.Invoke();
    for (std::thread& t : threads) t.join();

    EXPECT_EQ(event.Count(), static_cast<size_t>(kThreads * kEach / 2));
    calls = 0;
    event.Invoke();
    EXPECT_EQ(calls.load(), kThreads * kEach / 2);
}

TEST(ConcurrentEvent, AHandlerAddedDuringARaiseRunsFromTheNextOne) {
    ConcurrentEvent<int> event;
    std::vector<int> heard;
    Base::Delegate<void(int)> late([&](int v) { heard.push_back(-v); });
    event.Add(Base::Delegate<void(int)>([&](int v) {
        heard.push_back(v);
        event.Add(late);
        event.Remove(late);
        event.Add(late);
    }));
    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    heard.clear();
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{2, -2}));
}

}  // namespace
}  // namespace Base
