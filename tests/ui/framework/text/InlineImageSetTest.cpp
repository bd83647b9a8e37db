/*
 * Checks the lookup and scaling of inline images in text, first in one set and then in a group
 * that merges several. A group combines authored sets with sets added at run time and rebuilds its
 * merged entries when a bound set reports a change. Editing a set's list directly has no effect on
 * lookups until its dictionary is rebuilt, and that rebuild also notifies the group.
 */
#include "ui/framework/text/InlineImageSetGroup.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace Corvane::UI {
namespace {

using Info = AInlineImageSet::InlineImageInfo;

// There is no texture behind these sprites. They serve by identity and size, and the differing
// sizes help to tell them apart.
std::shared_ptr<Engine::Sprite> SpriteOf(float width, float height) {
    return Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, width, height));
}

Info Entry(std::string key, std::shared_ptr<Engine::Sprite> sprite = nullptr) {
    Info info;
    info.Key = std::move(key);
    info.Image = std::move(sprite);
    return info;
}

std::shared_ptr<InlineImageSet> SetOf(std::vector<Info> entries) {
    auto set = std::make_shared<InlineImageSet>();
    set->m_InlineImageList = std::move(entries);
    return set;
}

TEST(InlineImageSet, FirstEntryOfAKeyWinsAndAnEmptyKeyIsReachedByIndexOnly) {
    auto a = SpriteOf(8, 8), b = SpriteOf(16, 16), c = SpriteOf(4, 4);
    auto set = SetOf({Entry("Timer", a), Entry("", c), Entry("Timer", b)});
    ASSERT_NE(set->GetByKey("Timer"), nullptr);
    EXPECT_EQ(set->GetByKey("Timer")->Image, a);
    EXPECT_EQ(set->GetByKey("Timer")->Index, 0);
    // The duplicate is hidden from the key lookup but keeps its place in the list, so positions
    // and indices still agree.
    EXPECT_EQ(set->Item(2)->Index, 2);
    EXPECT_EQ(set->GetByKey(""), nullptr);
    const Info* blank = set->Item(1);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(set->Item(blank->Index)->Image, c);
    // The index one past the end gives null, so callers can probe without checking the count.
    EXPECT_EQ(set->Item(3), nullptr);
}

TEST(InlineImageSet, SpriteWidthAndMeshScaleWithTheGlyphHeight) {
    Info info = Entry("Timer", SpriteOf(32, 16));
    info.MatchingGlyphHeight = 10;
    info.AdvanceOffset = 2;
    // The scale is 20 / 10 = 2 and applies to the offset as well: 32 * 2 + 2 * 2 = 68.
    EXPECT_FLOAT_EQ(info.GetSpriteWidth(20), 68.0f);

    // A tightly packed sprite keeps only its visible 20x10 part, 4 right and
    // 3 up inside its 32x16 box, at (100, 50) of a 256x128 atlas.
    auto atlas = std::make_shared<Engine::Texture2D>(256, 128);
    auto packed = Engine::Sprite::Create(atlas, Engine::Rect(0, 0, 32, 16));
    packed->SetPacking(Engine::SpritePackingMode::Tight, Engine::Rect(100, 50, 20, 10), {4, 3});
    info.Image = packed;
    info.InheritColour = true;
    AInlineImageSet::SpriteMeshInfo mesh;
    const Engine::Vector2 full = info.GetSpriteMeshInfo(20, mesh);
    // The returned size is the full box, 32 by 16 doubled. The mesh covers just the visible part:
    // offset (4, 3) becomes (8, 6) and size 20 by 10 becomes 40 by 20.
    EXPECT_EQ(full, Engine::Vector2(64, 32));
    EXPECT_EQ(mesh.Offset, Engine::Vector2(8, 6));
    EXPECT_EQ(mesh.Size, Engine::Vector2(40, 20));
    EXPECT_FLOAT_EQ(mesh.UV.x, 100.0f / 256);
    // `UV` holds two corners, so w is the top edge, (50 + 10) / 128.
    EXPECT_FLOAT_EQ(mesh.UV.w, 60.0f / 128);
    EXPECT_TRUE(mesh.InheritColour);
    EXPECT_FLOAT_EQ(info.GetSpriteWidth(20), 68.0f);  // the full box, not the stored part
}

TEST(InlineImageSetGroup, RunTimeSetsWinTheLastAddedFirstAndRemovalRestoresTheAuthoredEntry) {
    auto authoredSprite = SpriteOf(1, 1), firstSprite = SpriteOf(2, 2), secondSprite = SpriteOf(3, 3);
    // "Extra" pushes the authored "A" to index 1, while the run-time sets hold theirs at 0. The
    // index thus shows which set an entry came from.
    auto authored = SetOf({Entry("Extra", SpriteOf(5, 5)), Entry("A", authoredSprite)});
    auto first = SetOf({Entry("A", firstSprite)});
    auto second = SetOf({Entry("A", secondSprite)});
    InlineImageSetGroup group;
    group.m_inlineImageSets = {authored};
    // Binds the group to its authored sets. The counter is attached afterwards, so this call is
    // not counted.
    group.RebindInlineImageSetChangedEvent();
    int changes = 0;
    group.OnImageSetChanged().Add([&] { ++changes; });

    EXPECT_EQ(group.GetByKey("A")->Image, authoredSprite);
    EXPECT_EQ(group.GetByKey("A")->Index, 1);
    group.AddRealtimeInlineImageSet(first);
    EXPECT_EQ(group.GetByKey("A")->Image, firstSprite);
    group.AddRealtimeInlineImageSet(second);
    EXPECT_EQ(group.GetByKey("A")->Image, secondSprite);
    EXPECT_EQ(group.GetByKey("A")->Index, 0);
    // Two keys, "Extra" and "A": overriding an entry replaces it in the merged list and adds none.
    EXPECT_EQ(group.Count(), 2);
    const Info* copyBefore = group.Item(0);

    group.RemoveRealtimeInlineImageSet(second);
    group.RemoveRealtimeInlineImageSet(first);
    ASSERT_NE(group.GetByKey("A"), nullptr);
    EXPECT_EQ(group.GetByKey("A")->Image, authoredSprite);
    EXPECT_EQ(group.GetByKey("A")->Index, 1);
    EXPECT_EQ(group.Item(0), copyBefore);  // copies are reused in place
    // Two additions and two removals, each reported once.
    EXPECT_EQ(changes, 4);

    // An authored member's change rebuilds the group.
    authored->m_InlineImageList.push_back(Entry("B"));
    authored->RebuildDictionary(true);
    EXPECT_NE(group.GetByKey("B"), nullptr);
    EXPECT_EQ(changes, 5);
}

// Rebinding subscribes to the authored sets, and this group has none, so the run-time set's later
// change goes unheard. Its "A" stays from the earlier merge, while "B" was added after it and is
// not found.
TEST(InlineImageSetGroup, RebindingDropsTheRunTimeSetsBindingButKeepsThemMerged) {
    auto runtime = SetOf({Entry("A")});
    InlineImageSetGroup group;
    group.AddRealtimeInlineImageSet(runtime);
    group.RebindInlineImageSetChangedEvent();
    int changes = 0;
    group.OnImageSetChanged().Add([&] { ++changes; });
    runtime->m_InlineImageList.push_back(Entry("B"));
    runtime->RebuildDictionary(true);
    EXPECT_EQ(changes, 0);
    EXPECT_NE(group.GetByKey("A"), nullptr);
    EXPECT_EQ(group.GetByKey("B"), nullptr);
}

}  // namespace
}  // namespace Corvane::UI
