// The async image's request, fade and release sequence over pictures whose
// loads the test completes, under a simulated clock of 10 ms frames.
#include "ui/framework/widgets/AAsyncImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::GameObject;

// A picture whose load ends when the test says so (at once when `ready`).
struct Picture {
    explicit Picture(std::string n, bool r = false) : name(std::move(n)), ready(r) {}
    std::string name;
    bool ready;
    // Loads and unloads are counted apart to show how many references are held: 2 loads and 1
    // unload leave one.
    int loads = 0;
    int unloads = 0;
};

// The base class runs the requests and fades and calls these three overrides, which only record
// what they were asked. A test steers a request through `ready` and reads the result from `shown`
// and the picture's counters.
class PictureImage : public Engine::Cloneable<PictureImage, Corvane::UI::AAsyncImage<Picture>> {
public:
    // Names in the order they were shown; showing the same picture again adds its name a second
    // time.
    std::vector<std::string> shown;

protected:
    // The token is not looked at, so an overtaken load can still run to its end, and keeping its
    // picture off the screen is up to the base class.
    Base::Task<void> Load(std::shared_ptr<Picture> picture, Base::CancellationToken) override {
        ++picture->loads;
        if (picture->ready) return Base::Task<void>::CompletedTask();
        // Captures the shared pointer by value, which keeps the picture alive for as long as the
        // wait lasts.
        auto loaded = [picture] { return picture->ready; };
        return Base::Task<void>::WaitUntil(loaded);
    }
    void UpdateImage(const Picture& picture) override { shown.push_back(picture.name); }
    void Unload(Picture& picture) override { ++picture.unloads; }
};

using Timing = PictureImage::UnloadTiming;

class AsyncImageTest : public ::testing::Test {
protected:
    // The group sits on the same object as the image, and its alpha is what the fades move.
    AsyncImageTest() {
        RegisterGameContent();
        GameObject* go = GameObject::CreateWith<Engine::RectTransform>("AsyncImage");
        group = go->AddComponent<Engine::CanvasGroup>();
        image = go->AddComponent<PictureImage>();
    }

    // Runs frames of 10 ms for `seconds`, keeping the lowest alpha seen.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.29 * 100 is slightly below 29 in floating
        // point, and plain truncation would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i) {
            app.RunFrames(1, 0.01);
            lowest = std::min(lowest, group->alpha());
        }
    }
    // A picture shown and faded in fully.
    std::shared_ptr<Picture> Shown(const char* name) {
        auto picture = std::make_shared<Picture>(name, true);
        image->Set(picture);
        Run(0.2);
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        // Reset after the picture is in, so a later dip belongs to the steps of the test itself.
        lowest = 1.0f;
        return picture;
    }

    // As a member it is constructed before the constructor's body runs, so the application exists
    // when the object is created.
    Engine::Application app;
    Engine::CanvasGroup* group = nullptr;
    PictureImage* image = nullptr;
    float lowest = 1.0f;
};

TEST_F(AsyncImageTest, TheFirstRequestFadesInOverATenthOfASecondWithoutFadingOut) {
    group->SetAlpha(0.0f);
    lowest = 0.0f;
    auto a = std::make_shared<Picture>("A", true);
    image->Set(a);
    EXPECT_EQ(image->shown, std::vector<std::string>{"A"}) << "a load done at once swaps before Set returns";
    Run(0.05);
    // Five frames are half of the 0.1 s fade; the tolerance allows about one frame, 0.1 of alpha,
    // either way.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.11f);
    Run(0.07);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(lowest, 0.0f);

    // A picture that takes a while is shown only once it is loaded.
    group->SetAlpha(0.0f);
    // Drops the previous request, so the slow picture counts as a first one again.
    image->ResetImage();
    auto slow = std::make_shared<Picture>("slow");
    image->Set(slow);
    Run(0.1);
    EXPECT_EQ(image->shown.size(), 1u);
    slow->ready = true;
    Run(0.2);
    EXPECT_EQ(image->shown.back(), "slow");
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(AsyncImageTest, TheSameRequestAgainDoesNothingUnlessForced) {
    auto a = Shown("A");
    image->Set(a, false);
    Run(0.2);
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(a->unloads, 0);
    // Run() notes the alpha after every frame, so this also rules out a short fade out and back
    // in.
    EXPECT_EQ(lowest, 1.0f);

    image->Set(a, true);
    // Checked before any frame runs: the release and the new load both happen inside Set().
    EXPECT_EQ(a->unloads, 1) << "the reference is released and taken again";
    EXPECT_EQ(a->loads, 2);
    Run(0.05);
    EXPECT_LT(group->alpha(), 0.6f) << "a reload fades out first";
    Run(0.3);
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_EQ(image->shown, (std::vector<std::string>{"A", "A"}));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(AsyncImageTest, ARequestOvertakenMidLoadIsNeverShownAndReleasesItsReference) {
    auto first = Shown("first");
    auto a = std::make_shared<Picture>("A");
    auto b = std::make_shared<Picture>("B");
    image->Set(a);
    // Three frames leave A's request in the middle of its fade-out, with its load still open.
    Run(0.03);
    const float alphaWhenOvertaken = group->alpha();
    EXPECT_LT(alphaWhenOvertaken, 1.0f);
    image->Set(b);
    // Both references are already gone when Set() returns: that of the picture on screen and that
    // of the one never shown.
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(first->unloads, 1);
    // A's load now completes although nobody wants it any more; its picture must not turn up in
    // `shown`.
    a->ready = true;
    Run(0.3);
    EXPECT_EQ(image->shown, std::vector<std::string>{"first"}) << "B is still loading";
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "B's request faded out from where A's fade stood";
    b->ready = true;
    Run(0.2);
    EXPECT_EQ(image->shown, (std::vector<std::string>{"first", "B"}));
    EXPECT_EQ(image->LastRequested(), b);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(AsyncImageTest, ClearingAtHalfAlphaReleasesAndFadesOutInHalfTheTime) {
    auto a = Shown("A");
    group->SetAlpha(0.5f);
    image->Set(nullptr);
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(image->LastRequested(), nullptr);
    // Fades run at a fixed rate of 1 per 0.1 s, so from 0.5 the fade needs 0.05 s: not yet done
    // after three frames, finished after six.
    Run(0.03);
    EXPECT_GT(group->alpha(), 0.0f);
    Run(0.03);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(image->shown, std::vector<std::string>{"A"}) << "the last content stays in place";
}

TEST_F(AsyncImageTest, FadeOutAndInRunsItsCallbackBetweenTheFadesAndAResetThereDoesNotStopIt) {
    int calledAt = -1, frame = 0;
    image->FadeOutAndIn([&] {
        calledAt = frame;
        // The reset comes from inside the running sequence and must not cancel the fade-in that is
        // still to come.
        image->ResetImage();
    });
    // The callback reads `frame` by reference, so `calledAt` holds the number of the frame it ran
    // in.
    for (; frame < 30; ++frame) {
        app.RunFrames(1, 0.01);
        lowest = std::min(lowest, group->alpha());
    }
    EXPECT_NEAR(calledAt, 10, 2) << "after the 0.1 s fade-out";
    EXPECT_NEAR(lowest, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the fade-in followed the reset";

    // Already hidden: the callback runs at once and only the fade-in plays.
    group->SetAlpha(0.0f);
    bool called = false;
    image->FadeOutAndIn([&] { called = true; });
    // No frame has run since the call, so the callback must have been made inside FadeOutAndIn()
    // itself.
    EXPECT_TRUE(called);
    Run(0.12);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(AsyncImageTest, DisablingReleasesOnlyWithTheDisableTiming) {
    struct Case {
        Timing timing;
        int unloads;
    };
    for (const Case c : {Case{Timing::WhenDisabled, 1}, Case{Timing::WhenDestroyed, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.timing));
        image->m_unload = c.timing;
        auto a = std::make_shared<Picture>("A");
        image->Set(a);
        // Disabled while the load is still open, so the reference in question is that of an
        // unfinished request.
        image->SetEnabled(false);
        EXPECT_EQ(a->unloads, c.unloads);
        // The request is forgotten exactly when its reference is released; with WhenDestroyed both
        // survive the disabling.
        EXPECT_EQ(image->LastRequested() == a, c.unloads == 0);
        a->ready = true;
        image->SetEnabled(true);
        Run(0.2);
        // Leaves no request behind, so the next timing starts from the same state.
        image->ResetImage();
    }
    // Destroying always releases.
    image->m_unload = Timing::WhenDestroyed;
    auto kept = std::make_shared<Picture>("kept", true);
    image->Set(kept);
    GameObject::DestroyImmediate(image->gameObject());
    EXPECT_EQ(kept->unloads, 1);
    // Frames after the destruction give any fade or load still under way the chance to run, and
    // none may touch the destroyed image.
    app.RunFrames(20, 0.01);
}

}  // namespace
