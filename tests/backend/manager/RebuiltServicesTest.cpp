// The services the default list builds outlive no backend manager: after a
// rebuild (as at a profile switch) only the new manager's services hear the
// application's events.
#include <gtest/gtest.h>

#include "backend/manager/ManagerTestSupport.h"
#include "backend/services/periphery/TimeService.h"

using Corvane::Zephron::ZephronManager;
using Corvane::Zephron::Services::TimeService;

namespace {

class RebuiltServicesTest : public Vitrel::Tests::ManagerFixture {
protected:
    size_t TimeRequests() const {
        size_t count = 0;
        for (const auto& request : backend.Requests()) count += request.path == TimeService::TimeURL ? 1 : 0;
        return count;
    }
};

TEST_F(RebuiltServicesTest, APauseReachesOnlyTheNewTimeService) {
    backend.Script(TimeService::TimeURL, {200, R"({"utc":1700000000})"});
    ZephronManager* first = MakeManager();
    ASSERT_NE(first->GetService<TimeService>(), nullptr);
    Engine::Object::Destroy(first->gameObject());
    app.RunFrames(1, Vitrel::Tests::FrameSeconds);

    ZephronManager* second = MakeManager();
    TimeService* time = second->GetService<TimeService>();
    ASSERT_NE(time, nullptr);
    time->SetServerTimeReliability(TimeService::Reliability::TimeReliable);
    app.SetPaused(true);
    app.SetPaused(false);
    ASSERT_TRUE(RunUntil([&] { return time->ServerTimeReliability() == TimeService::Reliability::TimeReliable; }));
    Settle();
    EXPECT_EQ(TimeRequests(), 1u);
    EXPECT_EQ(time->LastServerTimeRaw(), 1700000000);
}

}  // namespace
