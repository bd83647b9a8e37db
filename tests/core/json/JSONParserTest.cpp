// Nesting limits of the reader: deep input reads as null, never overflows.
#include "core/json/JSONParser.h"

#include <gtest/gtest.h>

#include <string>

#include "JSONPrint.h"

namespace {

using Corvane::Core::JSON;

std::string NestedArrays(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(static_cast<size_t>(depth), '}');
    return text;
}

TEST(JSONParser, ReadsNestingUpToTheLimit) {
    EXPECT_TRUE(JSON::Deserialise(NestedArrays(JSON::MaxDepth)).IsArray());
    const auto objects = JSON::Deserialise(NestedObjects(JSON::MaxDepth));
    ASSERT_TRUE(objects.IsObject());
    EXPECT_TRUE(objects["a"]["a"]["a"].IsObject());
}

TEST(JSONParser, DeeperInputIsMalformed) {
    struct Case {
        const char* name;
        std::string input;
    };
    const Case cases[] = {
        {"one past the limit", NestedArrays(JSON::MaxDepth + 1)},
        {"10,000 arrays", NestedArrays(10000)},
        {"10,000 objects", NestedObjects(10000)},
        {"10,000 unclosed arrays", std::string(10000, '[')},
        {"deep inside a shallow member", "{\"ok\":1,\"deep\":" + NestedArrays(10000) + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(JSON::Deserialise(c.input).IsNull());
    }
}

TEST(JSONParser, DepthCountsOnlyOpenContainers) {
    // Many siblings at a shallow depth are fine: the count goes back down.
    std::string text = "[";
    for (int i = 0; i < 2000; ++i) text += NestedArrays(10) + ",";
    text += "]";
    const auto value = JSON::Deserialise(text);
    ASSERT_TRUE(value.IsArray());
    EXPECT_EQ(value.AsArray().size(), 2000u);
}

}  // namespace
