#pragma once
// Shared by the platform SDK tests: a bridge of their own with the engine's
// stand-ins over a temporary data folder, and the process's back end and
// facade forgotten around each test, as a fresh process would start.
#include <gtest/gtest.h>

#include <memory>

#include "base/Task.h"
#include "engine/platform/DefaultStandIns.h"
#include "engine/platform/InProcessJavaBridge.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlatformSdkStandIn.h"
#include "engine/platform/PlatformTestSupport.h"
#include "platform/sdk/SdkProvider.h"
#include "platform/sdk/WorkerPool.h"

namespace Lumora::Games::Testing {

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdkProvider::ResetForTests();
        m_bridge = std::make_shared<Engine::InProcessJavaBridge>();
        Engine::InstallDefaultStandIns(*m_bridge);
        m_standIn = Engine::PlatformSdkStandIn::Find(*m_bridge);
        ASSERT_NE(m_standIn, nullptr);
        m_previous = Engine::JavaBridge::SetCurrent(m_bridge);
    }
    void TearDown() override {
        SdkProvider::ResetForTests();
        Engine::JavaBridge::SetCurrent(m_previous);
    }

    // Every answer and event the platform has sent so far has arrived.
    void Settle() { ASSERT_TRUE(m_standIn->WaitUntilIdle()); }
    void SettleWorkers() { ASSERT_TRUE(WorkerPool::Shared().WaitUntilIdle()); }

    // The result of a task that has completed.
    template <class T>
    static T Completed(const Base::Task<T>& task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    Engine::Testing::TempDataFolder m_data;
    std::shared_ptr<Engine::InProcessJavaBridge> m_bridge;
    std::shared_ptr<Engine::JavaBridge> m_previous;
    Engine::PlatformSdkStandIn* m_standIn = nullptr;
};

}  // namespace Lumora::Games::Testing
