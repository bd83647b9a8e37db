// The account records read from answer objects, their failures and their
// one-line text forms.
#include "backend/services/auth/model/Account.h"

#include <gtest/gtest.h>

#include "backend/BackendTestSupport.h"
#include "backend/services/auth/model/AppleGameCentreParams.h"
#include "backend/services/auth/model/AttachResult.h"
#include "backend/services/auth/model/AuthResult.h"
#include "backend/services/auth/model/GuidFacebookParams.h"
#include "core/json/JSON.h"

using namespace Corvane::Zephron::Services::Auth::Model;
using Corvane::Core::JSON;
using Corvane::Core::JSONObject;

namespace {

// Feeds JSON answers to the account readers and sorts what goes wrong into two groups: a list or
// object where a simple value belongs is logged and gives null, while missing fields, unreadable
// text and numbers out of range throw to the caller. Secrets in the test data contain the word
// PLANTED, so one search through a log or text form shows whether any leaked. The parsing helper
// marks the test as failed when the text is not an object, but still returns an empty one, so the
// reader under test runs on instead of touching a value of the wrong kind.
JSONObject Parse(const std::string& text) {
    Corvane::Core::JSONValue value = JSON::Deserialise(text);
    EXPECT_TRUE(value.IsObject()) << text;
    return value.IsObject() ? value.AsObject() : JSONObject();
}

// Both arguments are pasted in as raw JSON: "7" becomes a number, and the services must be given
// as complete list text such as "[]".
std::string AccountJson(const std::string& id, const std::string& services) {
    return R"({"id":)" + id + R"(,"name":"Ann","alias":"A","hasapp":true,"services":)" + services + "}";
}

TEST(AccountModel, ThePrimaryMethodIsTheLastOneMarkedTrue) {
    struct Case {
        const char* name;
        const char* services;
        int primary;  // index of the primary method, -1 for none
    };
    // With a and b both marked, index 1 is expected: a later mark replaces an earlier one. The
    // text "True" counts as a mark too, while false and a missing field do not.
    const Case cases[] = {
        {"two marked", R"([{"id":"a","type":"guid","token":"t","primary":true},)"
                       R"({"id":"b","type":"lumora","token":"u","primary":true}])",
         1},
        {"marked false", R"([{"id":"a","type":"guid","token":"t","primary":false}])", -1},
        {"marked as text", R"([{"id":"a","type":"guid","token":"t","primary":"True"}])", 0},
        {"not marked", R"([{"id":"a","type":"guid","token":"t"}])", -1},
        {"none", "[]", -1},
    };
    for (const Case& c : cases) {
        const auto account = Account::Create(Parse(AccountJson("7", c.services)));
        ASSERT_NE(account, nullptr) << c.name;
        // Compares pointers: the primary method is the same object as the entry in AuthMethods,
        // not a copy of it.
        if (c.primary < 0)
            EXPECT_EQ(account->PrimaryAuthMethod, nullptr) << c.name;
        else
            EXPECT_EQ(account->PrimaryAuthMethod, account->AuthMethods.at(c.primary)) << c.name;
    }
}

TEST(AccountModel, ScalarsConvertFromWhatTheServerSent) {
    // Each field arrives in a kind other than its own: the id as text, the name as a number, the
    // alias as null, the flag as 1 and the method id as a number. All of them convert, and null
    // becomes an empty text.
    const auto account = Account::Create(
        Parse(R"({"id":"3000000000","name":42,"alias":null,"hasapp":1,"services":[{"id":9,"type":"guid","token":"t"}]})"));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->Id, 3000000000);  // past 32 bits: read as 64-bit
    EXPECT_EQ(account->Name, "42");
    EXPECT_EQ(account->Alias, "");
    EXPECT_EQ(account->HasApp, true);
    EXPECT_EQ(account->AuthMethods.at(0)->Id, "9");
    // This id is 1000 times 2^32, so its low 32 bits are all zero: cut to 32 bits it would read as
    // 0, whereas 3000000000 would survive in an unsigned 32-bit integer.
    EXPECT_EQ(Account::Create(Parse(AccountJson("4294967296000", "[]")))->Id, 4294967296000);
}

TEST(AccountModel, AValueOfAnUnconvertibleKindIsLoggedAndGivesNoAccount) {
    Vitrel::Tests::LogCapture log;
    // A list cannot become a text, so the reader returns null and leaves the reason, with the
    // field's name, in the log.
    EXPECT_EQ(Account::Create(Parse(R"({"id":1,"name":["x"],"alias":"A","hasapp":true,"services":[]})")), nullptr);
    EXPECT_NE(log.All().find("Cannot convert a list in \"name\" to a text."), std::string::npos) << log.All();

    // A method that cannot be read: its entry is printed with the
    // credentials masked.
    const auto none = Account::Create(Parse(AccountJson(
        "1", R"([{"id":"a","type":{"k":1},"token":"T-PLANTED","session_id":"S-PLANTED","signature":"G-PLANTED"}])")));
    EXPECT_EQ(none, nullptr);
    const std::string all = log.All();
    // The entry is printed with its id and type readable, which helps to find the bad answer, and
    // with the token replaced by ***. The unreadable method costs the whole account, not just that
    // entry.
    EXPECT_NE(all.find("AuthMethod instantiation fails. Data={\"id\":\"a\",\"type\":{\"k\":1},\"token\":\"***\""),
              std::string::npos)
        << all;
    // The token, session id and signature all contain the same marker, so this one search covers
    // the three of them.
    EXPECT_EQ(all.find("PLANTED"), std::string::npos) << all;
}

TEST(AccountModel, MalformedAnswersThrowToTheCaller) {
    const char* answers[] = {
        R"({"name":"n","alias":"a","hasapp":true,"services":[]})",               // no id
        R"({"id":"seven","name":"n","alias":"a","hasapp":true,"services":[]})",  // id text that is no number
        R"({"id":1,"name":"n","alias":"a","hasapp":"maybe","services":[]})",
        R"({"id":1e40,"name":"n","alias":"a","hasapp":true,"services":[]})",
        R"({"id":1,"name":"n","alias":"a","hasapp":true})",                      // no services
        R"({"id":1,"name":"n","alias":"a","hasapp":true,"services":{}})",
        R"({"id":1,"name":"n","alias":"a","hasapp":true,"services":[5]})",
        R"({"id":1,"name":"n","alias":"a","hasapp":true,"services":[{"id":"a","type":"guid"}]})",  // no token
    };
    // Only the fact of an exception is fixed, not its type. Callers have to handle both outcomes
    // of a bad answer: null for a value of the wrong kind, as in the test above, and an exception
    // for the ones listed here.
    for (const char* answer : answers) EXPECT_ANY_THROW(Account::Create(Parse(answer))) << answer;
}

TEST(AccountModel, ResultsWithoutAnAccountAreLoggedMasked) {
    Vitrel::Tests::LogCapture log;
    // The object given as name makes the account unreadable, and the extra token beside it is
    // there to see whether the log masks it.
    const std::string user = R"({"id":1,"name":{},"alias":"a","hasapp":true,"services":[],"token":"T-PLANTED"})";
    // Without an account there is no result either: the null is passed up from the inner reader to
    // AuthResult and, below, to AttachResult.
    EXPECT_EQ(AuthResult::Create(Parse(R"({"user":)" + user + R"(,"session_id":"S-PLANTED"})")), nullptr);
    EXPECT_EQ(AttachResult::Create(Parse(R"({"user":)" + user +
                                         R"(,"service_type":"guid","service_id":"1","session_id":"S-PLANTED"})")),
              nullptr);
    const std::string all = log.All();
    // The message is matched letter by letter, including its spelling, so the log text and these
    // expectations have to change together.
    EXPECT_NE(all.find("Account intantiation fails. Data={\"id\":1,\"name\":{},"), std::string::npos) << all;
    EXPECT_EQ(all.find("PLANTED"), std::string::npos) << all;

    // A number where a date is wanted cannot be converted at all.
    EXPECT_EQ(AuthResult::Create(Parse(R"({"user":)" + AccountJson("1", "[]") + R"(,"session_id":"S","last_seen":5})")),
              nullptr);
    // The log is read afresh here, because the copy taken above predates this message.
    EXPECT_NE(log.All().find("Cannot convert a number in \"last_seen\" to a date and time."), std::string::npos);
}

TEST(AccountModel, AnAccountListIsAllOrNothing) {
    const auto empty = ParseAccountList(JSON::Deserialise("[]").AsArray());
    // An empty list is a success and gives a present but empty value; only a failure gives no
    // value at all. Callers must not treat the two alike.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());

    Vitrel::Tests::LogCapture log;
    // The first account is fine and the second has a list as its name. That one entry is enough to
    // lose the whole result, account 1 included.
    const std::string list = "[" + AccountJson("1", "[]") + R"(,{"id":2,"name":[],"alias":"a","hasapp":true,)"
                                                            R"("services":[],"token":"T-PLANTED"}])";
    EXPECT_FALSE(ParseAccountList(JSON::Deserialise(list).AsArray()).has_value());
    // The log shows the complete list from its start, so the readable account 1 appears first even
    // though account 2 caused the failure.
    EXPECT_NE(log.All().find("Account intantiation fails. Data=[{\"id\":1,"), std::string::npos) << log.All();
    EXPECT_EQ(log.All().find("PLANTED"), std::string::npos);
}

TEST(AccountModel, TextFormsMaskEveryCredential) {
    const auto account = Account::Create(
        Parse(AccountJson("7", R"([{"id":"a","type":"guid","token":"T-PLANTED","primary":true}])")));
    ASSERT_NE(account, nullptr);
    const std::string method = "[Corvane.Zephron.Services.Auth.Model.AuthMethod: Id=a, AuthType=guid, Token=***, "
                               "IsPrimaryMethod=True]";
    EXPECT_EQ(account->AuthMethods[0]->ToString(), method);
    // Each listed method is written as its index, a colon, its text and then a separator, the last
    // one included; hence the ", " before the closing brackets.
    const std::string accountText = "[Corvane.Zephron.Services.Auth.Model.Account: Id=7, Name=Ann, Alias=A, "
                                    "HasApp=True, AuthServices=[0: " + method + ", ]]";
    EXPECT_EQ(account->ToString(), accountText);

    const auto result = AuthResult::Create(
        Parse(R"({"user":)" + AccountJson("7", R"([{"id":"a","type":"guid","token":"T-PLANTED","primary":true}])") +
              R"(,"session_id":"S-PLANTED","session_count":2})"));
    ASSERT_NE(result, nullptr);
    // The answer had neither date, so LastSeen and FirstSeen are printed as empty text, while the
    // session id is masked although it is present.
    EXPECT_EQ(result->ToString(), "[Corvane.Zephron.Services.Auth.Model.AuthResult: Account=" + accountText +
                                      ", SessionId=***, LastSeen=, FirstSeen=, SessionCount=2, IsAuthenticated=True]");

    // The signature is the secret in the second text, and the salt next to it stays readable. The
    // exact form of the third text is not pinned; only the search at the end covers it.
    const std::string texts[] = {
        GuidFacebookParams("guid", "T-PLANTED", "android").ToString(),
        AppleGameCentreParams("u", "b", "p", 5, "salt", "G-PLANTED", "android").ToString(),
        AttachResult{account, "guid", "sid", "S-PLANTED"}.ToString(),
    };
    EXPECT_EQ(texts[0], "[Corvane.Zephron.Services.Auth.Model.GuidFacebookParams: AuthType=guid, AuthToken=***, "
                        "Platform=android]");
    EXPECT_EQ(texts[1], "[Corvane.Zephron.Services.Auth.Model.AppleGameCentreParams: PublicKeyUrl=u, AppBundleId=b, "
                        "PlayerId=p, Timestamp=5, Salt=salt, Signature=***, Platform=android]");
    for (const std::string& text : texts) EXPECT_EQ(text.find("PLANTED"), std::string::npos) << text;
}

}  // namespace
