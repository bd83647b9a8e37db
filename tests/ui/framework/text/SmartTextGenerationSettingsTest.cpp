/*
 * Checks when two settings count as equal, which decides whether a generator may keep an earlier
 * layout, and how SimpleDynamicArray grows and keeps its slots. The settings tests copy one value,
 * change the copy and compare. Pivot and box size allow a tiny difference, while the other fields
 * have to match exactly. The array test is one sequence in which each step relies on the contents
 * left by the step before.
 */
#include "ui/framework/text/SmartTextGenerationSettings.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/framework/text/SimpleDynamicArray.h"

namespace Corvane::UI {
namespace {

TEST(SmartTextGenerationSettings, PivotAndBoxWithinToleranceAreEqual) {
    SmartTextGenerationSettings a;
    a.pivot = {0.5f, 0.5f};
    a.generationExtents = {200, 100};
    SmartTextGenerationSettings b = a;
    b.pivot.x += 5e-6f;
    // Near 100 the steps between floats are about 7.6e-6, so this addition moves the height up by
    // one such step, still within the tolerance.
    b.generationExtents.y += 5e-6f;
    EXPECT_TRUE(a.Equals(b));
    // Assigned rather than added, so the earlier nudge is gone and the pivots differ by 2e-5,
    // which is past the tolerance.
    b.pivot.x = 0.5f + 2e-5f;
    EXPECT_FALSE(a.Equals(b));
}

TEST(SmartTextGenerationSettings, EveryOtherFieldMustMatchExactly) {
    using Change = std::function<void(SmartTextGenerationSettings&)>;
    // Each change must assign something other than the default, or the copy stays equal to base
    // and the expectation fails.
    const Change changes[] = {
        [](auto& s) { s.font = Engine::Font::CreateDynamicFont("other", {}); },
        [](auto& s) { s.generationExtents.x += 0.01f; },
        [](auto& s) { s.horizontalOverflow = SmartTextGenerationSettings::Clip; },
        [](auto& s) { s.verticalOverflow = 1; },
        [](auto& s) { s.updateBounds = true; },
        [](auto& s) { s.resizeTextMaxSize += 1; },
        [](auto& s) { s.resizeTextForBestFit = true; },
        [](auto& s) { s.resizeTextMinSize += 1; },
        [](auto& s) { s.textAnchor = 4; },
        [](auto& s) { s.fontStyle = 1; },
        [](auto& s) { s.scaleFactor = 1; },
        [](auto& s) { s.richText = false; },
        [](auto& s) { s.lineSpacing = 1.0001f; },
        [](auto& s) { s.characterSpacing = 0.1f; },
        [](auto& s) { s.fontSize += 1; },
        [](auto& s) { s.color.a = 254; },
        [](auto& s) { s.alignByGeometry = true; },
        [](auto& s) { s.bidiMode = Localisation::BidiMode::RightToLeft; },
        [](auto& s) { s.unruntWordFit = true; },
        [](auto& s) { s.unruntRatio = 0.25f; },
        [](auto& s) { s.cacheForInputField = true; },
    };
    const SmartTextGenerationSettings base;
    int index = 0;
    for (const Change& change : changes) {
        SmartTextGenerationSettings other = base;
        change(other);
        EXPECT_FALSE(base.Equals(other)) << "change " << index;
        ++index;
    }
}

TEST(SimpleDynamicArray, GrowsToPowersOfTwoAndKeepsItsElements) {
    SimpleDynamicArray<int> array(4);
    for (int i = 0; i < 5; ++i) array.Add(i);
    EXPECT_EQ(array.Capacity(), SimpleDynamicArray<int>::DEFAULT_CAPACITY);
    array.EnsureCapacity(129);
    EXPECT_EQ(array.Capacity(), 256);
    ASSERT_EQ(array.Length(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(array[i], i);
    // Clearing keeps the storage; a resize shows the old slots again.
    array.Clear();
    // Length goes from 0 back to 3 without writing anything, so slot 2 still holds the 2 added
    // before Clear.
    array.Resize(3);
    EXPECT_EQ(array[2], 2);
    SimpleDynamicArray<int> other;
    other.AddRange(array, 1, 2);
    ASSERT_EQ(other.Length(), 2);
    EXPECT_EQ(other[0], 1);
}

}  // namespace
}  // namespace Corvane::UI
