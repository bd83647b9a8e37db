// The camera shaker's magnitudes and the camera mover: which shakes count,
// how the cameras ease towards their anchors plus shake and the level's
// centre, and what stops them.
#include <gtest/gtest.h>

#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/MovableCameras.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/Shaker.h"
#include "gameplay/entities/effects/CameraShakable.h"

namespace BrickTest {
namespace {

using Engine::GameObject;

// Gives each test a play world and at most one live camera mover at a time. Tests place cameras,
// hand them to Mover(), shake or anchor them, then let Frames() advance the application, which
// moves the shaker and the cameras. The expected numbers follow from the decay per second and the
// easing per frame, so frame counts and frame times matter to the results.
class CameraShake : public PlayWorld {
public:
    // Tests that shake only a bare Shaker or a CameraShakable never call Mover(), hence the null
    // check. In the table test the last mover has already had its Destroy when this one runs, so a
    // second call must do no harm.
    ~CameraShake() override {
        if (cameras_) cameras_->Destroy();
    }
    LevelEntitiesController& Level() { return LevelEntities(); }
    Engine::Transform* Camera(const char* name, Vector3 position, Engine::Quaternion rotation = {}) {
        Engine::Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(position);
        t->SetRotation(rotation);
        return t;
    }
    // Replaces the previous mover without calling its Destroy, so a test that asks for several
    // must end each one itself first. The returned reference dies with the next call.
    MovableCameras& Mover(const std::vector<Engine::Transform*>& cams) {
        cameras_ = std::make_unique<MovableCameras>(hub, cams);
        return *cameras_;
    }
    void Frames(int n, double dt) { app.RunFrames(n, dt); }

    std::unique_ptr<MovableCameras> cameras_;
};

TEST_F(CameraShake, ASecondShakeCountsOnlyWhenShakesMayOverlapOrTheShakerIsStill) {
    struct Case {
        bool overlap;
        int shakes;
        float magnitude;  // after the shakes, one frame of 1/60 s apart
    };
    const Case cases[] = {
        {false, 2, 100.0f - 100.0f / 60.0f},  // the first moved the shaker: the second is ignored
        {true, 2, 200.0f - 100.0f / 60.0f},
        {true, 3, 200.0f},  // the cap
    };
    for (const Case& c : cases) {
        MovableCameras& mover = Mover({});
        for (int i = 0; i < c.shakes; ++i) {
            // Frames run only between shakes, so the magnitude is read straight after the last
            // shake, before it decays. With overlap, 100 falls to 98.33 and the second shake makes
            // 198.33; that falls to 196.67, and the third would make 296.67 but is held at 200.
            if (i > 0) {
                Frames(1, 1.0 / 60.0);
                ASSERT_FALSE(mover.Shaker().IsStill());
            }
            mover.AddShake(100, c.overlap);
        }
        EXPECT_NEAR(mover.Shaker().Magnitude(), c.magnitude, 1e-3f) << c.overlap << " " << c.shakes;
        EXPECT_EQ(mover.Shaker().MagnitudeOther(), 0.0f);
        // The next pass overwrites the pointer, and the fixture's destructor reaches only the last
        // mover.
        cameras_->Destroy();
    }
}

TEST_F(CameraShake, StrongShakesGoToTheOtherMagnitudeWithTheirOwnCaps) {
    // (strengths, magnitude, other magnitude): the shaker's caps 200 and 250,
    // the shakable's 250 and 400.
    struct Case {
        std::vector<float> strengths;
        float magnitude, other, shakableMagnitude, shakableOther;
    };
    // A strength of 250 or more goes to the other magnitude and 249.9 still to the ordinary one.
    // Each sum is capped on its own: 249.9 twice is 499.8, cut to 200 in the shaker and 250 in the
    // shakable. No frame runs, so nothing decays in between.
    const Case cases[] = {
        {{300}, 0, 250, 0, 300},
        {{300, 300}, 0, 250, 0, 400},
        {{249.9f, 249.9f}, 200, 0, 250, 0},
        {{250}, 0, 250, 0, 250},
        {{120, 400}, 120, 250, 120, 400},
    };
    for (const Case& c : cases) {
        Shaker shaker;
        auto* shakable = GameObject::Create("Shakable")->AddComponent<CameraShakable>();
        for (float s : c.strengths) {
            shaker.AddShake(s);
            shakable->AddShake(s);
        }
        EXPECT_FLOAT_EQ(shaker.Magnitude(), c.magnitude);
        EXPECT_FLOAT_EQ(shaker.MagnitudeOther(), c.other);
        EXPECT_FLOAT_EQ(shakable->Magnitude(), c.shakableMagnitude);
        EXPECT_FLOAT_EQ(shakable->MagnitudeOther(), c.shakableOther);
    }
}

TEST_F(CameraShake, TheShakerIsStillUntilShakenAndAgainOnceBothMagnitudesDecay) {
    MovableCameras& mover = Mover({});
    EXPECT_TRUE(mover.Shaker().IsStill());
    mover.AddShake(100, false);
    // Stillness is judged by movement and not by magnitude: the first shake has set 100, but no
    // frame has run since, so this one is accepted without overlap.
    mover.AddShake(300, false);  // still not moved: this one counts too
    EXPECT_EQ(mover.Shaker().MagnitudeOther(), 250.0f);
    Frames(1, 1.0 / 60.0);
    EXPECT_FALSE(mover.Shaker().IsStill());
    // 100 at 100 a second, 250 at 150 a second: both gone within 1.7 s.
    Frames(105, 1.0 / 60.0);
    // The 106 frames run by now make 1.77 s, while the slower magnitude needs 250 / 150 = 1.67 s
    // to reach zero.
    EXPECT_EQ(mover.Shaker().Magnitude(), 0.0f);
    EXPECT_EQ(mover.Shaker().MagnitudeOther(), 0.0f);
    EXPECT_TRUE(mover.Shaker().IsStill());
    EXPECT_LT(mover.Shaker().CurrentPos().sqrMagnitude(), Shaker::kStillSquaredLength);
}

TEST_F(CameraShake, CamerasEaseATenthPerFrameTowardsAnchorPlusATenthOfTheLevelCentre) {
    Level().BricksController().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(40, 20, 0)));
    Engine::Transform* straight = Camera("Gameplay", {0, 0, 0});
    Engine::Transform* turned = Camera("World", {100, 0, -50}, Engine::Quaternion::Euler(0, 180, 0));
    MovableCameras& mover = Mover({straight, turned});
    mover.SetAnchorPos(&Level());
    // One brick makes its own position the level's centre, so the offset is (4, 2, 0). No shake is
    // added, which leaves this offset as the only pull on the cameras.
    const Vector3 centre = Vector3(40, 20, 0) * 0.1f;
    // The same easing whatever the frame time: 1 - 0.9^n of the way.
    for (double dt : {1.0 / 30.0, 1.0 / 120.0}) {
        // Both passes start from the same places with the anchors set again, so the two frame
        // times must give the same result.
        straight->SetPosition({0, 0, 0});
        turned->SetPosition({100, 0, -50});
        mover.SetAnchorPos(&Level());
        Frames(3, dt);
        // Three frames leave 0.729 of the way, so the share is 0.271: the straight camera reaches
        // x 1.084 and y 0.542, the turned one x 98.916.
        const float share = 1.0f - 0.9f * 0.9f * 0.9f;
        EXPECT_NEAR(straight->position().x, centre.x * share, 1e-4f) << dt;
        EXPECT_NEAR(straight->position().y, centre.y * share, 1e-4f) << dt;
        // The offset is turned with the camera: x points the other way.
        EXPECT_NEAR(turned->position().x, 100 - centre.x * share, 1e-4f) << dt;
        EXPECT_NEAR(turned->position().y, centre.y * share, 1e-4f) << dt;
        EXPECT_NEAR(turned->position().z, -50, 1e-4f) << dt;
    }
}

TEST_F(CameraShake, ReleasedCamerasStayWhileTheShakerRunsOn) {
    Engine::Transform* camera = Camera("Gameplay", {5, 6, 7});
    MovableCameras& mover = Mover({camera});
    // Without a level there is no centre to add, yet the camera still follows the shake about its
    // anchor.
    mover.SetAnchorPos(nullptr);
    mover.AddShake(150, true);
    Frames(5, 1.0 / 60.0);
    EXPECT_FALSE(camera->position() == Vector3(5, 6, 7));
    mover.ReleaseAnchores();
    const Vector3 kept = camera->position();
    const Vector3 shakeBefore = mover.Shaker().CurrentPos();
    mover.AddShake(150, true);
    Frames(5, 1.0 / 60.0);
    EXPECT_TRUE(camera->position() == kept);
    EXPECT_FALSE(mover.Shaker().CurrentPos() == shakeBefore);
    // The first 150 decays to about 141.67 in five frames, the second shake lifts it to the cap of
    // 200, and five more frames leave about 191.67.
    EXPECT_GT(mover.Shaker().Magnitude(), 100.0f);
}

TEST_F(CameraShake, AGoneCameraStopsTheFrameForItAndTheCamerasAfterIt) {
    Level().BricksController().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(40, 20, 0)));
    Engine::Transform* first = Camera("First", {0, 0, 0});
    Engine::Transform* second = Camera("Second", {0, 0, 0});
    MovableCameras& mover = Mover({first, second});
    mover.SetAnchorPos(&Level());
    Engine::Object::DestroyImmediate(first->gameObject());
    Frames(2, 1.0 / 60.0);
    // The second camera is intact and has a target, and two frames of easing would have brought it
    // to x 0.76. It stays at zero because the walk over the list ends at the destroyed camera
    // before it.
    EXPECT_TRUE(second->position() == Vector3(0, 0, 0));
}

TEST_F(CameraShake, AShakableShakesAboutItsPoseUntilReleased) {
    auto* shakable = GameObject::Create("Shakable")->AddComponent<CameraShakable>();
    shakable->transform()->SetPosition({3, 4, 5});
    // The pose is set after the move, so that the shake is measured about (3, 4, 5).
    shakable->SetPose();
    shakable->AddShake(100);
    Frames(1, 1.0 / 60.0);
    const Vector3 moved = shakable->transform()->position();
    EXPECT_FALSE(moved == Vector3(3, 4, 5));
    // Each wave axis is at most 0.5 / 5 of the magnitude.
    EXPECT_LT((moved - Vector3(3, 4, 5)).magnitude(), 100.0f * 0.1f * 1.75f);
    shakable->ReleasePose();
    Frames(3, 1.0 / 60.0);
    // Releasing leaves the object where the last shaken frame put it; it does not go back to the
    // pose.
    EXPECT_TRUE(shakable->transform()->position() == moved);
}

}  // namespace
}  // namespace BrickTest
