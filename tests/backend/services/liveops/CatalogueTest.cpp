// The backend manager builds the inbox and poll clients from the catalogue,
// and the current inbox client finds the 1.1 client it hands reads to.
#include <gtest/gtest.h>

#include "backend/manager/ManagerTestSupport.h"
#include "backend/manager/ServiceFactory.h"
#include "backend/services/liveops/MessagingService.h"
#include "backend/services/liveops/MessagingServiceV1.h"
#include "backend/services/liveops/PollService.h"

using namespace Corvane::Zephron;

namespace {

class CatalogueTest : public Vitrel::Tests::ManagerFixture {};

TEST_F(CatalogueTest, TheDefaultListBuildsInbox11And12AndPollsAndLinksThem) {
    ZephronManager* manager = MakeManager();
    auto* current = manager->GetService<Services::MessagingService>();
    auto* older = manager->GetService<Services::Deprecated::V1_1::MessagingService>();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(current->MessageMarkReadService(), older);
    EXPECT_NE(manager->GetService<Services::PollService>(), nullptr);
    // Version 1.0 is in the catalogue but not in the default list.
    EXPECT_EQ(manager->GetService<Services::Deprecated::V1::MessagingService>(), nullptr);
    EXPECT_NE(dynamic_cast<Services::Deprecated::V1::MessagingService*>(
                  ServiceFactory::Instance().ConstructService("Messaging", "1.0").get()),
              nullptr);
    EXPECT_EQ(current->GetServiceURL("get"), "/inbox/v1.2/get");
    EXPECT_EQ(older->GetServiceURL("get"), "/inbox/v1.1/get");
    EXPECT_EQ(manager->GetService<Services::PollService>()->GetServiceURL("all"), "/poll/v1.2/all");
}

}  // namespace
