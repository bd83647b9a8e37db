/*
 * Exercises the helpers that read typed values from JSON objects, print lists, convert epoch
 * seconds and log responses. The typed reads have three outcomes: success, a refusal that returns
 * false and resets the output to a default, and an exception for a number that does not fit. With
 * wraps one value under the key "v", so that each read has a small object to work on.
 */
#include "backend/Helpers.h"

#include <gtest/gtest.h>

#include "backend/BackendTestSupport.h"
#include "core/json/JSON.h"

using Corvane::Core::JSONArray;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;
using Corvane::Zephron::Helpers;

namespace {
JSONObject With(JSONValue value) {
    JSONObject object;
    object.Set("v", std::move(value));
    return object;
}
}  // namespace

TEST(Helpers, NumericReadsConvertAndRefuseOtherKinds) {
    struct Case {
        JSONValue stored;
        bool ok;
        int32_t value;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A refused
    // kind leaves the caller's default, -7, in the output.
    const Case cases[] = {
        {JSONValue(3), true, 3},         {JSONValue(3.0), true, 3},      {JSONValue(2.5), true, 2},
        {JSONValue(3.5), true, 4},       {JSONValue(-2.5), true, -2},    {JSONValue("3"), false, -7},
        {JSONValue(true), false, -7},    {JSONValue(nullptr), false, -7}, {JSONValue(JSONArray{}), false, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Corvane::Core::JSON::Serialise(c.stored));
        int32_t out = 0;
        EXPECT_EQ(Helpers::TryGetTypedValue<int32_t>(With(c.stored), "v", -7, out), c.ok);
        EXPECT_EQ(out, c.value);
    }
    // Starts at 5 to show that a failed read without a given default still overwrites the output,
    // with zero.
    int32_t missing = 5;
    EXPECT_FALSE(Helpers::TryGetTypedValue(JSONObject(), "v", missing));
    EXPECT_EQ(missing, 0);
}

TEST(Helpers, OutOfRangeNumbersRaiseOverflow) {
    int32_t small = 0;
    int64_t wide = 0;
    // 5000000000 is above the 32-bit maximum of 2147483647, whether it is stored as an integer or
    // as a real number.
    EXPECT_THROW(Helpers::TryGetTypedValue(With(JSONValue(int64_t{5000000000})), "v", small), Base::OverflowException);
    EXPECT_THROW(Helpers::TryGetTypedValue(With(JSONValue(5e9)), "v", small), Base::OverflowException);
    EXPECT_TRUE(Helpers::TryGetTypedValue(With(JSONValue(int64_t{5000000000})), "v", wide));
    EXPECT_EQ(wide, 5000000000);
    // The 64-bit maximum is about 9.22e18, so 9.3e18 is just past it.
    EXPECT_THROW(Helpers::TryGetTypedValue(With(JSONValue(9.3e18)), "v", wide), Base::OverflowException);
    int16_t shortValue = 0;
    EXPECT_THROW(Helpers::TryGetTypedValue(With(JSONValue(40000)), "v", shortValue), Base::OverflowException);
    uint8_t byte = 0;
    EXPECT_THROW(Helpers::TryGetTypedValue(With(JSONValue(-1)), "v", byte), Base::OverflowException);
    double real = 0;
    EXPECT_TRUE(Helpers::TryGetTypedValue(With(JSONValue(7)), "v", real));
    EXPECT_EQ(real, 7.0);
}

TEST(Helpers, ExactKindReads) {
    // Starts as true so that the reset to false by the refused read can be seen.
    bool flag = true;
    EXPECT_FALSE(Helpers::TryGetTypedValue(With(JSONValue(1)), "v", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(Helpers::TryGetTypedValue(With(JSONValue(true)), "v", flag));
    EXPECT_TRUE(flag);

    std::optional<int64_t> nullable;
    // An optional integer takes only a stored integer: 7.0 is refused here, although the plain
    // integer read above accepts 3.0.
    EXPECT_FALSE(Helpers::TryGetTypedValue(With(JSONValue(7.0)), "v", nullable));
    EXPECT_FALSE(nullable.has_value());
    EXPECT_TRUE(Helpers::TryGetTypedValue(With(JSONValue(7)), "v", nullable));
    EXPECT_EQ(nullable, 7);

    std::string text;
    EXPECT_FALSE(Helpers::TryGetTypedValue(With(JSONValue(nullptr)), "v", text));
    EXPECT_FALSE(Helpers::TryGetTypedValue(With(JSONValue(3)), "v", text));

    // Kept in a named variable because the read hands out a pointer into it.
    const JSONObject holder = With(JSONValue(JSONObject()));
    const JSONObject* inner = nullptr;
    EXPECT_TRUE(Helpers::TryGetTypedValue(holder, "v", inner));
    EXPECT_EQ(inner, &holder.Find("v")->AsObject());  // the stored object, not a copy
    const JSONArray* list = nullptr;
    EXPECT_FALSE(Helpers::TryGetTypedValue(holder, "v", list));

    const JSONObject* none = nullptr;
    // A null object is a caller's error and raises, unlike an absent key, which answers false.
    EXPECT_THROW(Helpers::TryGetTypedValue(none, "v", text), Base::ArgumentNullException);
}

TEST(Helpers, ListToStringAndEpoch) {
    const std::vector<std::string> one = {"x"};
    const std::vector<int> two = {4, 5};
    const std::vector<int> empty;
    // The element type is spelled out because nullptr gives nothing to deduce it from. A null list
    // prints as nothing, an empty one as "[]".
    EXPECT_EQ(Helpers::ListToString<int>(nullptr), "");
    EXPECT_EQ(Helpers::ListToString(&empty), "[]");
    // Each element is followed by ", ", the last one included.
    EXPECT_EQ(Helpers::ListToString(&one), "[0: x, ]");
    EXPECT_EQ(Helpers::ListToString(&two), "[0: 4, 1: 5, ]");
    EXPECT_EQ(Helpers::EpochTimeToUTCTime(0).ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:00:00");
    EXPECT_EQ(Helpers::EpochTimeToUTCTime(86400).ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-02 00:00:00");
}

TEST(Helpers, LogResponsePrettyPrintsWithCredentialsMasked) {
    Vitrel::Tests::LogCapture log;
    JSONObject tree;
    tree.Set("a", 1);
    tree.Set("b", JSONArray{JSONValue(2)});
    Helpers::LogResponse(&tree);
    JSONObject secret;
    secret.Set("session_id", "S-SECRET");
    Helpers::LogResponse(&secret);
    Helpers::LogResponse(nullptr);
    // Three calls but two lines: a null tree logs nothing.
    ASSERT_EQ(log.Lines().size(), 2u);
    const std::string& first = log.Lines()[0];
    // The list element stands without indentation, unlike the braces around it.
    const std::string expected = "{\n\ta: 1\n\tb: \n\t{\n2\n\t}\n}";
    // Without this check a shorter line would make the subtraction below wrap around and substr
    // throw.
    ASSERT_GE(first.size(), expected.size());
    EXPECT_EQ(first.substr(first.size() - expected.size()), expected);
    EXPECT_EQ(first.rfind("[Zephron]", 0), 0u);
    EXPECT_EQ(log.Lines()[1].find("S-SECRET"), std::string::npos);
}
