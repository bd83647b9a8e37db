/*
 * Loads well-formed fixture files through Resources and checks the values, the sharing and the
 * lifetime of what comes back. A loaded asset is kept in a cache under its normalised path, so
 * repeated loads and references from other files lead to the same object. The cache lets go of an
 * asset once nothing outside it holds a reference. The expected values are those written in the
 * fixture files, so the two must be changed together.
 */
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/runtime/Debug.h"

namespace ContentTest {
namespace {

using Engine::Resources;

using ResourcesTest = FixtureContent;

// One asset exercises every field kind of Tuning, so a failure here usually points to a single
// kind of reader.
TEST_F(ResourcesTest, ReadsEveryKindOfField) {
    Engine::ScopedLogCapture log;
    auto t = Resources::Load<Tuning>("Good/Tuning");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Tuning");
    EXPECT_EQ(t->resourcePath(), "Good/Tuning");
    EXPECT_EQ(t->m_int, -42);
    EXPECT_EQ(t->m_small, 100);
    EXPECT_FLOAT_EQ(t->m_speed, 2.5f);
    EXPECT_TRUE(t->m_flag);
    EXPECT_EQ(t->m_name, "fast");
    EXPECT_EQ(t->m_fruit, Fruit::Plum);
    EXPECT_EQ(t->m_fruitByNumber, Fruit::Pear);
    EXPECT_EQ(t->m_list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(t->m_names, (std::map<Fruit, std::string>{{Fruit::Apple, "red"}, {Fruit::Plum, "purple"}}));
    EXPECT_EQ(t->m_record.m_count, 7);
    EXPECT_EQ(t->m_record.m_label, "seven");
    ASSERT_EQ(t->m_records.size(), 2u);
    EXPECT_EQ(t->m_records[1].m_label, "two");

    ASSERT_EQ(t->m_shapes.size(), 3u);
    auto circle = std::dynamic_pointer_cast<Circle>(t->m_shapes[0]);
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->m_size, 1.5f);  // base field
    EXPECT_FLOAT_EQ(circle->m_radius, 4.0f);
    // The second entry is a plain Shape, so the cast gives null while its size is still read. The
    // third is an explicit null, which keeps its place in the list instead of being dropped.
    EXPECT_EQ(std::dynamic_pointer_cast<Circle>(t->m_shapes[1]), nullptr);
    EXPECT_FLOAT_EQ(t->m_shapes[1]->m_size, 3.0f);
    EXPECT_EQ(t->m_shapes[2], nullptr);

    // Both references name one cached asset.
    ASSERT_NE(t->m_other, nullptr);
    EXPECT_EQ(t->m_other->m_name, "other");
    // Compares pointers, not contents: the two fields have different static types but must share
    // one object, and so must a direct load of the same path.
    EXPECT_EQ(t->m_any, t->m_other);
    EXPECT_EQ(Resources::Load<Tuning>("Good/Other"), t->m_other);

    // The unknown member is a warning, not a failure.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    // The exact count matters, since a second warning would mean that a member registered for
    // Tuning was not recognised.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_NE(log.Text().find("Content 'Good/Tuning': unknown member 'm_unknownThing' of TestTuning is ignored"),
              std::string::npos)
        << log.Text();
}

// A mismatched request answers null without spoiling the entry: the same path still loads as its
// own type and as the base class.
TEST_F(ResourcesTest, AssetOfAnotherTypeCountsAsAbsent) {
    EXPECT_EQ(Resources::Load<OtherAsset>("Good/Other"), nullptr);
    EXPECT_NE(Resources::Load<Tuning>("Good/Other"), nullptr);
    EXPECT_NE(Resources::Load<Engine::DataAsset>("Good/Other"), nullptr);
}

TEST_F(ResourcesTest, LoadsAreCachedAndPathsNormalised) {
    auto a = Resources::Load<Tuning>("Good/Other");
    EXPECT_EQ(Resources::Load<Tuning>("./Good//Other"), a);
}

// The comparison includes the final newline, so trimming or converting line endings would fail it.
// The name comes from the last part of the path, without the extension.
TEST_F(ResourcesTest, TextAssetsKeepTheFileUnchanged) {
    auto hello = Resources::Load<Engine::TextAsset>("Texts/Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->text(), "Hello, content.\nSecond line.\n");
    EXPECT_EQ(hello->name(), "Hello");
    // A JSON file read as text is not interpreted, "$type" or not.
    auto table = Resources::Load<Engine::TextAsset>("Texts/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->text().find("\"hello\": \"Hallo\""), std::string::npos);
}

TEST_F(ResourcesTest, UnloadReleasesOnlyWhatNothingHolds) {
    auto tuning = Resources::Load<Tuning>("Good/Tuning");
    ASSERT_NE(tuning, nullptr);
    // A weak pointer watches the asset without keeping it alive, so the later check sees its real
    // lifetime.
    std::weak_ptr<Tuning> other = tuning->m_other;
    // Everything is held (Other through Tuning's reference).
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);
    EXPECT_TRUE(Resources::IsCached("Good/Other"));

    // Letting go of Tuning frees it and then Other, held only by Tuning.
    tuning.reset();
    // Other becomes free only after Tuning has been destroyed, so a single pass over the cache
    // could miss it. The count of 2 shows that one call follows the chain to its end.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
    EXPECT_FALSE(Resources::IsCached("Good/Tuning"));
    EXPECT_TRUE(other.expired());

    // A later load reads the file again.
    EXPECT_NE(Resources::Load<Tuning>("Good/Tuning"), nullptr);
}

}  // namespace
}  // namespace ContentTest
