/*
 * Exercises the JSON object container and the JSON value type through their public calls. The
 * object tests fill an object, then compare its name order, its equality with another object and
 * its lookups, so that a fault in one view shows up against the others. The value test builds one
 * document and reads it through the throwing As calls, the defaulting Get calls and the index
 * operators, which yield null where nothing is found.
 */
#include "core/json/JSONValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "JSONPrint.h"

namespace {

using Corvane::Core::JSONArray;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONType;
using Corvane::Core::JSONValue;

std::string Names(const JSONObject& object) {
    std::string names;
    for (const auto& [name, value] : object) names += name + ",";
    return names;
}

TEST(JSONObject, KeepsInsertionOrderAndFindsMembersOfLargeObjects) {
    // Large enough to use the hashed lookup.
    JSONObject object;
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        // Names run down while values run up: i = 0 stores k99 = 0 and i = 99 stores k0 = 99. An
        // object that sorted its names would fail the comparison below.
        object.Set("k" + std::to_string(99 - i), i);
        expected += "k" + std::to_string(99 - i) + ",";
    }
    EXPECT_EQ(Names(object), expected);
    for (int i = 0; i < 100; ++i) {
        const JSONValue* found = object.Find("k" + std::to_string(99 - i));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->AsInteger(), i);
    }
    EXPECT_EQ(object.Find("missing"), nullptr);

    // Replacing keeps the position; removing keeps the others' order.
    object.Set("k50", "again");
    EXPECT_EQ(Names(object), expected);
    // k50 was set when i was 49, so index 49 is its original place.
    EXPECT_EQ(object.At(49).second, JSONValue("again"));
    EXPECT_TRUE(object.Remove("k99"));
    EXPECT_FALSE(object.Remove("k99"));
    EXPECT_EQ(object.Size(), 99u);
    EXPECT_EQ(Names(object), expected.substr(4));
    // Removing the first member moved the later ones down a place, so lookup has to follow the
    // shift: k0 now sits at index 98.
    EXPECT_EQ(object.Find("k0")->AsInteger(), 99);

    // A copy looks members up on its own.
    const JSONObject copy = object;
    EXPECT_EQ(copy.Find("k1")->AsInteger(), 98);
    EXPECT_EQ(copy, object);
}

TEST(JSONObject, BuiltFromMembersAsIfSetOneByOne) {
    // Each case against the same members Set in order: a repeated name
    // keeps its first position and takes the later value, small or large.
    struct Case {
        const char* name;
        std::vector<std::string> names;
    };
    std::vector<std::string> many;
    // Forty entries over 25 names: k0 to k14 come twice and end with values 25 to 39, k15 to k24
    // come once and keep 15 to 24.
    for (int i = 0; i < 40; ++i) many.push_back("k" + std::to_string(i % 25));
    const Case cases[] = {
        {"no members", {}},
        {"distinct names", {"a", "b", "c"}},
        {"a repeat among few", {"a", "b", "a", "c", "b"}},
        {"names alike but for one letter", {"rank", "name", "rang", "rank"}},
        {"the empty name twice", {"", "x", ""}},
        {"repeats past the hashed size", many},
    };
    for (const Case& c : cases) {
        std::vector<JSONObject::Member> members;
        JSONObject expected;
        for (size_t i = 0; i < c.names.size(); ++i) {
            // The position serves as the value and so tells which duplicate won: a, b, a, c, b
            // must give a = 2, b = 4, c = 3 in that order.
            members.emplace_back(c.names[i], static_cast<int64_t>(i));
            expected.Set(c.names[i], static_cast<int64_t>(i));
        }
        const JSONObject built(std::move(members));
        EXPECT_EQ(built, expected) << c.name;
        EXPECT_EQ(Names(built), Names(expected)) << c.name;
        for (const auto& [name, value] : expected) {
            const JSONValue* found = built.Find(name);
            ASSERT_NE(found, nullptr) << c.name << ": " << name;
            EXPECT_EQ(*found, value) << c.name << ": " << name;
        }
    }
}

TEST(JSONValue, TypedAccess) {
    JSONObject object;
    object.Set("n", 7);
    object.Set("d", 2.5);
    object.Set("list", JSONValue(JSONArray{true, "x"}));
    const JSONValue doc(std::move(object));

    EXPECT_EQ(doc["n"].AsInteger(), 7);
    // An integer may be read as a double, but a double is not read as an integer, as the throw for
    // "d" below shows.
    EXPECT_EQ(doc["n"].AsDouble(), 7.0);
    EXPECT_EQ(doc["d"].AsDouble(), 2.5);
    EXPECT_TRUE(doc["list"][0].AsBool());
    EXPECT_EQ(doc["list"][1].AsString(), "x");
    // Missing members and elements, and lookups on the wrong type, are null.
    EXPECT_TRUE(doc["missing"]["deeper"][3].IsNull());
    EXPECT_TRUE(doc["list"][2].IsNull());
    EXPECT_TRUE(doc["n"]["x"].IsNull());

    EXPECT_THROW(doc["d"].AsInteger(), Base::InvalidCastException);
    EXPECT_THROW(doc["n"].AsString(), Base::InvalidCastException);
    EXPECT_EQ(doc["d"].GetInteger(-1), -1);
    EXPECT_EQ(doc["missing"].GetString("none"), "none");

    EXPECT_EQ(JSONValue(char32_t{0xE9}).AsString(), "\xC3\xA9");
    EXPECT_EQ(JSONValue(uint8_t{200}).Type(), JSONType::Integer);
    // Equality includes the stored type, so equal numbers held as integer and as double differ.
    EXPECT_NE(JSONValue(1), JSONValue(1.0));
}

}  // namespace
