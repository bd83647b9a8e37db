// The world scene component on the game's world template: fitting the
// gameplay camera, the level transition, the broken-wall swap, the ignition,
// the fake world and the coordinate conversions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "gameplay/entities/effects/AmbientParticles.h"
#include "gameplay/entities/effects/WallMatSetter.h"
#include "gameplay/entities/effects/WallVitreledMatSetter.h"
#include "tests/gameplay/levels/WorldSceneFixture.h"

namespace WorldSceneTest {
namespace {

using Edges = Corvane::UI::TitleSafeArea::Edges;
using Vitrel::Audio::AudioId;

// Tangent of ten degrees, half of the gameplay camera's 20 degree field of view. Half the visible
// height at distance d is d * kTan10, so a distance is a half height divided by it.
constexpr float kTan10 = 0.17632698f;

// The tolerance is a straight-line distance, not one per axis.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) { return (a - b).magnitude() <= tolerance; }
// Compares the turn between the two in degrees rather than component by component, so accumulated
// rounding in chained rotations doesn't matter.
bool Near(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.05f; }

// Extents are half sizes: {40, 30, 0} around the origin reaches from -40 to 40 in x and from -30
// to 30 in y.
Engine::Bounds Box(Vector3 centre, Vector3 extents) {
    Engine::Bounds b;
    b.center = centre;
    b.extents = extents;
    return b;
}

// Each row's expected distance is worked out by hand: the reach from the origin, divided by the
// usable share of the screen, divided by the tangent for that axis. The larger of the vertical and
// horizontal results wins, because the camera must stand far enough back for both.
TEST_F(WorldScene, SetCamerasFitsTheFartherBoundInsideTheMarginsAndAnswersTheDistance) {
    struct Case {
        const char* name;
        Vector3 centre, extents;
        Edges safeArea;
        float distance;
    };
    const float aspect = 16.0f / 9.0f;
    // The usable share is 0.84 without insets and shrinks by twice the larger inset of the axis:
    // 0.84 - 2 * 0.1 = 0.64 for both the notch and the side bars. The horizontal tangent is the
    // vertical one times the aspect, so 40 wide counts as 22.5 high and loses to 30, while 100
    // wide counts as 56.25 and wins. Off centre, the offset adds to the reach: 5 + 30 = 35.
    const Case cases[] = {
        {"vertical bound", {0, 0, 0}, {40, 30, 0}, {}, 30 / 0.84f / kTan10},
        {"horizontal bound", {0, 0, 0}, {100, 30, 0}, {}, 100 / 0.84f / (aspect * kTan10)},
        {"off centre", {10, -5, 0}, {40, 30, 0}, {}, 35 / 0.84f / kTan10},
        {"top notch", {0, 0, 0}, {40, 30, 0}, Edges(0, 0, 0.1f, 0.02f), 30 / 0.64f / kTan10},
        {"side bars", {0, 0, 0}, {100, 30, 0}, Edges(0.05f, 0.1f, 0, 0), 100 / 0.64f / (aspect * kTan10)},
    };
    // Pins the formula to a plain number, 30 / 0.84 / 0.1763 = 202.5, so that a slip in the
    // table's shared arithmetic can't go unnoticed.
    EXPECT_NEAR(cases[0].distance, 202.5f, 0.05f);
    Build();
    world->GameplayCamera()->SetAspect(aspect);
    // The expected distances hold for this field of view only; kTan10 has to change with it.
    EXPECT_EQ(world->GameplayCamera()->fieldOfView(), 20.0f);
    for (const Case& c : cases) {
        // The ratio is static state, so each row sets its own, and the fixture clears it before
        // and after the test.
        Corvane::UI::ScreenSafeAreaChecker::SetSafeAreaRatio(c.safeArea);
        const float distance = world->SetCameras(Box(c.centre, c.extents));
        EXPECT_NEAR(distance, c.distance, 1e-2f) << c.name;
        // Neither the box's centre nor its size moves the camera sideways: x stays 31.5 and y
        // stays 0 even in the off-centre row. Only z takes the answered distance.
        EXPECT_TRUE(Near(GameplayCamera()->localPosition(), {31.5f, 0, distance})) << c.name;
        EXPECT_TRUE(Near(GameplayCamera()->localRotation(), Quaternion::Euler(0, 180, 0))) << c.name;
    }
}

// Each row runs a whole transition on a newly built world and then checks what it left behind. The
// last row destroys the world camera's animator in mid-flight, which ends the routine early
// without background or ambience.
TEST_F(WorldScene, TheTransitionFliesTheWorldCameraPlacesTheBackgroundAndLetsTheAmbienceIn) {
    struct Case {
        const char* name;
        int level;
        WallType wall;
        bool bonus;
        bool skip;
        int removeAnimatorAfter;  // frames; 0 keeps it
        int frames;               // the routine's length in frames (60 a second)
        float roll;               // the background's extra turn about its z axis
        bool ambient;             // ambient particles once it ends
        bool globalBackground;    // the world's global background still on
    };
    // Node_Wall_001 is the one wall here that expects an extra roll, and bonus level 1 is the one
    // row that expects the global background off. Skipped rows end on the first frame; the removal
    // after frame 10 ends the routine on frame 11.
    const Case cases[] = {
        {"level 3, upright wall turned", 3, WallType::Node_Wall_001, false, false, 0, 91, -90, true, true},
        {"skipped", 3, WallType::Node_Wall_002, false, true, 0, 1, 0, true, true},
        {"level 0", 0, WallType::Node_Wall_003, false, true, 0, 1, 0, true, true},
        {"bonus level 1", 1, WallType::Node_Wall_005, true, true, 0, 1, 0, true, false},
        {"bonus level 2", 2, WallType::Node_Wall_006, true, true, 0, 1, 0, true, true},
        {"world camera's animator gone", 4, WallType::Node_Wall_002, false, false, 10, 11, 0, false, true},
    };
    const Vector3 wallAt(10, 5, -3);
    const Vector3 facing = Vector3(0, 0.6f, 0.8f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already made a world for the first row, and later rows find the previous
        // one. It goes at once, so that two worlds never stand side by side while the next is
        // built.
        if (world) Engine::Object::DestroyImmediate(world->gameObject());
        world = Engine::Resources::Load<Engine::Template>("World/WorldMono")->Instantiate()->GetComponent<WorldMono>();
        Build();
        // The recorder is shared by the rows; without clearing, the count of transition sounds
        // would carry over.
        sound.sounds.clear();
        int prespawns = 0;
        world->PrespawnTime.Add(Base::Delegate<void()>([&] { ++prespawns; }));
        Engine::Animator* worldAnimator = world->WorldCameraAnimator();
        Vector3 firstFrameWorld, firstFrameFake;
        // The callback isn't called for the frame on which the routine finishes. A skipped
        // transition finishes on frame 1, so for it the two first-frame positions are never filled
        // in.
        const int frames = Transition(c.level, c.wall, c.bonus, c.skip, wallAt, facing, [&](int frame) {
            if (frame == 1) {
                firstFrameWorld = WorldCamera()->position();
                firstFrameFake = FakeWorldCamera()->position();
            }
            // Frame numbers start at 1, so a value of 0 never matches and the animator stays.
            if (frame == c.removeAnimatorAfter) Engine::Object::DestroyImmediate(worldAnimator);
        });
        if (c.skip)
            EXPECT_EQ(frames, 1);
        else
            EXPECT_NEAR(frames, c.frames, 1);
        // Holds for every row: listeners hear of the prespawn once, even when the flight is
        // skipped or cut short.
        EXPECT_EQ(prespawns, 1);
        EXPECT_EQ(sound.Played(AudioId::UITransitionToWave), 1);

        // The fake world camera sits at the end of the state at once.
        const auto fakeState = world->FakeWorldCameraAnimator()->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(fakeState.IsName(std::to_string(c.level)));
        EXPECT_GE(fakeState.normalizedTime, 1.1f);
        // With the animator destroyed there is no state left to ask for, and the camera has
        // stopped short of its goal.
        if (c.removeAnimatorAfter == 0) {
            const auto state = world->WorldCameraAnimator()->GetCurrentAnimatorStateInfo(0);
            EXPECT_TRUE(state.IsName(std::to_string(c.level)));
            EXPECT_GE(state.normalizedTime, 1.0f);
            // Flown: the world camera has reached where the fake one waited.
            EXPECT_TRUE(Near(WorldCamera()->position(), FakeWorldCamera()->position()));
        }
        // Shows that the flight really starts elsewhere: after one frame the cameras are still
        // more than a unit apart. Without this, a jump straight to the end would pass too.
        if (!c.skip) {
            EXPECT_FALSE(Near(firstFrameWorld, firstFrameFake, 1.0f));
        }

        // The background became the level's only once the flight ended.
        Engine::GameObject* background = world->RootLevelBackground();
        if (c.removeAnimatorAfter) {
            EXPECT_EQ(background, nullptr);
        } else {
            ASSERT_NE(background, nullptr);
            EXPECT_EQ(world->CurrentWallType(), c.wall);
            EXPECT_EQ(background->transform()->parent(), world->transform());
            EXPECT_TRUE(Near(background->transform()->position(), wallAt));
            // The roll is multiplied on the right, so it turns the wall about its own z axis after
            // it has been made to face the given direction.
            EXPECT_TRUE(Near(background->transform()->rotation(),
                             Quaternion::LookRotation(facing) * Quaternion::Euler(0, 0, c.roll)));
            ASSERT_FALSE(world->LevelBackground().empty());
            const Engine::Color expected = c.bonus ? world->m_bonusWallColour : world->WorldVisual()->WallColour;
            for (const auto& setter : world->LevelBackground()) EXPECT_EQ(setter->m_wallColour, expected);
        }
        EXPECT_EQ(world->AmbientParticles() != nullptr, c.ambient);
        EXPECT_EQ(world->BonusEffect() != nullptr, c.bonus);
        // The argument true includes inactive objects, which the bonus level 1 row needs, as its
        // global background is switched off.
        auto* global = world->GetComponentInChildren<WorldNodeGlobalBackground>(true);
        ASSERT_NE(global, nullptr);
        EXPECT_EQ(global->gameObject()->activeSelf(), c.globalBackground);
    }
}

TEST_F(WorldScene, TheNextTransitionReplacesBackgroundAndAmbienceAndKeepsTheOneBonusEffect) {
    Build();
    ASSERT_EQ(Transition(1, WallType::Node_Wall_002, true, true), 1);
    // These references turn false once their object is destroyed, which a raw pointer couldn't
    // show. The checks after the fade rely on that.
    Engine::Ref<Engine::GameObject> firstBackground = world->RootLevelBackground();
    Engine::Ref<Engine::GameObject> firstAmbient = world->AmbientParticles();
    BonusLevelEffect* effect = world->BonusEffect();
    ASSERT_TRUE(firstBackground && firstAmbient && effect);
    ASSERT_EQ(Transition(2, WallType::Node_Wall_003, true, true), 1);
    EXPECT_EQ(world->BonusEffect(), effect);
    EXPECT_NE(world->RootLevelBackground(), firstBackground.get());
    EXPECT_NE(world->AmbientParticles(), firstAmbient.get());
    // 70 frames are about 1.17 seconds, a little more than the fade needs.
    app.RunFrames(70, kFrame);  // the old ambience fades out over a second
    EXPECT_FALSE(firstBackground);
    EXPECT_FALSE(firstAmbient);
    EXPECT_NE(world->RootLevelBackground(), nullptr);
}

TEST_F(WorldScene, AWallTypeWithoutABackgroundLogsAndTheLevelGoesOnWithout) {
    Build();
    // Erased from this world's dictionary before the transition, so the lookup for the wall type
    // comes up empty.
    world->_levelBackgroundPrefabs.erase(WallType::Node_Wall_004);
    int prespawns = 0;
    world->PrespawnTime.Add(Base::Delegate<void()>([&] { ++prespawns; }));
    EXPECT_EQ(Transition(2, WallType::Node_Wall_004, false, true), 1);
    EXPECT_NE(log.Text().find("No level background in dict with walltype Node_Wall_004 "), std::string::npos);
    EXPECT_EQ(prespawns, 1);
    EXPECT_EQ(world->RootLevelBackground(), nullptr);
    EXPECT_TRUE(world->LevelBackground().empty());
    EXPECT_NE(world->AmbientParticles(), nullptr);
}

TEST_F(WorldScene, TheBrokenWallTakesTheBackgroundsParentPoseAndLayer) {
    struct Case {
        WallType wall;
        float roll;  // further turn about z after the kept pose
    };
    // The whole Node_Wall_001 was rolled by -90 when it was placed, and its broken version is
    // turned by 90 from that pose, which cancels the roll. Node_Wall_003 had no roll and gets
    // none.
    for (const Case& c : {Case{WallType::Node_Wall_001, 90}, Case{WallType::Node_Wall_003, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.wall));
        if (world) Engine::Object::DestroyImmediate(world->gameObject());
        world = Engine::Resources::Load<Engine::Template>("World/WorldMono")->Instantiate()->GetComponent<WorldMono>();
        Build();
        ASSERT_EQ(Transition(0, c.wall, false, true, {4, -2, 1}, {1, 0, 1}), 1);
        Engine::Ref<Engine::GameObject> whole = world->RootLevelBackground();
        // A parent other than the world, with its own offset, shows that the broken wall takes
        // over the actual parent and the local pose, not the place where the transition first put
        // the wall.
        Engine::Transform* holder = GameObject::Create("Holder", world->transform())->transform();
        holder->SetLocalPosition({3, 3, 3});
        whole->transform()->SetParent(holder, false);
        whole->transform()->SetLocalScale({2, 3, 1});
        whole->SetLayer(7);
        // Read after the reparenting and before the swap, since the whole wall is gone afterwards.
        const Vector3 localPosition = whole->transform()->localPosition();
        const Quaternion localRotation = whole->transform()->localRotation();
        sound.sounds.clear();

        world->ReplaceBackgroundToVitreled(true);
        EXPECT_EQ(sound.Played(AudioId::IngameLevelVitreling), 1);
        // The world lets go of the whole wall at once, but the object itself is only checked as
        // destroyed after the next frame.
        EXPECT_EQ(world->RootLevelBackground(), nullptr);
        Engine::GameObject* broken = world->VitreledBackground();
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(broken->transform()->parent(), holder);
        EXPECT_TRUE(Near(broken->transform()->localPosition(), localPosition));
        EXPECT_TRUE(Near(broken->transform()->localRotation(), localRotation * Quaternion::Euler(0, 0, c.roll)));
        EXPECT_TRUE(Near(broken->transform()->localScale(), {2, 3, 1}));
        // Keeps the layer loop below from passing without having looked at a single child.
        ASSERT_GT(broken->transform()->childCount(), 0);
        EXPECT_EQ(broken->layer(), 7);
        for (int i = 0; i < broken->transform()->childCount(); ++i)
            EXPECT_EQ(broken->transform()->GetChild(i)->gameObject()->layer(), 7);
        auto* setter = broken->GetComponent<WallVitreledMatSetter>();
        ASSERT_NE(setter, nullptr);
        EXPECT_EQ(setter->m_wallColour, world->WorldVisual()->WallColour);
        EXPECT_EQ(setter->m_wallRimColour, world->WorldVisual()->WallRimColour);
        app.RunFrames(1, kFrame);
        EXPECT_FALSE(whole);

        // Without a whole wall left there is nothing to break again.
        world->ReplaceBackgroundToVitreled(false);
        app.RunFrames(1, kFrame);
        EXPECT_EQ(world->VitreledBackground(), nullptr);
    }
}

TEST_F(WorldScene, AWallTypeWithoutABrokenWallLogsAndLeavesTheLevelWithoutBackground) {
    Build();
    ASSERT_EQ(Transition(0, WallType::Node_Wall_001, false, true), 1);
    Engine::Ref<Engine::GameObject> whole = world->RootLevelBackground();
    // Erased only after the transition, so the whole wall is in place and the swap alone meets the
    // gap. The whole wall still has to go.
    world->_vitreledBackgroundsPrefabs.erase(WallType::Node_Wall_001);
    world->ReplaceBackgroundToVitreled(false);
    EXPECT_NE(log.Text().find("No vitreled back in dict with walltype Node_Wall_001 "), std::string::npos);
    EXPECT_EQ(world->RootLevelBackground(), nullptr);
    EXPECT_EQ(world->VitreledBackground(), nullptr);
    app.RunFrames(1, kFrame);
    EXPECT_FALSE(whole);
}

TEST_F(WorldScene, ABatsArrivalIgnitesTheWallAFifthOfASecondLater) {
    Build();
    ASSERT_EQ(Transition(0, WallType::Node_Wall_002, false, true), 1);
    auto* animator = world->RootLevelBackground()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    world->OnBatSpawnAnimPlayed(nullptr);
    // The wait is 0.2 seconds, or 12 frames. After 9 frames (0.15 s) the state must not have
    // changed; 6 more make 0.25 s, past the wait.
    app.RunFrames(9, kFrame);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Ignite"));
    app.RunFrames(6, kFrame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Ignite"));

    // A world gone before the wait ends leaves nothing behind to run.
    world->OnBatSpawnAnimPlayed(nullptr);
    Engine::Object::DestroyImmediate(world->gameObject());
    // Cleared so that the fixture's destructor doesn't destroy the world a second time. The 20
    // frames that follow outlast the pending wait.
    world = nullptr;
    app.RunFrames(20, kFrame);
}

TEST_F(WorldScene, LevelClearedStopsTheCamerasFollowing) {
    Build();
    world->MovableCameras()->SetAnchorPos(nullptr);
    // Confirms that following is on beforehand, so the later false can only come from
    // LevelCleared.
    EXPECT_TRUE(world->MovableCameras()->Enabled());
    world->LevelCleared();
    EXPECT_FALSE(world->MovableCameras()->Enabled());
    EXPECT_EQ(world->CurrentLevelController(), nullptr);
}

// A converted point keeps its coordinates relative to the camera and swaps the gameplay camera for
// the world camera. Undoing this by hand must give back the original point and direction.
TEST_F(WorldScene, GameplayPointsReachTheWorldCamerasFrameAndComeBack) {
    Build();
    world->SetCameras(Box({}, {90, 50, 0}));
    ASSERT_EQ(Transition(2, WallType::Node_Wall_002, false, true), 1);
    Engine::Transform* gameplay = GameplayCamera();
    Engine::Transform* worldCamera = WorldCamera();
    // Turn the world camera a little, so every axis matters.
    worldCamera->SetRotation(Quaternion::Euler(10, 25, -5));
    const Vector3 points[] = {{0, 0, 0}, {40, -30, 0}, {-85, 47, 2.5f}};
    for (Vector3 p : points) {
        const auto converted = world->ConvertGameplayToWorldCoords(p, Vector3(0, 1, 0));
        // Rules out a conversion that returns its input, which could otherwise look plausible near
        // the origin.
        EXPECT_FALSE(Near(converted.position, p, 1.0f));
        const Vector3 back = gameplay->TransformPoint(worldCamera->InverseTransformPoint(converted.position));
        const Vector3 backDirection =
            gameplay->TransformDirection(worldCamera->InverseTransformDirection(converted.direction));
        // The tolerance grows with the point's distance from the origin, as float rounding does:
        // about 0.0097 for the farthest point, whose length is 97, and never below 0.0001.
        EXPECT_TRUE(Near(back, p, 1e-4f * std::max(1.0f, p.magnitude())));
        EXPECT_TRUE(Near(backDirection, {0, 1, 0}, 1e-4f));
        // Seen from its camera, the point sits where it sat before the gameplay camera.
        EXPECT_TRUE(Near(worldCamera->InverseTransformPoint(converted.position), gameplay->InverseTransformPoint(p)));
    }
    const Quaternion turn = Quaternion::Euler(0, 0, 30);
    const auto withRotation = world->ConvertGameplayToWorldCoords(Vector3(1, 2, 3), turn);
    // Read from the right: the turn, taken into the gameplay camera's frame, then carried out by
    // the world camera's rotation.
    EXPECT_TRUE(Near(withRotation.rotation, worldCamera->rotation() * Quaternion::Inverse(gameplay->rotation()) * turn));
}

TEST_F(WorldScene, MoveToFakeWorldTakesTheRootToTheFakeCameraMirrored) {
    Build();
    world->SetCameras(Box({}, {90, 50, 0}));
    ASSERT_EQ(Transition(3, WallType::Node_Wall_002, false, true), 1);
    Engine::Transform* root = GameObject::Create("LevelRoot")->transform();
    root->SetPosition({5, -4, 0});
    root->SetLocalScale({1, 2, 3});
    // The root's x is moved by 31.5, the gameplay camera's own x, before the change of frame, so a
    // root at x = 0 lands on the camera's axis. Worked out before the call, because the call moves
    // the root.
    const Vector3 expected =
        FakeWorldCamera()->TransformPoint(GameplayCamera()->InverseTransformPoint(Vector3(5 + 31.5f, -4, 0)));
    world->MoveToFakeWorld(root);
    EXPECT_TRUE(Near(root->position(), expected));
    EXPECT_TRUE(Near(root->rotation(), FakeWorldCamera()->rotation()));
    // Negating x and z equals a half turn about y, matching the gameplay camera, which itself is
    // turned by 180 degrees. The sizes 1, 2 and 3 differ so that a mixed-up axis would show.
    EXPECT_TRUE(Near(root->localScale(), {-1, 2, -3}));
}

}  // namespace
}  // namespace WorldSceneTest
