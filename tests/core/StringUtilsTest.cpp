/*
 * Checks the pooled string builders, the formatting built on them, hex parsing and the character
 * searches. Pop hands a builder out as a unique_ptr and Push takes it back; the pool outlives a
 * single test, so the tests that drain it give everything back at the end. Scopes and Format are
 * tested together, because a format inside an open scope must not touch the scope's text. The
 * other tests are mostly tables of actual against expected values, and error cases name the exact
 * exception type.
 */
#include "core/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "core/SharedStringBuilderScope.h"

using Corvane::Core::SharedStringBuilderScope;
using Corvane::Core::StringUtils;

namespace {

TEST(StringUtils, PoolHandsBackTheSameBuilderEmpty) {
    auto builder = StringUtils::Pop();
    builder->append("leftover");
    // Taken before the move, which leaves the unique_ptr null. It is compared and not
    // dereferenced.
    const std::string* address = builder.get();
    StringUtils::Push(std::move(builder));
    // A null has to be accepted without entering the pool, since the loop below dereferences each
    // builder it takes.
    StringUtils::Push(nullptr);

    // The pool is first-in first-out; walk it until the builder comes round.
    std::vector<std::unique_ptr<std::string>> taken;
    bool seen = false;
    // The builders stay in taken during the search, so each Pop must yield another one. The limit
    // of 64 ends the loop if the builder does not come back.
    for (int i = 0; i < 64 && !seen; ++i) {
        taken.push_back(StringUtils::Pop());
        EXPECT_TRUE(taken.back()->empty());
        seen = taken.back().get() == address;
    }
    EXPECT_TRUE(seen);
    for (auto& b : taken) StringUtils::Push(std::move(b));
}

TEST(SharedStringBuilderScope, BorrowsLazilyAndNestedScopesDiffer) {
    SharedStringBuilderScope outer;
    // Text can be read before Builder() was ever called, and is then empty.
    EXPECT_EQ(outer.ToString(), "");
    outer.Builder() += "a";
    {
        SharedStringBuilderScope inner;
        inner.Builder() += "b";
        // If both scopes shared one builder, the inner text would read "ab" and the outer one
        // would change with it.
        EXPECT_NE(&inner.Builder(), &outer.Builder());
        EXPECT_EQ(inner.ToString(), "b");
    }
    EXPECT_EQ(outer.ToString(), "a");
    // A format inside an open scope uses a builder of its own.
    EXPECT_EQ(StringUtils::Format("{0}-{1}", 1, "x"), "1-x");
    EXPECT_EQ(outer.ToString(), "a");
    outer.Dispose();
    // A repeated Dispose must be accepted; the destructor still runs after both.
    outer.Dispose();
}

TEST(StringUtils, FormatForms) {
    const Base::FormatArg args[] = {1, 2, 3, 4};
    EXPECT_EQ(StringUtils::Format("{0}", 7), "7");
    EXPECT_EQ(StringUtils::Format("{0}{1}", 'a', 2), "a2");
    EXPECT_EQ(StringUtils::Format("{2}{1}{0}", 1, 2, 3), "321");
    // Four arguments go through the span overload, while the other calls pass one to three
    // directly. "{3}{0}" picks args[3] and args[0], giving "41".
    EXPECT_EQ(StringUtils::Format("{3}{0}", std::span<const Base::FormatArg>(args)), "41");
    // "{{" gives a literal brace, "{0,3}" pads 5 on the left to three characters, and "}}" gives
    // the closing brace.
    EXPECT_EQ(StringUtils::Format("{{{0,3}}}", 5), "{  5}");
}

TEST(StringUtils, FailedFormatReturnsItsBuilder) {
    // A failure between borrowing and returning must not strand the builder:
    // after many failures the pool still hands out recycled builders.
    auto probe = StringUtils::Pop();
    const std::string* address = probe.get();
    StringUtils::Push(std::move(probe));
    for (int i = 0; i < 3; ++i) {
        // "{1}" asks for a second argument where there is one, and "{0" is not closed. Both fail
        // while a format is under way, which is when a builder is on loan.
        EXPECT_THROW(StringUtils::Format("{1}", 1), Base::FormatException);
        EXPECT_THROW(StringUtils::Format("{0", 1), Base::FormatException);
    }
    std::vector<std::unique_ptr<std::string>> taken;
    bool seen = false;
    for (int i = 0; i < 64 && !seen; ++i) {
        taken.push_back(StringUtils::Pop());
        seen = taken.back().get() == address;
    }
    EXPECT_TRUE(seen);
    for (auto& b : taken) StringUtils::Push(std::move(b));
}

TEST(StringUtils, FormatThousandSeperator) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // INT64_MIN has no positive counterpart in 64 bits, so this row breaks any code that simply
    // negates the number first. The float rows are rounded to a whole number before grouping:
    // 1234.6 becomes 1,235 and 0.2 becomes 0.
    const Case cases[] = {
        {StringUtils::FormatThousandSeperator(0), "0"},
        {StringUtils::FormatThousandSeperator(1234567), "1,234,567"},
        {StringUtils::FormatThousandSeperator(-1000), "-1,000"},
        {StringUtils::FormatThousandSeperator(999), "999"},
        {StringUtils::FormatThousandSeperator(INT64_MIN), "-9,223,372,036,854,775,808"},
        {StringUtils::FormatThousandSeperator(1234.4f), "1,234"},
        {StringUtils::FormatThousandSeperator(1234.6f), "1,235"},
        {StringUtils::FormatThousandSeperator(0.2f), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringUtils, HexToByteArray) {
    struct Case {
        const char* hex;
        std::vector<uint8_t> bytes;
    };
    // Two digits make one byte, high digit first and in either case: "0aFF" gives 0x0a = 10 and
    // 0xFF = 255.
    const Case good[] = {{"", {}}, {"0aFF", {10, 255}}, {"00", {0}}, {"7f80", {127, 128}}};
    for (const auto& c : good) EXPECT_EQ(StringUtils::HexToByteArray(c.hex), c.bytes) << c.hex;

    EXPECT_THROW(StringUtils::HexToByteArray("0aF"), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(StringUtils::HexToByteArray("a"), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(StringUtils::HexToByteArray("0g"), Base::FormatException);
    // This text has an odd length and bad digits as well; the bad digit is what gets reported.
    EXPECT_THROW(StringUtils::HexToByteArray("zz1"), Base::FormatException);
    EXPECT_THROW(StringUtils::HexToByteArray(" 1"), Base::FormatException);
}

TEST(StringUtils, SearchHelpers) {
    const char16_t space[] = {u' '};
    const char16_t ab[] = {u'a', u'b'};
    struct Case {
        const char* name;
        int actual;
        int expected;
    };
    // Results are indexes, or -1 when nothing is found. Backward searches go down from the start:
    // in "abcb" from index 2 the match is the b at 1, not the one at 3.
    const Case cases[] = {
        {"IndexNotOf aab a", StringUtils::IndexNotOf(u"aab", u'a'), 2},
        {"LastIndexNotOf abb b", StringUtils::LastIndexNotOf(u"abb", u'b'), 0},
        {"IndexNotOfAny space", StringUtils::IndexNotOfAny(u"  x", space), 2},
        {"LastIndexNotOfAny", StringUtils::LastIndexNotOfAny(u"xab", ab), 0},
        {"only given chars 1", StringUtils::IndexNotOf(u"aaa", u'a'), -1},
        {"only given chars 2", StringUtils::LastIndexNotOf(u"aaa", u'a'), -1},
        {"only given chars 3", StringUtils::IndexNotOfAny(u"abba", ab), -1},
        {"only given chars 4", StringUtils::LastIndexNotOfAny(u"abba", ab), -1},
        {"empty text backward", StringUtils::LastIndexNotOf(u"", u'a'), -1},
        {"start past end forward", StringUtils::IndexNotOf(u"ab", u'a', 2), -1},
        {"start below zero backward", StringUtils::LastIndexNotOf(u"ab", u'a', -1), -1},
        {"with start", StringUtils::IndexNotOf(u"xaxa", u'a', 1), 2},
        {"IndexOf at start", StringUtils::IndexOf(u"abc", 1, [](char16_t c) { return c == u'b'; }), 1},
        {"LastIndexOf", StringUtils::LastIndexOf(u"abcb", 2, [](char16_t c) { return c == u'b'; }), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

    // Which bad start throws depends on the direction. Searching "ab" forward, 2 just finds
    // nothing and -1 throws; searching backward, -1 finds nothing and 2 throws.
    EXPECT_THROW(StringUtils::IndexNotOf(u"ab", u'a', -1), Base::IndexOutOfRangeException);
    EXPECT_THROW(StringUtils::LastIndexNotOf(u"ab", u'a', 2), Base::IndexOutOfRangeException);
}

TEST(StringUtils, FormattingFromSeveralThreads) {
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so the counters need no lock, and they are read after
    // all threads have been joined.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 2000; ++i) {
                if (StringUtils::Format("{0}:{1}", t, i) != std::to_string(t) + ":" + std::to_string(i)) {
                    ++failures[static_cast<size_t>(t)];
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
