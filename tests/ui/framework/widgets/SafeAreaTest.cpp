/*
 * Follows safe-area margins from the screen's native facts to the rects of UI objects.
 * ScreenSafeAreaChecker turns the safe rectangle into one ratio per screen edge, TitleSafeArea
 * sets its anchors from those ratios, and InverseTitleSafeArea pushes chosen edges back out
 * through its offsets. Tests set the screen first and then initialise the checker, which takes the
 * ratios at that moment; once the checker is started, later changes arrive with the next frame.
 * Checker and screen state is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "core/ScreenUtils.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/widgets/InverseTitleSafeArea.h"
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"
#include "ui/framework/widgets/TitleSafeArea.h"

namespace {

using Corvane::UI::InverseTitleSafeArea;
using Corvane::UI::ScreenSafeAreaChecker;
using Corvane::UI::TitleSafeArea;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Edges = TitleSafeArea::Edges;

// The cast is unchecked, so the component must sit on an object created with a RectTransform, as
// Add and MakeCanvas do.
RectTransform* Rt(Engine::Component* c) { return static_cast<RectTransform*>(c->transform()); }

// A 1080 x 2400 portrait screen with a canvas filling it and a safe-area
// root under the canvas.
class SafeArea : public ::testing::Test {
protected:
    // Leftover static state is cleared before the full-screen safe area is set, so each test
    // starts without margins.
    void SetUp() override {
        Corvane::Core::ScreenUtils::Reset();
        ScreenSafeAreaChecker::Reset();
        Screen(Engine::Rect(0, 0, 1080, 2400));
    }
    void TearDown() override {
        ScreenSafeAreaChecker::Reset();
        Corvane::Core::ScreenUtils::Reset();
        Engine::Screen::Reset();
    }
    // Rectangles are measured from the bottom left, so a height of 2320 at y = 0 leaves an
    // 80-pixel margin at the top.
    static void Screen(Engine::Rect safe) { Engine::Screen::SetNativeFacts(1080, 2400, 420.0f, safe); }
    // Not part of SetUp, so that a test can set the screen or start the checker before there is a
    // canvas, or do without one.
    void MakeCanvas() {
        canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        Frames(1);
    }
    // The object is already active when the component is added, so fields set on the result come
    // after it was enabled. Such a change needs ForceRefresh, or the object has to be built
    // inactive.
    template <typename T>
    T* Add(const std::string& name, Engine::Transform* parent) {
        return GameObject::CreateWith<RectTransform>(name, parent)->AddComponent<T>();
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::Canvas* canvas = nullptr;
};

// Ratios are computed as products with 1 / size, so they carry float rounding.
void ExpectEdges(const Edges& actual, const Edges& expected) {
    EXPECT_NEAR(actual.LeftOffset, expected.LeftOffset, 1e-6);
    EXPECT_NEAR(actual.RightOffset, expected.RightOffset, 1e-6);
    EXPECT_NEAR(actual.TopOffset, expected.TopOffset, 1e-6);
    EXPECT_NEAR(actual.BottomOffset, expected.BottomOffset, 1e-6);
}

// Copying both arguments into locals evaluates each of them once, and the do-while makes the macro
// a single statement. A failure names the expression that was measured.
#define EXPECT_VEC_NEAR(actual, expected, tolerance)             \
    do {                                                         \
        const Vector2 a_ = (actual), e_ = (expected);            \
        EXPECT_NEAR(a_.x, e_.x, tolerance) << #actual;           \
        EXPECT_NEAR(a_.y, e_.y, tolerance) << #actual;           \
    } while (0)

TEST_F(SafeArea, RatiosFollowTheSafeAreaAndCentrePaddingEvensThemOut) {
    const float notch = 1.0f - 2320.0f / 2400.0f;
    struct Case {
        Engine::Rect safe;
        TitleSafeArea::EdgeCentrePadding padding;
        Edges screen, padded;
        bool haveSafeArea;
    };
    // Edges are listed as left, right, top, bottom. The notch is 80 of 2400 pixels, about 0.033,
    // and vertical padding repeats it at the bottom. The left cut-out is 108 of 1080 pixels, or
    // 0.1, and horizontal padding repeats it on the right.
    const Case cases[] = {
        {{0, 0, 1080, 2400}, TitleSafeArea::EdgeCentrePadding::None, Edges(0), Edges(0), false},
        {{0, 0, 1080, 2320}, TitleSafeArea::EdgeCentrePadding::None, {0, 0, notch, 0}, {0, 0, notch, 0}, true},
        {{0, 0, 1080, 2320}, TitleSafeArea::EdgeCentrePadding::Vertical, {0, 0, notch, 0}, {0, 0, notch, notch}, true},
        // A landscape cut-out on the left, padded on both sides.
        {{108, 0, 972, 2400}, TitleSafeArea::EdgeCentrePadding::Horizontal, {0.1f, 0, 0, 0}, {0.1f, 0.1f, 0, 0}, true},
    };
    MakeCanvas();
    for (const Case& c : cases) {
        Screen(c.safe);
        // The checker isn't started in this test, so it has to be initialised again to take in
        // each new safe area.
        ScreenSafeAreaChecker::InitSafeAreaChecker();
        ExpectEdges(TitleSafeArea::GetCurrentBounds(), c.screen);
        auto* root = Add<TitleSafeArea>("Root", canvas->transform());
        root->m_edgeCentrePadding = c.padding;
        // The padding was set after the root was enabled, so the refresh is what applies it.
        root->ForceRefresh();
        ExpectEdges(root->GetPaddedBounds(), c.padded);
        EXPECT_EQ(root->HaveSafeArea(), c.haveSafeArea);
        // The lower anchor is (left, bottom) and the upper one (1 - right, 1 - top). With vertical
        // padding the root spans about 0.033 to 0.967 of the height.
        EXPECT_VEC_NEAR(Rt(root)->anchorMin(), Vector2(c.padded.LeftOffset, c.padded.BottomOffset), 1e-6);
        EXPECT_VEC_NEAR(Rt(root)->anchorMax(), Vector2(1 - c.padded.RightOffset, 1 - c.padded.TopOffset), 1e-6);
        Engine::Object::DestroyImmediate(root->gameObject());
    }
}

TEST_F(SafeArea, AChangeReachesEveryEnabledRootInTheNextFrame) {
    ScreenSafeAreaChecker::InitSafeAreaChecker();
    ScreenSafeAreaChecker::StartSafeAreaChecker();
    MakeCanvas();
    auto* root = Add<TitleSafeArea>("Root", canvas->transform());
    auto* bar = Add<InverseTitleSafeArea>("Bar", root->transform());
    auto* idle = Add<TitleSafeArea>("Idle", canvas->transform());
    // Disabled only after it was added, while the safe area was still the full screen; its anchors
    // must stay at those values through the change.
    idle->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(root->HaveSafeArea());

    Screen({0, 0, 1080, 2320});  // the device turned: a notch at the top
    Frames(1);
    const float top = 1.0f - 2320.0f / 2400.0f;
    EXPECT_NEAR(ScreenSafeAreaChecker::SafeAreaRatio().TopOffset, top, 1e-6);
    EXPECT_TRUE(root->HaveSafeArea());
    EXPECT_NEAR(Rt(root)->anchorMax().y, 1 - top, 1e-6);
    // 2400 less the 80-pixel notch. The bar below needs an offset of the same 80 to reach the
    // screen's edge again.
    EXPECT_NEAR(Rt(root)->rect().height, 2320.0f, 1e-3);
    // The bar inside reaches the screen edge again.
    EXPECT_NEAR(Rt(bar)->offsetMax().y, 80.0f, 1e-3);
    EXPECT_EQ(Rt(idle)->anchorMax(), Vector2(1, 1));
    EXPECT_FALSE(idle->HaveSafeArea());
}

TEST_F(SafeArea, TheFirstChangeAfterTheProgramsOwnResolutionChangeIsAbsorbed) {
    Screen({0, 0, 1080, 2320});
    ScreenSafeAreaChecker::InitSafeAreaChecker();
    ScreenSafeAreaChecker::StartSafeAreaChecker();
    int calls = 0;
    // Kept in a variable because the same delegate is needed again to remove the listener.
    const Base::Delegate<void()> listener([&calls] { ++calls; });
    ScreenSafeAreaChecker::AddListener(listener);
    Frames(1);
    // The program halves its rendering size: the safe area in pixels changes with it.
    Corvane::Core::ScreenUtils::SetMaxWidthScreenResolution(540);
    Frames(2);
    // The count also covers the frame before the resize, so starting the checker doesn't call
    // listeners by itself.
    EXPECT_EQ(calls, 0);

    // The next change is a real one.
    Screen({0, 100, 1080, 2220});
    // The new area starts at 100 and ends at 2320, leaving margins of 100 at the bottom and 80 at
    // the top. The ratios are still out of 2400, although the rendering size was halved.
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(ScreenSafeAreaChecker::SafeAreaRatio().BottomOffset, 100.0f / 2400.0f, 1e-6);
    EXPECT_NEAR(ScreenSafeAreaChecker::SafeAreaRatio().TopOffset, 80.0f / 2400.0f, 1e-6);
    ScreenSafeAreaChecker::RemoveListener(listener);

    // A stopped checker sees nothing more.
    ScreenSafeAreaChecker::StopSafeAreaChecker();
    Screen({0, 0, 1080, 2400});
    Frames(2);
    EXPECT_FALSE(ScreenSafeAreaChecker::IsChecking());
    // A full screen would give 0, so the old value shows that the ratio stays as it was when the
    // checker stopped.
    EXPECT_NEAR(ScreenSafeAreaChecker::SafeAreaRatio().TopOffset, 80.0f / 2400.0f, 1e-6);
}

TEST_F(SafeArea, AnInverseAreaMovesOnlyTheEdgesItIsGiven) {
    // The margins are 40 on the left, 1080 - 1040 = 40 on the right, 60 at the bottom and 2400 -
    // 2320 = 80 at the top.
    Screen({40, 60, 1000, 2260});
    ScreenSafeAreaChecker::InitSafeAreaChecker();
    MakeCanvas();
    auto* root = Add<TitleSafeArea>("Root", canvas->transform());
    struct Case {
        InverseTitleSafeArea::Edge edge;
        Vector2 offsetMin, offsetMax;
    };
    using E = InverseTitleSafeArea::Edge;
    // Moving outwards makes the lower offsets negative and the upper ones positive. An edge that
    // isn't named keeps an offset of 0, even where the screen has a margin.
    for (const Case& c : {Case{E::Top, {0, 0}, {0, 80}}, Case{E::All, {-40, -60}, {40, 80}},
                          Case{E::Left | E::Bottom, {-40, -60}, {0, 0}}}) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Bar", root->transform());
        // Built inactive so that the edges are set before the component is enabled. The offsets
        // are checked with no frame in between, so enabling alone must apply them.
        go->SetActive(false);
        go->AddComponent<InverseTitleSafeArea>()->m_edge = c.edge;
        go->SetActive(true);
        EXPECT_VEC_NEAR(static_cast<RectTransform*>(go->transform())->offsetMin(), c.offsetMin, 1e-3);
        EXPECT_VEC_NEAR(static_cast<RectTransform*>(go->transform())->offsetMax(), c.offsetMax, 1e-3);
        Engine::Object::DestroyImmediate(go);
    }

    // Without a safe-area root above it the rect is left as it is.
    auto* loose = Add<InverseTitleSafeArea>("Loose", canvas->transform());
    // The screen still has margins on all four sides, so the zero offsets come from the missing
    // root and not from a lack of margins.
    EXPECT_EQ(Rt(loose)->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(Rt(loose)->offsetMax(), Vector2(0, 0));
}

}  // namespace
