#include "engine/platform/JavaDeliveryThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

#include "engine/runtime/Debug.h"

namespace Engine {
namespace {

TEST(JavaDeliveryThreadTest, TasksRunInOrderAndAFailingOneIsLogged) {
    ScopedLogCapture log;
    JavaDeliveryThread thread("Test");
    std::vector<int> ran;  // touched only by the thread until idle
    thread.Post([&] { ran.push_back(1); });
    thread.Post([] { throw std::runtime_error("bad answer"); });
    thread.Post([&] { ran.push_back(3); });
    ASSERT_TRUE(thread.WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_NE(log.Text().find("bad answer"), std::string::npos);
}

TEST(JavaDeliveryThreadTest, ATaskMayStopItsOwnThread) {
    // As a callback that shuts the bridge down does: the queue behind it is
    // dropped and the thread ends after it, without joining itself.
    JavaDeliveryThread thread("Test");
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    auto stopped = std::make_shared<std::promise<void>>();
    std::future<void> done = stopped->get_future();
    auto second = std::make_shared<std::atomic<bool>>(false);
    thread.Post([&thread, opened, stopped] {
        opened.wait();
        thread.Stop();
        stopped->set_value();
    });
    thread.Post([second] { *second = true; });
    gate.set_value();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(thread.WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_FALSE(*second);
}

TEST(JavaDeliveryThreadTest, NothingRunsAfterStop) {
    std::atomic<int> ran{0};
    JavaDeliveryThread thread("Test");
    thread.Post([&] { ++ran; });
    ASSERT_TRUE(thread.WaitUntilIdle(std::chrono::seconds(10)));
    thread.Stop();
    thread.Post([&] { ++ran; });
    EXPECT_TRUE(thread.WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace Engine
