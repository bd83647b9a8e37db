// The digit-mesh counter on real renderers under the simulated clock: which
// digits and separators show, the glyph offsets each digit lands on, the
// roll through the strip's wrap, the unchanged-value guard and the holder's
// pulse.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "ui/menus/widgets/PointCounterAnimation.h"
#include "ui/menus/widgets/PointCounterMesh.h"

namespace {

using Vitrel::UI::PointCounterAnimation;
using Vitrel::UI::PointCounterMesh;
using Vitrel::UI::PointerTilingDirection;

constexpr float kSpacing = 0.894f;
constexpr const char* kOffset = "ScrollingTexture_VertAlpha_1_offset_v";

class PointCounterMeshTest : public ::testing::Test {
protected:
    // A counter of `digits` elements and `separators` separators, built
    // inactive so its authored fields are in place before it wakes.
    PointCounterMesh* MakeCounter(int digits, int separators, bool withHolder = false) {
        holder = Engine::GameObject::Create("Counter");
        holder->SetActive(false);
        counter = holder->AddComponent<PointCounterMesh>();
        counter->m_letterMaterial =
            std::make_shared<Engine::Material>(Engine::Shader::Find(Engine::BuiltinShaders::kUnlitTexture));
        for (int i = 0; i < digits; ++i) {
            Engine::GameObject* digit = Engine::GameObject::Create("Digit", holder->transform());
            counter->m_letterImages.push_back(digit->AddComponent<Engine::MeshRenderer>());
        }
        for (int k = 0; k < separators; ++k) {
            Engine::GameObject* comma = Engine::GameObject::Create("Comma", holder->transform());
            comma->AddComponent<Engine::MeshRenderer>();
            counter->m_letterCommas.push_back(comma->transform());
        }
        if (withHolder) {
            pulse = holder->AddComponent<PointCounterAnimation>();
            counter->m_holderAnimation = pulse;
        }
        holder->SetActive(true);
        return counter;
    }
    bool DigitShown(int i) const { return counter->m_letterImages[i]->gameObject()->activeSelf(); }
    bool CommaShown(int k) const { return counter->m_letterCommas[k]->gameObject()->activeSelf(); }
    float DigitOffset(int i) const { return counter->OffsetOf(*counter->m_letterImages[i]); }
    // Frames of 1/50 s; a roll lasts 0.1 s.
    void Frames(int n) { app.RunFrames(n, 0.02); }

    Engine::Application app;
    Engine::GameObject* holder = nullptr;
    PointCounterMesh* counter = nullptr;
    PointCounterAnimation* pulse = nullptr;
};

TEST_F(PointCounterMeshTest, DigitsAndSeparatorsShownByValue) {
    struct Case {
        int64_t value;
        int digitsShown;
        int separatorsShown;
    };
    // Five digit elements: a value with more digits shows its lowest five.
    for (const Case& c : {Case{0, 1, 0}, Case{7, 1, 0}, Case{999, 3, 0}, Case{1000, 4, 1}, Case{12345, 5, 1},
                          Case{1234567, 5, 2}}) {
        SCOPED_TRACE(c.value);
        MakeCounter(5, 2);
        counter->Set(c.value);
        EXPECT_EQ(counter->AmountOfDigitsActive(), c.digitsShown);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(DigitShown(i), i < c.digitsShown) << i;
        for (int k = 0; k < 2; ++k) EXPECT_EQ(CommaShown(k), k < c.separatorsShown) << k;
        Engine::Object::DestroyImmediate(holder);
    }
}

TEST_F(PointCounterMeshTest, ImmediateSetPutsEachDigitOnItsGlyphAndTheLowestDigitsWhenTooLong) {
    MakeCounter(3, 1);
    counter->Set(4071);  // four digits on three elements: 0, 7, 1 shown
    // Digit 1 sits at strip position 9, 7 at 3, 0 at 0; the base copy is one spacing up.
    EXPECT_NEAR(DigitOffset(0), kSpacing * 10, 1e-4f);
    EXPECT_NEAR(DigitOffset(1), kSpacing * 4, 1e-4f);
    EXPECT_NEAR(DigitOffset(2), kSpacing * 1, 1e-4f);
    EXPECT_EQ(counter->CurrentValue(), 4071);
    // The separator shows its own glyph, thirteen spacings along the strip.
    EXPECT_TRUE(CommaShown(0));
    auto commaMaterial = counter->m_letterCommas[0]->GetComponent<Engine::Renderer>()->sharedMaterial();
    EXPECT_NEAR(commaMaterial->GetFloat(kOffset), kSpacing * 13, 1e-4f);
    // Every element has a copy of its own: the template stays untouched.
    EXPECT_NE(counter->m_letterImages[0]->sharedMaterial(), counter->m_letterMaterial);
    EXPECT_NE(counter->m_letterImages[0]->sharedMaterial(), counter->m_letterImages[1]->sharedMaterial());
}

TEST_F(PointCounterMeshTest, ShowAllDigitsFillsWithZeros) {
    MakeCounter(4, 1);
    counter->m_showAllDigits = true;
    counter->Set(0);
    EXPECT_EQ(counter->AmountOfDigitsActive(), 4);
    EXPECT_TRUE(CommaShown(0));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(DigitOffset(i), kSpacing, 1e-4f);
}

TEST_F(PointCounterMeshTest, UnchangedValueNeitherRollsNorPulsesUnlessForced) {
    MakeCounter(3, 0, true);
    Frames(20);  // the roll of the set at creation ends, the pulse settles
    ASSERT_TRUE(counter->SetValue(5, false));
    Frames(20);
    ASSERT_EQ(pulse->state(), PointCounterAnimation::State::Increasing);
    const float pulseTarget = pulse->targetScale();
    const float offset = DigitOffset(0);
    EXPECT_FALSE(counter->SetValue(5, false));
    EXPECT_FLOAT_EQ(pulse->targetScale(), pulseTarget);  // no new pulse
    EXPECT_TRUE(counter->lettersInfo()[0].IsFinished);
    Frames(2);
    EXPECT_FLOAT_EQ(DigitOffset(0), offset);
    // Forced, the same value runs every step: the lowest digit is sent to a
    // strip copy again and turns a full cycle, and the holder pulses harder.
    EXPECT_TRUE(counter->SetValue(5, true));
    EXPECT_FALSE(counter->lettersInfo()[0].IsFinished);
    EXPECT_GT(pulse->targetScale(), pulseTarget);
}

TEST_F(PointCounterMeshTest, RollWrapsThroughTheCopyOneCycleAwayAndLandsOnTheBase) {
    MakeCounter(3, 0);
    Frames(10);
    counter->Set(1);  // strip position 9: base offset 10 spacings
    // 1 -> 3 (position 7): the lowest digit aims at the copy below, -2 spacings.
    ASSERT_TRUE(counter->SetValue(3, false));
    EXPECT_NEAR(counter->lettersInfo()[0].EndOffsetValue, kSpacing * -2, 1e-4f);
    EXPECT_EQ(counter->lettersInfo()[0].LastDirection, PointerTilingDirection::Bottom);
    std::vector<float> seen;
    for (int f = 0; f < 8; ++f) {
        Frames(1);
        seen.push_back(DigitOffset(0));
    }
    // Each frame moves down by a fifth of the way (12 spacings per 0.1 s);
    // below 0 the roll continues one cycle higher, so the offset never leaves
    // the strip and the digit comes to rest on the base glyph of 3.
    for (float v : seen) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, kSpacing * 10 + 1e-4f);
    }
    EXPECT_NEAR(seen.back(), kSpacing * 8, 1e-4f);
    EXPECT_TRUE(counter->lettersInfo()[0].IsFinished);
    // 3 -> 8 (position 2): the copy above, 13 spacings, wraps down onto the base.
    ASSERT_TRUE(counter->SetValue(8, false));
    EXPECT_NEAR(counter->lettersInfo()[0].EndOffsetValue, kSpacing * 13, 1e-4f);
    Frames(8);
    EXPECT_NEAR(DigitOffset(0), kSpacing * 3, 1e-4f);
}

TEST_F(PointCounterMeshTest, WhichDigitsRollThroughTheWrap) {
    MakeCounter(4, 1);
    Frames(10);
    // 5555: position 5 for every digit. With the flag off only the most
    // significant goes straight to its base; with it on only the lowest two
    // take the wrap.
    ASSERT_TRUE(counter->SetValue(5555, false));
    std::vector<PointerTilingDirection> off;
    for (const auto& r : counter->lettersInfo()) off.push_back(r.LastDirection);
    EXPECT_EQ(off, (std::vector<PointerTilingDirection>{PointerTilingDirection::Bottom, PointerTilingDirection::Bottom,
                                                        PointerTilingDirection::Bottom, PointerTilingDirection::No}));
    counter->m_alwaysClosestWay = true;
    ASSERT_TRUE(counter->SetValue(4444, false));
    std::vector<PointerTilingDirection> on;
    for (const auto& r : counter->lettersInfo()) on.push_back(r.LastDirection);
    EXPECT_EQ(on, (std::vector<PointerTilingDirection>{PointerTilingDirection::Bottom, PointerTilingDirection::Bottom,
                                                       PointerTilingDirection::No, PointerTilingDirection::No}));
}

TEST_F(PointCounterMeshTest, HideOnFinishHidesOneSecondAfterTheRollUnlessSetAgain) {
    MakeCounter(2, 0);
    counter->m_hideOnFinish = true;
    counter->SetValue(4, false);
    Frames(10);  // roll over at 0.1 s
    Frames(40);  // 0.8 s later: still shown
    EXPECT_TRUE(holder->activeSelf());
    counter->SetValue(6, false);  // stops the pending hide and rolls again
    Frames(45);
    EXPECT_TRUE(holder->activeSelf());
    Frames(20);
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(PointCounterMeshTest, PulseTargetsGrowByAStepUpToTheCapAndSettleAtRest) {
    MakeCounter(1, 0, true);
    // The set at creation was the first pulse (0.88); each further change
    // before rest pushes the target by 0.08 up to 0.8 x 1.6.
    std::vector<float> targets{pulse->targetScale()};
    for (int v = 1; v <= 6; ++v) {
        counter->SetValue(v, false);
        targets.push_back(pulse->targetScale());
    }
    const std::vector<float> expected{0.88f, 0.96f, 1.04f, 1.12f, 1.20f, 1.28f, 1.28f};
    ASSERT_EQ(targets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(targets[i], expected[i], 1e-5f) << i;
    // One second of growth, a fifth of shrinking: back at rest, z flattened.
    Frames(50);
    EXPECT_EQ(pulse->state(), PointCounterAnimation::State::Decreasing);
    EXPECT_NEAR(holder->transform()->localScale().x, 1.28f, 1e-4f);
    Frames(11);
    EXPECT_EQ(pulse->state(), PointCounterAnimation::State::Idle);
    EXPECT_NEAR(holder->transform()->localScale().y, 0.8f, 1e-4f);
    EXPECT_EQ(holder->transform()->localScale().z, 0.0f);
    // At rest the next change starts from the first step again.
    counter->SetValue(9, false);
    EXPECT_NEAR(pulse->targetScale(), 0.88f, 1e-5f);
}

TEST_F(PointCounterMeshTest, RollsStandStillWhileTimeIsStopped) {
    MakeCounter(1, 0);
    Frames(10);
    counter->SetValue(5, false);
    Engine::Time::SetTimeScale(0.0f);
    Frames(1);
    const float frozen = DigitOffset(0);
    Frames(20);
    EXPECT_FLOAT_EQ(DigitOffset(0), frozen);
    Engine::Time::SetTimeScale(1.0f);
    Frames(10);
    EXPECT_NEAR(DigitOffset(0), kSpacing * 6, 1e-4f);
}

}  // namespace
