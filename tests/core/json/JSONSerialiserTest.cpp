// The writer's thread buffers and per-serialisation formatting state.
#include "core/json/JSONSerialiser.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "JSONPrint.h"

namespace {

using Corvane::Core::JSON;
using Corvane::Core::JSONArray;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;

// An array of `count` strings of `length` letters, and its compact text.
JSONValue Strings(size_t count, size_t length, std::string& text) {
    JSONArray array;
    text = "[";
    for (size_t i = 0; i < count; ++i) {
        std::string s(length, static_cast<char>('a' + i % 26));
        text += (i > 0 ? ",\"" : "\"") + s + "\"";
        array.push_back(std::move(s));
    }
    text += "]";
    return JSONValue(std::move(array));
}

TEST(JSONSerialiser, LargeOutputIsCompleteAndTheThreadKeepsItsSmallerBuffer) {
    std::thread([] {
        std::vector<uint8_t>& buffer = JSON::Serialiser::ThreadBuffer();
        EXPECT_EQ(buffer.size(), 65536u);

        // 200 KB grows the buffer, which the thread keeps.
        std::string midText;
        const JSONValue mid = Strings(200, 1000, midText);
        EXPECT_EQ(JSON::Serialise(mid), midText);
        const size_t grown = buffer.size();
        EXPECT_GT(grown, 65536u);
        EXPECT_LT(grown, 524288u);

        // 600 KiB passes 524288 bytes: the text is whole, and the buffer
        // goes back to the earlier one.
        std::string bigText;
        const JSONValue big = Strings(600, 1024, bigText);
        ASSERT_GT(bigText.size(), 524288u);
        EXPECT_EQ(JSON::Serialise(big), bigText);
        const std::vector<uint8_t> bytes = JSON::SerialiseToUtf8(big);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), bigText);
        EXPECT_EQ(buffer.size(), grown);

        // And the next serialisation still writes correctly from it.
        EXPECT_EQ(JSON::Serialise(mid), midText);
    }).join();
}

TEST(JSONSerialiser, LargeTextsOfChangingLengthsAreWhole) {
    // After a large text the next large one starts from a buffer of about
    // that length: longer, shorter and equal ones must all come out whole.
    std::thread([] {
        std::vector<uint8_t>& buffer = JSON::Serialiser::ThreadBuffer();
        const size_t kept = buffer.size();
        for (const size_t kilobytes : {1500u, 1500u, 3200u, 700u, 300u, 2000u}) {
            SCOPED_TRACE(kilobytes);
            std::string text;
            const JSONValue value = Strings(kilobytes, 1023, text);
            const std::vector<uint8_t> bytes = JSON::SerialiseToUtf8(value);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
            EXPECT_EQ(JSON::Serialise(value), text);
            // Formatting writes through the tab padding as well.
            const std::string formatted = JSON::Serialise(value, true);
            EXPECT_EQ(JSON::Deserialise(formatted), value);
            EXPECT_EQ(buffer.size(), kept);
        }
    }).join();
}

TEST(JSONSerialiser, IntegersWriteAsTheirDecimalDigits) {
    // Digits go out in groups of eight: every length, both sides of each
    // power of ten, and the ends of the range.
    std::vector<int64_t> values = {0, 9, 10, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    int64_t power = 1;
    for (int k = 0; k <= 18; ++k) {
        for (const int64_t value : {power - 1, power, power + 1}) {
            values.push_back(value);
            values.push_back(-value);
        }
        if (k < 18) power *= 10;
    }
    std::mt19937_64 random(9);
    for (int i = 0; i < 2000; ++i) values.push_back(static_cast<int64_t>(random() >> (random() % 64)) * (i % 2 ? 1 : -1));
    for (const int64_t value : values) {
        char text[24];
        const char* end = std::to_chars(text, text + sizeof text, value).ptr;
        EXPECT_EQ(JSON::Serialise(JSONValue(value)), std::string(static_cast<const char*>(text), end));
    }
}

JSONValue SampleDocument() {
    JSONArray rows;
    for (int i = 0; i < 20; ++i) {
        JSONObject row;
        row.Set("rank", i + 1);
        row.Set("name", "player " + std::to_string(i));
        row.Set("scores", JSONValue(JSONArray{i * 10, i * 0.5, JSONValue(JSONArray{})}));
        rows.push_back(JSONValue(std::move(row)));
    }
    JSONObject doc;
    doc.Set("board", "World1");
    doc.Set("rows", JSONValue(std::move(rows)));
    return JSONValue(std::move(doc));
}

TEST(JSONSerialiser, ConcurrentFormattedAndCompactWritesStayCorrect) {
    const JSONValue doc = SampleDocument();
    const std::string compact = JSON::Serialise(doc);
    const std::string formatted = JSON::Serialise(doc, true);
    ASSERT_NE(compact, formatted);

    constexpr int kThreads = 8;
    constexpr int kRounds = 300;
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                const bool format = (t + r) % 2 == 0;
                if (JSON::Serialise(doc, format) != (format ? formatted : compact)) ++wrong[static_cast<size_t>(t)];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[static_cast<size_t>(t)], 0) << "thread " << t;
}

}  // namespace
