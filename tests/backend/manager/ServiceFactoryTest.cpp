/*
 * Checks how services are built from a name and version pair, how a service turns a method name
 * into a request path, and what the default service list holds. Tests that register constructors
 * do so on a local factory, which keeps their entries out of the shared instance. Only the
 * catalogue test asks that shared instance, since its registrations are what it verifies.
 */
#include "backend/manager/ServiceFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/services/AuthService.h"
#include "backend/services/PrivateUserStateService.h"
#include "backend/services/RemoteConfigService.h"
#include "backend/services/UserService.h"
#include "backend/services/periphery/AWSServicesService.h"
#include "backend/services/periphery/BlobService.h"
#include "backend/services/periphery/ConsentService.h"
#include "backend/services/periphery/DeviceService.h"
#include "backend/services/periphery/PublicUserStateService.h"
#include "backend/services/periphery/PublicUserStorageService.h"
#include "backend/services/periphery/TimeService.h"

namespace Corvane::Zephron {
namespace {

// Supplies both parts of the path. The version text is used as it stands, so its "v" comes from
// here and is not added by the base class.
struct VersionedService : OnlineService {
    std::optional<std::string> ServiceURLName() const override { return "poll"; }
    std::optional<std::string> ServiceVersionString() const override { return "v1.2"; }
};
// Overrides nothing, so GetServiceURL hands back its argument unchanged.
struct FixedPathService : OnlineService {};
// A type of its own, so that a cast can tell which registration built the object.
struct Replacement : OnlineService {};

// Versions are not compared as numbers, so "2" does not find "2.0", and neither case nor trailing
// spaces are forgiven. An unknown pair gives null and no exception.
TEST(ServiceFactory, PairsMatchAsExactText) {
    ServiceFactory factory;
    factory.RegisterServiceConstructor({"Leaderboard", "2.0"}, [] { return std::make_shared<FixedPathService>(); });
    factory.RegisterServiceConstructor({"User", "1.0"}, [] { return std::make_shared<FixedPathService>(); });
    struct Case {
        const char* service;
        const char* version;
        bool built;
    };
    const Case cases[] = {
        {"Leaderboard", "2.0", true}, {"Leaderboard", "2", false},  {"User", "1.0", true},
        {"user", "1.0", false},       {"User ", "1.0", false},      {"ScoreSubmission", "1.0", false},
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(factory.ConstructService(c.service, c.version) != nullptr, c.built) << c.service << "/" << c.version;
}

// Each row pairs a catalogue name with a cast to the class expected under it. Casting a null
// pointer gives null, so a missing registration fails its row without crashing the test.
TEST(ServiceFactory, TheGameFactoryBuildsEachBuiltServiceUnderItsCatalogueName) {
    using IsClass = bool (*)(const OnlineService*);
    struct Case {
        const char* service;
        IsClass is;
    } cases[] = {
        {"User", [](const OnlineService* s) { return dynamic_cast<const Services::UserService*>(s) != nullptr; }},
        {"Auth", [](const OnlineService* s) { return dynamic_cast<const Services::Auth::AuthService*>(s) != nullptr; }},
        {"PrivateUserState",
         [](const OnlineService* s) { return dynamic_cast<const Services::PrivateUserStateService*>(s) != nullptr; }},
        {"RemoteConfig",
         [](const OnlineService* s) { return dynamic_cast<const Services::RemoteConfigService*>(s) != nullptr; }},
        {"Time", [](const OnlineService* s) { return dynamic_cast<const Services::TimeService*>(s) != nullptr; }},
        {"Device", [](const OnlineService* s) { return dynamic_cast<const Services::DeviceService*>(s) != nullptr; }},
        {"Consent",
         [](const OnlineService* s) { return dynamic_cast<const Services::ConsentService*>(s) != nullptr; }},
        {"PublicUserState",
         [](const OnlineService* s) { return dynamic_cast<const Services::PublicUserStateService*>(s) != nullptr; }},
        {"PublicUserStorage",
         [](const OnlineService* s) { return dynamic_cast<const Services::PublicUserStorageService*>(s) != nullptr; }},
        {"Blob", [](const OnlineService* s) { return dynamic_cast<const Services::BlobService*>(s) != nullptr; }},
        {"AWSServices",
         [](const OnlineService* s) { return dynamic_cast<const Services::AWSServicesService*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        const auto service = ServiceFactory::Instance().ConstructService(c.service, "1.0");
        EXPECT_TRUE(c.is(service.get())) << c.service;
    }
}

TEST(ServiceFactory, EachCallMakesANewServiceAndRegisteringAgainReplaces) {
    ServiceFactory factory;
    factory.RegisterServiceConstructor({"Poll", "1.2"}, [] { return std::make_shared<VersionedService>(); });
    // Kept alive during the comparison below; if it were released, the next service could land at
    // the same address and look like the same object. Two null results would also fail, as they
    // compare equal.
    auto first = factory.ConstructService({"Poll", "1.2"});
    EXPECT_NE(first, factory.ConstructService({"Poll", "1.2"}));
    // Registering the same pair again must win over the earlier constructor, which the cast to the
    // new type proves.
    factory.RegisterServiceConstructor({"Poll", "1.2"}, [] { return std::make_shared<Replacement>(); });
    EXPECT_NE(dynamic_cast<Replacement*>(factory.ConstructService("Poll", "1.2").get()), nullptr);
}

TEST(OnlineService, PathsComeFromTheUrlNameAndVersionOrAreFixed) {
    EXPECT_EQ(VersionedService().GetServiceURL("get"), "/poll/v1.2/get");
    // No slash is added for a service without a URL name, so such callers pass the full path
    // themselves.
    EXPECT_EQ(FixedPathService().GetServiceURL("get"), "get");
    EXPECT_EQ(FixedPathService().GetServiceURL("/time"), "/time");
}

// Callers may edit the list they get: clearing one must leave the other's 18 entries in place,
// which a shared asset would not.
TEST(ServiceVersionConfig, TheDefaultListIsAFreshAssetEachTime) {
    auto a = ServiceVersionConfig::DefaultConfig();
    auto b = ServiceVersionConfig::DefaultConfig();
    ASSERT_NE(a, b);
    a->SelectedServices.clear();
    // Stops the test here on a wrong size, because the lines below index into the list.
    ASSERT_EQ(b->SelectedServices.size(), 18u);
    EXPECT_EQ(b->SelectedServices.front(), (ServiceVersionConfig::ServiceVersion{"User", "1.0"}));
    // Pins a position in the middle, so a reordering is noticed even when the size stays the same.
    EXPECT_EQ(b->SelectedServices[6], (ServiceVersionConfig::ServiceVersion{"ScoreSubmission", "1.0"}));
}

}  // namespace
}  // namespace Corvane::Zephron
