// Punches swing around their rest and end exactly on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

TEST(PunchTween, ScaleSwingsAroundItsRestAndEndsExactlyThere) {
    struct Case {
        const char* name;
        Ease ease;
        Vector3 punch;
        int vibrato;
        float elasticity;
    };
    const Case cases[] = {
        {"the multiplier's punch", Ease::OutQuad, {0.2f, 0.1f, 1.0f}, 10, 1.0f},
        {"the caption's in-back punch", Ease::InBack, {-0.05f, 0.05f, 0.0f}, 10, 1.0f},
        {"no elasticity never crosses the rest", Ease::Linear, {1.2f, 1.2f, 1.2f}, 3, 0.0f},
        {"vibrato and elasticity out of range", Ease::Linear, {0.3f, 0.0f, 0.0f}, 0, 7.0f},
        {"an overshooting ease", Ease::OutBack, {0.5f, 0.5f, 0.5f}, 4, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application app;
        Transform* text = GameObject::Create("Score")->transform();
        const Vector3 rest{0.8f, 0.8f, 1.0f};
        text->SetLocalScale(rest);
        auto punch = Tweens::PunchScale(text, c.punch, 0.25f, c.vibrato, c.elasticity)->SetEase(c.ease);
        // As a share of the punch along x: how far out, and how far back past the rest.
        float furthest = 0.0f, pastRest = 0.0f;
        for (int frame = 0; frame < 40 && punch->IsPlaying(); ++frame) {
            app.RunFrames(1, 1.0 / 120.0);
            float share = (text->localScale().x - rest.x) / c.punch.x;
            furthest = std::max(furthest, share);
            pastRest = std::min(pastRest, share);
        }
        EXPECT_TRUE(punch->IsComplete());
        // Exactly, not nearly: a crumb left by every punch grows a score text over a game.
        EXPECT_EQ(text->localScale().x, rest.x);
        EXPECT_EQ(text->localScale().y, rest.y);
        EXPECT_EQ(text->localScale().z, rest.z);
        EXPECT_GT(furthest, 0.3f);
        EXPECT_LE(furthest, 1.0f + 1e-4f);
        EXPECT_GE(pastRest, -1.0f - 1e-4f);
        if (c.elasticity <= 0.0f)
            EXPECT_GE(pastRest, 0.0f);
        else
            EXPECT_LT(pastRest, -0.2f);
    }
}

TEST(PunchTween, PositionPunchCompletedEarlyLetsTheNextStartFromRest) {
    Application app;
    Transform* bar = GameObject::Create("PowerBar")->transform();
    bar->SetLocalPosition({5.0f, 2.0f, 0.0f});
    auto first = Tweens::PunchPosition(bar, {1.0f, 0.0f, 0.0f}, 0.25f, 10, 1.0f)->SetIgnoreTimeScale(true);
    app.RunFrames(3, 1.0 / 60.0);
    EXPECT_NE(bar->localPosition().x, 5.0f);
    // A new gain completes the running punch first, so the next one reads the rest as its start.
    first->Kill(true);
    EXPECT_EQ(bar->localPosition().x, 5.0f);
    auto second = Tweens::PunchPosition(bar, {1.0f, 0.0f, 0.0f}, 0.25f, 10, 1.0f);
    app.RunFrames(3, 1.0 / 60.0);
    bar->SetLocalPosition({bar->localPosition().x, 7.0f, 0.0f});  // someone else moves it meanwhile
    app.RunFrames(20, 1.0 / 60.0);
    EXPECT_TRUE(second->IsComplete());
    EXPECT_EQ(bar->localPosition().x, 5.0f);
    EXPECT_EQ(bar->localPosition().y, 2.0f);  // the punch owns the whole position while it runs
}
