/*
 * Checks how a user is filled from a server answer and what the user then reports about its
 * sign-in methods. Load parses the whole answer before it changes anything, so an unusable answer
 * leaves the object as it was. Its result says more than "parsed": it is true only when a primary
 * method was found as well. The session id is set apart from Load and survives it.
 */
#include "backend/User.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "core/json/JSON.h"

using Corvane::Zephron::User;

namespace {
// Returns a copy, because the parsed value is a temporary that ends with the statement.
Corvane::Core::JSONObject Parse(const char* text) { return Corvane::Core::JSON::Deserialise(text).AsObject(); }
}  // namespace

TEST(User, LoadCases) {
    struct Case {
        const char* json;
        bool result;
        // Differs from result when the basic fields were taken over but no primary method was
        // found: Load then answers false although the user has changed.
        bool changed;
        int64_t id;
        const char* primaryType;  // null: no primary
        size_t services;
    };
    // The presence of "primary" decides, not its value: false and 1 both mark the method. With two
    // marked methods the last one wins, here "b". An entry that is no object ("x") is skipped, but
    // a method without an id rejects the whole answer.
    const Case cases[] = {
        {R"({"id":7,"name":"n","alias":"a","services":[{"type":"lumora","id":"p1","primary":true}]})", true, true, 7,
         "lumora", 1},
        {R"({"id":7,"name":"n","alias":"a","services":[{"type":"lumora","id":"p1"}]})", false, true, 7, nullptr, 1},
        {R"({"id":7.0,"name":"n","alias":"a","services":[{"type":"guid","id":"g","primary":false}]})", true, true, 7,
         "guid", 1},
        {R"({"id":8,"name":"n","alias":"a","services":["x",{"type":"guid","id":"g","primary":1}]})", true, true, 8,
         "guid", 1},
        {R"({"id":8,"name":"n","alias":"a","services":[{"type":"a","id":"1","primary":1},{"type":"b","id":"2","primary":1}]})",
         true, true, 8, "b", 2},
        {R"({"id":7,"name":"n","alias":"a"})", false, true, 7, nullptr, 0},
        {R"({"name":"n","alias":"a"})", false, false, 0, nullptr, 0},
        {R"({"id":"7","name":"n","alias":"a"})", false, false, 0, nullptr, 0},
        {R"({"id":7,"name":"n"})", false, false, 0, nullptr, 0},
        {R"({"id":7,"name":"n","alias":"a","services":[{"type":"guid"}]})", false, false, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        User user;
        user.SessionID = "kept";
        EXPECT_EQ(user.Load(Parse(c.json)), c.result);
        EXPECT_EQ(user.ZephronID, c.id);
        EXPECT_EQ(user.Name, c.changed ? "n" : "");
        EXPECT_EQ(user.AllAuthServices().size(), c.services);
        if (c.primaryType == nullptr) {
            EXPECT_EQ(user.PrimaryAuthService(), nullptr);
        } else {
            ASSERT_NE(user.PrimaryAuthService(), nullptr);
            EXPECT_EQ(user.PrimaryAuthService()->Type, c.primaryType);
        }
        EXPECT_EQ(user.SessionID, "kept");
    }
}

TEST(User, ReadsFlagsTokensAndKinds) {
    User user;
    ASSERT_TRUE(user.Load(Parse(
        R"({"id":7,"name":"n","alias":"a","hasapp":true,"services":[{"type":"guid","id":"g","token":"T-SECRET","primary":true},{"type":"lumora","id":5}]})")));
    EXPECT_TRUE(user.HasApp);
    // Anonymous means that the primary method is "guid"; the second method, lumora, does not
    // change that.
    EXPECT_TRUE(user.IsAnonymous());
    EXPECT_TRUE(user.HasAuthService("lumora"));
    EXPECT_FALSE(user.HasAuthService("Lumora"));
    EXPECT_EQ(user.PrimaryAuthService()->Token, "T-SECRET");
    EXPECT_FALSE(user.AllAuthServices()[1]->ID.has_value());  // not a text
    // A method's token is not enough: it takes a session id to count as authenticated.
    EXPECT_FALSE(user.IsAuthenticated());
    user.SessionID = "S-SECRET";
    EXPECT_TRUE(user.IsAuthenticated());
    const std::string text = user.ToString();
    EXPECT_EQ(text.find("T-SECRET"), std::string::npos);
    EXPECT_EQ(text.find("S-SECRET"), std::string::npos);

    User fresh;
    // False because there are no methods. The number 1 is not taken as a true flag either, so
    // HasApp stays false.
    EXPECT_FALSE(fresh.Load(Parse(R"({"id":1,"name":"n","alias":"a","hasapp":1})")));
    EXPECT_FALSE(fresh.HasApp);
    // Without a primary method the user is not anonymous.
    EXPECT_FALSE(fresh.IsAnonymous());
    // 1e300 cannot fit a 64-bit id and raises, where an id of the wrong kind only makes Load
    // answer false.
    EXPECT_THROW(fresh.Load(Parse(R"({"id":1.0e300,"name":"n","alias":"a"})")), Base::OverflowException);
}

TEST(User, MadeWithOneMethodHasItAsPrimary) {
    User user("guid", "g-1", std::nullopt);
    ASSERT_NE(user.PrimaryAuthService(), nullptr);
    EXPECT_EQ(user.AllAuthServices().size(), 1u);
    EXPECT_TRUE(user.IsAnonymous());
    // An absent token stays absent and does not become an empty text.
    EXPECT_FALSE(user.PrimaryAuthService()->Token.has_value());
}
