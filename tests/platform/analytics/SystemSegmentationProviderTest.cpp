// The library's own common parameters: the signed-in backend user's id and
// the advertising id, "null" while tracking is off (the stub device).
#include "platform/analytics/SystemSegmentationProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/CoreObjectManager.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/User.h"
#include "backend/services/UserService.h"
#include "platform/analytics/AnalyticEvent.h"

namespace {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::SystemSegmentationProvider;
using Corvane::Zephron::CoreObjectManager;
using Corvane::Zephron::OnlineService;
using Corvane::Zephron::Services::UserService;

// Stands in for the backend's service manager with a plain list. The search goes in order of
// addition, the first match wins, and null means that there is none.
class Services : public Corvane::Zephron::IOnlineServiceManager {
public:
    std::vector<std::shared_ptr<OnlineService>> services;
    OnlineService* FindService(const std::function<bool(const OnlineService&)>& matches) const override {
        // The pointer returned from here does not own the service; it stays valid only while a
        // shared pointer, in this list or elsewhere, keeps the service alive.
        for (const auto& s : services)
            if (matches(*s)) return s.get();
        return nullptr;
    }
    void AddOnlineService(std::shared_ptr<OnlineService> s) override { services.push_back(std::move(s)); }
};

class SystemSegmentation : public ::testing::Test {
protected:
    // The static pointer refers to the fixture's own manager. TearDown runs before the members are
    // destroyed, so no later test finds it dangling.
    void TearDown() override { CoreObjectManager::ServiceManager = nullptr; }

    // Calls the provider directly, without an analytics object, and makes a new one each time so
    // that nothing carries over between cases.
    AnalyticEvent Attached() {
        AnalyticEvent e("x", true);
        SystemSegmentationProvider().AttachCommonSegmentationParams(e);
        return e;
    }
    std::shared_ptr<UserService> users = std::make_shared<UserService>();
    Services manager;
};

TEST_F(SystemSegmentation, SignedInUserAndTrackingOff) {
    auto user = std::make_shared<Corvane::Zephron::User>();
    user->ZephronID = 42;
    users->StoreCurrentUser(user);
    manager.services = {users};
    CoreObjectManager::ServiceManager = &manager;

    const AnalyticEvent e = Attached();
    // The numeric id 42 is attached as text; std::get would throw if it were stored as an integer.
    EXPECT_EQ(std::get<std::string>(e.Attributes.at("ZephronID")), "42");
    EXPECT_EQ(std::get<std::string>(e.Attributes.at("AdvertizingID")), "null");
}

TEST_F(SystemSegmentation, NoBackendIdWithoutManagerServiceOrUser) {
    struct Case {
        const char* what;
        bool manager, service;
    };
    // Each case gets one step further along the lookup: no manager, then a manager without the
    // service, then the service without a user. In the last one users is new to this test and has
    // had no user stored.
    for (const Case c : {Case{"no manager", false, false}, Case{"no user service", true, false},
                         Case{"nobody signed in", true, true}}) {
        // Emptied on each round so that a service added for one case cannot remain for another.
        manager.services.clear();
        if (c.service) manager.services.push_back(users);
        CoreObjectManager::ServiceManager = c.manager ? &manager : nullptr;
        const AnalyticEvent e = Attached();
        EXPECT_FALSE(e.Attributes.contains("ZephronID")) << c.what;
        // The advertising id does not depend on the backend lookup, so it is attached in all three
        // cases.
        EXPECT_TRUE(e.Attributes.contains("AdvertizingID")) << c.what;
    }
}

}  // namespace
