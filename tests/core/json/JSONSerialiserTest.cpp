// The writer's thread buffers and per-serialisation formatting state.
#include "core/json/JSONSerialiser.h"

#include <gtest/gtest.h>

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
