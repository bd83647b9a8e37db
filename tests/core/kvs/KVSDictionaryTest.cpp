/*
 * Checks the typed key-value dictionary, above all when it reports itself modified. A chunk owns a
 * root dictionary, and a change anywhere below must reach the chunk's flag, while ToBytes caches
 * the encoded form and clears the flags again. Many tests therefore first bring the data to a
 * clean state, make one call and then look at the flag. Others cover null entries, mismatched
 * kinds, refused dates and a long random run against a std::map.
 */
#include "core/kvs/KVSDictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/kvs/KVSChunk.h"
#include "core/kvs/KVSSerializer.h"
#include "core/kvs/KVSTestSupport.h"

namespace {

using namespace Corvane::Core::KVS;
using namespace Corvane::Core::KVS::Data;

// A chunk that has just been serialised: clean, with cached bytes.
KVSChunk CleanChunk() {
    KVSChunk chunk;
    chunk.Data().SetInt("n", 5);
    chunk.Data().SetFloat("f", 0.0f);
    chunk.Data().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    chunk.Data().SetDecimal("d", *Decimal::Parse("1.0"));
    chunk.Data().SetString("s", std::nullopt);
    // Called for its effect on the flags; without it the sets above would leave the chunk modified
    // and each case below would seem to mark it.
    chunk.ToBytes(false);
    return chunk;
}

// One call on a clean chunk, with the IsModified result it must lead to. The lambdas capture
// nothing, so they convert to the plain function pointer.
struct SetCase {
    const char* name;
    void (*set)(KVSDictionary&);
    bool marks;
};

TEST(KVSDictionary, SetMarksOnlyRealChanges) {
    const SetCase cases[] = {
        {"same int", [](KVSDictionary& d) { d.SetInt("n", 5); }, false},
        {"other int", [](KVSDictionary& d) { d.SetInt("n", 6); }, true},
        {"-0.0 over 0.0", [](KVSDictionary& d) { d.SetFloat("f", -0.0f); }, false},
        {"NaN over NaN", [](KVSDictionary& d) { d.SetFloat("nan", std::nanf("")); }, false},
        {"number over NaN", [](KVSDictionary& d) { d.SetFloat("nan", 1.0f); }, true},
        {"1.00 over 1.0", [](KVSDictionary& d) { d.SetDecimal("d", *Decimal::Parse("1.00")); }, false},
        {"1.01 over 1.0", [](KVSDictionary& d) { d.SetDecimal("d", *Decimal::Parse("1.01")); }, true},
        {"null over null", [](KVSDictionary& d) { d.SetString("s", std::nullopt); }, false},
        {"empty over null", [](KVSDictionary& d) { d.SetString("s", std::string()); }, true},
        {"new key", [](KVSDictionary& d) { d.SetBool("b", false); }, true},
        {"remove missing", [](KVSDictionary& d) { d.RemoveKey("missing"); }, false},
        {"remove present", [](KVSDictionary& d) { d.RemoveKey("n"); }, true},
        {"get missing dictionary", [](KVSDictionary& d) { d.GetDictionary("x"); }, false},
        {"create missing dictionary", [](KVSDictionary& d) { d.GetDictionary("x", true); }, true},
        {"clear", [](KVSDictionary& d) { d.Clear(); }, true},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh chunk, since a set would otherwise leave its value and flag to
        // the next one.
        KVSChunk chunk = CleanChunk();
        ASSERT_FALSE(chunk.IsModified()) << c.name;
        c.set(chunk.Data());
        EXPECT_EQ(chunk.IsModified(), c.marks) << c.name;
    }
}

TEST(KVSDictionary, ClearOnEmptyLeavesFlagsAlone) {
    KVSDictionary dictionary;
    dictionary.Clear();
    EXPECT_FALSE(dictionary.IsModified());
}

TEST(KVSDictionary, DecimalUpdateKeepsTheOldScale) {
    KVSDictionary dictionary;
    dictionary.SetDecimal("d", *Decimal::Parse("1.0"));
    dictionary.SetDecimal("d", *Decimal::Parse("1.00"));
    // 1.00 equals 1.0 in value, so the second set counts as no change and the first text form
    // stays.
    EXPECT_EQ(dictionary.GetDecimal("d", Decimal()).ToString(), "1.0");
}

TEST(KVSDictionary, NullStringIsStoredAndReturnedOverTheDefault) {
    KVSDictionary dictionary;
    dictionary.SetString("s", std::nullopt);
    EXPECT_TRUE(dictionary.IsModified());
    EXPECT_TRUE(dictionary.ContainsKey("s"));
    // A stored null is a value of its own; the default applies only when the key is absent, as the
    // next line shows.
    EXPECT_EQ(dictionary.GetString("s", std::string("default")), std::nullopt);
    EXPECT_EQ(dictionary.GetString("absent", std::string("default")), std::string("default"));
}

TEST(KVSDictionary, NonUtcDateTimeIsRefusedButANewKeyIsStored) {
    KVSTest::LogCapture log;
    KVSDictionary dictionary;
    dictionary.SetDateTime("t", DateTime(DateTime::UnixEpochTicks, DateTimeKind::Local));
    EXPECT_TRUE(log.Contains("KVS Requires you to use UTC format DateTimes!"));
    EXPECT_TRUE(dictionary.ContainsKey("t"));
    // The refused date leaves a new key holding zero ticks. Getting 0 and not the default 42 shows
    // that the entry really exists.
    EXPECT_EQ(dictionary.GetDateTime("t", DateTime(42, DateTimeKind::Utc)).Ticks(), 0);

    dictionary.SetDateTime("t", DateTime(1234, DateTimeKind::Utc));
    // Cleared so that the flag afterwards speaks only for the refused set, which must keep the
    // 1234 already stored.
    dictionary.SetIsModified(false);
    dictionary.SetDateTime("t", DateTime(99, DateTimeKind::Unspecified));
    EXPECT_FALSE(dictionary.IsModified());
    EXPECT_EQ(dictionary.GetDateTime("t").Ticks(), 1234);
}

TEST(KVSDictionary, KindMismatchRaisesWithFullTypeNames) {
    KVSDictionary dictionary;
    dictionary.SetString("k", std::string("text"));
    dictionary.SetIsModified(false);
    try {
        dictionary.GetInt("k");
        FAIL() << "no exception";
    } catch (const KVSTypeException& e) {
        EXPECT_STREQ(e.what(),
                     "KVS expected type Corvane.Core.KVS.Data.KVSValueInt but found type "
                     "Corvane.Core.KVS.Data.KVSValueString!");
    }
    // Neither a typed set nor the create argument of GetList may replace an entry of another kind;
    // both throw before they change the value or the flag.
    EXPECT_THROW(dictionary.SetInt("k", 1), KVSTypeException);
    EXPECT_THROW(dictionary.GetList("k", true), KVSTypeException);
    EXPECT_FALSE(dictionary.IsModified());
    EXPECT_EQ(dictionary.GetString("k"), std::string("text"));
}

TEST(KVSDictionary, NestedChangesMarkTheChunkAtAnyDepth) {
    KVSChunk chunk;
    auto outer = chunk.Data().GetDictionary("a", true);
    auto inner = outer->GetDictionary("b", true);
    auto list = inner->GetList("c", true);
    // Encoding has to clear the flags through the whole tree, not just at the root, hence the
    // check on the innermost list.
    chunk.ToBytes(false);
    ASSERT_FALSE(chunk.IsModified());
    ASSERT_FALSE(list->IsModified());

    inner->SetInt("deep", 1);
    EXPECT_TRUE(chunk.IsModified());
    chunk.ToBytes(false);
    EXPECT_FALSE(inner->IsModified());

    // Raising the flag by hand travels up the same way as a real change: from the list through "b"
    // and "a" to the chunk.
    list->SetIsModified(true);
    EXPECT_TRUE(chunk.IsModified());
}

TEST(KVSDictionary, NestedChangesAfterALoadMarkTheChunk) {
    KVSChunk source;
    source.Data().GetDictionary("a", true)->GetDictionary("b", true)->SetInt("deep", 1);
    source.Data().GetList("c", true);
    source.Data().SetInt("flat", 2);

    KVSChunk chunk;
    // Loading builds the nested containers by another path than GetDictionary with create, so
    // their links to the chunk need a test of their own.
    chunk.Load(source.ToBytes(false));
    ASSERT_FALSE(chunk.IsModified());
    const std::vector<uint8_t> loaded = chunk.ToBytes(false);

    chunk.Data().GetDictionary("a")->GetDictionary("b")->SetInt("deep", 3);
    EXPECT_TRUE(chunk.IsModified());
    // Different bytes prove that the chunk encoded itself again and did not hand out its cached
    // form.
    EXPECT_NE(chunk.ToBytes(false), loaded);
    EXPECT_FALSE(chunk.Data().GetDictionary("a")->GetDictionary("b")->IsModified());

    chunk.Data().GetList("c")->SetIsModified(true);
    EXPECT_TRUE(chunk.IsModified());
}

TEST(KVSDictionary, ManyKeysFollowAPlainMapThroughSetsRemovesAndReloads) {
    // Random sets, removes and reloads over keys with long shared prefixes,
    // checked against a std::map after every step.
    std::mt19937 random(23);
    std::map<std::string, int32_t> expected;
    auto dictionary = std::make_shared<KVSDictionary>();
    // An ASSERT inside a lambda leaves only the lambda, so the loop has to ask HasFatalFailure to
    // stop the test. The dictionary is captured by reference and stays the current one after a
    // reload replaces it.
    const auto checkAll = [&](int step) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : expected) keys.push_back(key);
        ASSERT_EQ(dictionary->Keys(), keys) << "step " << step;
        for (const auto& [key, value] : expected) ASSERT_EQ(dictionary->GetInt(key, -1), value) << key;
    };
    for (int step = 0; step < 4000; ++step) {
        const std::string key = "player_profile_entry_" + std::to_string(random() % 600);
        const int32_t value = static_cast<int32_t>(random() % 1000);
        // Of eight equally likely choices one removes, one may reload and six set. The reload also
        // needs a step divisible by ten, which makes about 50 reloads in 4000 steps.
        switch (random() % 8) {
            case 0:
                dictionary->RemoveKey(key);
                expected.erase(key);
                break;
            case 1:
                if (step % 10 == 0) {
                    dictionary = KVSSerializer::Instance().Deserialize(KVSSerializer::Instance().Serialize(*dictionary));
                }
                break;
            default:
                dictionary->SetInt(key, value);
                expected[key] = value;
        }
        const auto held = expected.find(key);
        // Checks the key just touched on each step; the full comparison is left to each hundredth
        // step and the end.
        ASSERT_EQ(dictionary->ContainsKey(key), held != expected.end()) << "step " << step;
        if (held != expected.end()) {
            ASSERT_EQ(dictionary->GetInt(key, -1), held->second) << "step " << step;
        }
        if (step % 100 == 0) checkAll(step);
        if (::testing::Test::HasFatalFailure()) return;
    }
    checkAll(-1);
    // Written in key order, as a dictionary filled in that order is.
    KVSDictionary inOrder;
    for (const auto& [key, value] : expected) inOrder.SetInt(key, value);
    // Equal bytes show that the history of sets, removes and reloads leaves no trace in the
    // encoded form.
    EXPECT_EQ(KVSSerializer::SerializeBody(*dictionary), KVSSerializer::SerializeBody(inOrder));
}

TEST(KVSDictionary, SetObjectReplacesAnyKind) {
    KVSDictionary dictionary;
    dictionary.SetInt("k", 1);
    // Where SetInt throws on an entry of another kind, SetDictionary and SetList replace it.
    auto stored = dictionary.SetDictionary("k", std::make_shared<KVSDictionary>());
    EXPECT_EQ(dictionary.GetDictionary("k"), stored);
    dictionary.SetList("k", nullptr);
    // A null entry reads as absent and is overwritten by a set.
    EXPECT_TRUE(dictionary.ContainsKey("k"));
    // ContainsKey is true for the null entry, yet the typed get falls back to its default and the
    // next set meets no kind mismatch.
    EXPECT_EQ(dictionary.GetInt("k", 7), 7);
    dictionary.SetInt("k", 3);
    EXPECT_EQ(dictionary.GetInt("k"), 3);
}

}  // namespace
