// Reading the consent check answer: which members it needs, what raises,
// and the case-blind message lookup.
#include "backend/services/periphery/Consent.h"

#include <gtest/gtest.h>

#include <string>

#include "backend/BackendTestSupport.h"
#include "backend/services/periphery/ConsentHelpers.h"
#include "base/Exceptions.h"
#include "core/json/JSON.h"

using namespace Corvane::Zephron::Services;

namespace {

Corvane::Core::JSONObject Parse(const std::string& text) { return Corvane::Core::JSON::Deserialise(text).AsObject(); }

// An answer with `consent` as the consent object and `top` as further top-level members.
std::string Answer(const std::string& consent, const std::string& top = R"("status":"completed")") {
    return R"({"consent":)" + consent + (top.empty() ? "" : "," + top) + "}";
}

const std::string kOptOut =
    R"({"name":"gdpr","priority":2,"consent_scheme":{"opt":{"user_action_type":"opt_out","incenvitised":true,"scheme_id":"GDPR"}}})";

TEST(Consent, AFullAnswerIsRead) {
    const auto consent = Consent::Create(Parse(Answer(
        kOptOut, R"("status":"completed","action":"opt_out","messages":[{"message_type":"consent_message_DEFAULT","message":"Hi"},)"
                 R"({"message_type":"CONSENT_MESSAGE_INCENTIVISED","message":"Old"},{"message_type":"CONSENT_MESSAGE_INCENTIVISED","message":"New"},)"
                 R"({"message_type":3,"message":"ignored"}])")));
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->Status, ConsentStatus::Provided);
    EXPECT_EQ(consent->UserAction, ConsentAction::OptOut);
    EXPECT_EQ(consent->UserActionType, UserConsentActionType::UserCanOptOut);
    EXPECT_TRUE(consent->IsIncentivised);
    EXPECT_EQ(consent->RegulatorySchemeID, ConsentRegulatorySchemeID::GDPR);
    EXPECT_EQ(consent->Name, "gdpr");
    EXPECT_EQ(consent->Priority, 2);
    EXPECT_EQ(consent->DefaultMessage(), "Hi");
    EXPECT_EQ(consent->IncentivisedMessage(), "New");
    EXPECT_EQ(consent->GetKeyedMessage("missing"), "");
    EXPECT_EQ(consent->ToString(),
              "Consent entity: [Name]: gdpr, [Priority]: 2, [Scheme ID]: GDPR, [User Action Type]: UserCanOptOut, "
              "[Status]: Provided, [User Action]: OptOut, [Is Incentivised]: True, [Default String]: Hi");
}

TEST(Consent, UnrecognisedOptionalWordsKeepTheirDefaults) {
    const auto consent = Consent::Create(Parse(Answer(
        R"({"name":null,"priority":2.5,"consent_scheme":{"opt":{"user_action_type":"OPT_OUT"}}})",
        R"("status":"pending","action":"Opt_In")")));
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->Name, "");
    EXPECT_EQ(consent->Priority, 2);  // halves round to even
    EXPECT_EQ(consent->Status, ConsentStatus::Pending);
    EXPECT_EQ(consent->UserAction, ConsentAction::None);
    EXPECT_EQ(consent->UserActionType, UserConsentActionType::UserMustOptIn);
    EXPECT_FALSE(consent->IsIncentivised);
    // An "opt" that is not an object ends the reading there.
    const auto partial = Consent::Create(Parse(Answer(R"({"name":"n","priority":"7","consent_scheme":{"opt":1}})")));
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->Priority, 7);
    EXPECT_EQ(partial->Status, ConsentStatus::Provided);
}

TEST(Consent, MissingMembersGiveNullWithAnErrorLine) {
    const char* answers[] = {
        R"({"status":"completed"})",
        R"({"consent":[],"status":"completed"})",
        R"({"consent":{"priority":1,"consent_scheme":{"opt":{}}},"status":"completed"})",
        R"({"consent":{"name":"n","consent_scheme":{"opt":{}}},"status":"completed"})",
        R"({"consent":{"name":"n","priority":{},"consent_scheme":{"opt":{}}},"status":"completed"})",
        R"({"consent":{"name":"n","priority":1,"consent_scheme":{"opt":{}}}})",
        R"({"consent":{"name":"n","priority":1},"status":"completed"})",
        R"({"consent":{"name":"n","priority":1,"consent_scheme":2},"status":"completed"})",
        R"({"consent":{"name":"n","priority":1,"consent_scheme":{}},"status":"completed"})",
    };
    for (size_t i = 0; i < std::size(answers); ++i) {
        Vitrel::Tests::LogCapture log;
        EXPECT_EQ(Consent::Create(Parse(answers[i])), nullptr) << answers[i];
        // Only the answers with a "consent" object are worth a line.
        EXPECT_EQ(log.Lines().size(), i < 2 ? 0u : 1u) << answers[i];
    }
}

TEST(Consent, MalformedAnswersRaise) {
    const std::string good = R"({"name":"n","priority":1,"consent_scheme":{"opt":{}}})";
    EXPECT_THROW(Consent::Create(Parse(Answer(good, R"("status":"unknown")"))), Base::NotSupportedException);
    EXPECT_THROW(Consent::Create(Parse(Answer(good, R"("status":1)"))), Base::NotSupportedException);
    EXPECT_THROW(Consent::Create(Parse(Answer(good, R"("status":"completed","messages":[1])"))), Base::FormatException);
    EXPECT_THROW(Consent::Create(Parse(Answer(R"({"name":"n","priority":"1.5","consent_scheme":{"opt":{}}})"))),
                 Base::FormatException);
}

TEST(ConsentHelpers, WordsAreExact) {
    ConsentAction action = ConsentAction::OptIn;
    EXPECT_FALSE(ConsentHelpers::TryParseConsentAction("none", action));  // written, never read
    EXPECT_EQ(action, ConsentAction::None);
    ConsentStatus status = ConsentStatus::Provided;
    EXPECT_TRUE(ConsentHelpers::TryParseConsentStatus("needed", status));
    EXPECT_EQ(status, ConsentStatus::NoneProvided);
    for (ConsentAction a : {ConsentAction::Rejected, ConsentAction::OptIn, ConsentAction::OptOut}) {
        ConsentAction back = ConsentAction::None;
        EXPECT_TRUE(ConsentHelpers::TryParseConsentAction(ConsentHelpers::ToZephronString(a), back));
        EXPECT_EQ(back, a);
    }
    EXPECT_EQ(ConsentHelpers::ToZephronString(ConsentAction::None), "none");
    EXPECT_THROW(ConsentHelpers::ToZephronString(static_cast<ConsentAction>(9)), Base::FormatException);
}

}  // namespace
