// The consent calls against the fake backend: the paths and arguments, and
// what a failed or unreadable answer leaves.
#include "backend/services/periphery/ConsentService.h"

#include <gtest/gtest.h>

#include "backend/services/liveops/LiveOpsTestSupport.h"

using namespace Corvane::Zephron::Services;
using Vitrel::Tests::FakeBackendAnswer;

namespace {

const std::string kCheck = "/consent/v1/check";
const std::string kUpdate = "/consent/v1/update";
const std::string kAnswer =
    R"({"status":"completed","action":"opt_out","consent":{"name":"gdpr","priority":1,)"
    R"("consent_scheme":{"opt":{"user_action_type":"opt_out","incenvitised":true}}}})";

class ConsentServiceTest : public Vitrel::Tests::LiveOpsTest {
protected:
    std::shared_ptr<ConsentService> service = std::make_shared<ConsentService>();

    void SetUp() override {
        LiveOpsTest::SetUp();
        manager.services.push_back(service);
        service->Start(*requests, manager);
        SignIn("S-1");
    }
};

TEST_F(ConsentServiceTest, CheckKeepsWhatAUsableAnswerGives) {
    Answer(kCheck, kAnswer);
    const auto consent = Await(service->CheckConsentStatus());
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(service->CurrentConsent(), consent);
    EXPECT_EQ(consent->Status, ConsentStatus::Provided);
    EXPECT_EQ(consent->UserActionType, UserConsentActionType::UserCanOptOut);
    const auto sent = RequestsTo(kCheck);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["platform"], "android");
    EXPECT_EQ(sent[0].msg["session_id"], "S-1");

    // A failed call keeps the last consent; a readable answer without one replaces it.
    Answer(kCheck, FakeBackendAnswer::Error(500, 1, "down"));
    EXPECT_EQ(Await(service->CheckConsentStatus()), nullptr);
    EXPECT_EQ(service->CurrentConsent(), consent);
    Answer(kCheck, R"({"status":"completed","consent":{"priority":1}})");
    EXPECT_EQ(Await(service->CheckConsentStatus()), nullptr);
    EXPECT_EQ(service->CurrentConsent(), nullptr);
    EXPECT_TRUE(Logged("no \"name\""));
}

TEST_F(ConsentServiceTest, AnUnknownStatusFailsTheCheck) {
    Answer(kCheck, R"({"status":"unknown","consent":{"name":"n","priority":1,"consent_scheme":{"opt":{}}}})");
    EXPECT_NE(FailureOf(service->CheckConsentStatus()).find("unrecognised status"), std::string::npos);
}

TEST_F(ConsentServiceTest, UpdateSendsTheActionWord) {
    EXPECT_TRUE(Await(service->UpdateConsent(ConsentAction::OptIn)));
    const auto sent = RequestsTo(kUpdate);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["action"], "opt_in");
    EXPECT_EQ(sent[0].msg["platform"], "android");
    Answer(kUpdate, FakeBackendAnswer::Error(500, 1, "down"));
    EXPECT_FALSE(Await(service->UpdateConsent(ConsentAction::Rejected)));
}

TEST_F(ConsentServiceTest, UpdateWithoutAnActionSendsNothing) {
    EXPECT_FALSE(Await(service->UpdateConsent(ConsentAction::None)));
    EXPECT_TRUE(RequestsTo(kUpdate).empty());
    EXPECT_TRUE(Logged("Consent updates must have a valid consent action."));
}

}  // namespace
