#include "engine/platform/JavaDeliveryThread.h"

#include <gtest/gtest.h>

#include <atomic>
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
