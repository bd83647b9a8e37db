// A level built from data plays with its entities' real behaviour, headless
// through the whole world: the fixture world's bomb level, the bat steered
// with the keyboard through the input service, the automatic launch, the
// ball breaking the bomb and the blast its neighbours, the fragments caught
// by the bat as power, and the bricks scored through the world's score.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/input/InputContentTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBrick.h"
#include "gameplay/levels/LevelCreator.h"
#include "input/GenericInputController.h"
#include "input/InputContentTypes.h"
#include "input/InputManager.h"
#include "input/RumbleResources.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"

namespace WorldFlowTest {
namespace {

constexpr int kBombLevel = 2;

class LevelPlay : public WorldFlow {
public:
    LevelPlay() {
        Engine::RegisterInputContentTypes();
        Vitrel::Input::RegisterInputContentTypes();
        controller = &Vitrel::Input::GenericInputController::Initialize(
            *hub, *time, Engine::Resources::Load<Vitrel::Input::RumbleResources>("Gameplay/RumbleResources"));
        manager = std::make_unique<Vitrel::Input::InputManager>(*hub, *time, controller);
        inputService = manager.get();
        auto player = Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput");
        if (!player) ADD_FAILURE() << "the player template did not load:\n" << log.Text();
        else Engine::PlayerInput::Instantiate(*player, 0, "PC-Player1", -1, {devices.keyboard(), devices.mouse()});
        fixture = Engine::Resources::Load<WorldData>("Gameplay/Worlds/Fixture");
        if (!fixture) ADD_FAILURE() << "the fixture world did not load:\n" << log.Text();
    }
    ~LevelPlay() override {
        // The world lets go of the input service before it goes.
        if (world) EndWorld();
        manager.reset();
        Vitrel::Input::GenericInputController::DestroyInstance();
    }

    std::shared_ptr<Bat> PlayerBat() const {
        return Level()->LevelEntitiesController()->BatsController().PlayerBat(0);
    }
    float BatX() const { return PlayerBat()->WorldPosition().x; }
    // Along the screen's right, as the gameplay camera shows the field.
    float ScreenX(Engine::Vector3 position) const {
        return Engine::Vector3::Dot(position, mono->GameplayCamera()->transform()->right());
    }
    float BatScreenX() const { return ScreenX(PlayerBat()->WorldPosition()); }
    void Key(const char* key, bool down) {
        devices.ApplyValue(*devices.keyboard()->TryGetControl(key), Engine::Vector2(down ? 1.0f : 0.0f, 0), stamp += 0.01);
    }
    // Holds `key` until `done` or the frame limit; true when done.
    bool HoldUntil(const char* key, const std::function<bool()>& done, int limit) {
        Key(key, true);
        const bool reached = RunUntil(done, limit);
        Key(key, false);
        app.RunFrames(1, kFrame);
        return reached;
    }
    // Taps the arrow toward `target` on the screen, a frame at a time, until
    // the bat stands within a unit of it.
    bool TapTo(Engine::Vector3 target) {
        const float x = ScreenX(target);
        for (int tap = 0; tap < 120; ++tap) {
            const float gap = x - BatScreenX();
            if (std::abs(gap) < 1.0f) return true;
            const char* key = gap > 0 ? "rightArrow" : "leftArrow";
            Key(key, true);
            app.RunFrames(1, kFrame);
            Key(key, false);
            app.RunFrames(2, kFrame);
        }
        return false;
    }
    std::shared_ptr<Brick> Bomb() const {
        for (const auto& e : Level()->LevelEntitiesController()->BricksController().SpawnedReadonly())
            if (auto brick = std::dynamic_pointer_cast<Brick>(e); brick && brick->Type() == BrickType::Node_Brick_020)
                return brick;
        return nullptr;
    }
    // The bricks the blast reaches: those beside and above the bomb.
    std::vector<std::shared_ptr<Brick>> Neighbours(const Brick& bomb) const {
        std::vector<std::shared_ptr<Brick>> near;
        for (const auto& e : Level()->LevelEntitiesController()->BricksController().SpawnedReadonly()) {
            auto brick = std::dynamic_pointer_cast<Brick>(e);
            if (brick && brick.get() != &bomb && (brick->WorldPosition() - bomb.WorldPosition()).magnitude() < 15.0f)
                near.push_back(brick);
        }
        return near;
    }

    Engine::InputSystem devices{app};
    Vitrel::Input::GenericInputController* controller = nullptr;
    std::unique_ptr<Vitrel::Input::InputManager> manager;
    std::shared_ptr<WorldData> fixture;
    double stamp = 1.0;
};

TEST_F(LevelPlay, TheBatSteeredByKeysLaunchesABallThatBlowsUpTheBombAndCatchesTheFragmentsForPower) {
    ASSERT_TRUE(fixture && fixture->LevelCount() > kBombLevel);
    Build(fixture, {.levelIndex = kBombLevel});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    auto bomb = Bomb();
    ASSERT_NE(bomb, nullptr);
    const auto neighbours = Neighbours(*bomb);
    ASSERT_EQ(neighbours.size(), 5u) << "two beside it and three above";
    IScoreController& score = *world->ScoreController();
    PowerController& power = *world->PowerController();
    const int64_t scoreBefore = score.GetWorldScoreCount();
    ASSERT_EQ(power.GetPower(0), 0.0f);

    // The bat waits at its pit; the player starts the level and steers it
    // right, then back under the bomb, before the automatic launch.
    ASSERT_TRUE(RunUntil([&] { return PlayerBat() && std::abs(BatX() - bomb->WorldPosition().x) < 1.0f; }));
    app.RunFrames(180, kFrame);  // the bat's arrival
    Progress().StartGameplay();
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == Vitrel::InputMode::Game; }, 5));
    const float start = BatScreenX();
    ASSERT_TRUE(HoldUntil("rightArrow", [&] { return BatScreenX() > start + 8.0f; }, 60))
        << "the right arrow moves it right on the screen";
    ASSERT_TRUE(TapTo(bomb->WorldPosition())) << "the arrows bring it back, at " << BatX();

    // Launched straight up, the ball meets the bomb first; its blast takes
    // the neighbours with it.
    ASSERT_TRUE(RunUntil([&] { return bomb->IsDestroying(); }, 400)) << log.Text();
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& n : neighbours)
            if (!n->IsDestroying()) return false;
        return true;
    }, 10)) << "the blast breaks the bricks around the bomb";

    // The bricks are scored: the bomb's 200 and 100 for each neighbour, at
    // least once over.
    ASSERT_TRUE(RunUntil([&] { return score.GetWorldScoreCount() - scoreBefore >= 700; }, 30))
        << score.GetWorldScoreCount() - scoreBefore;

    // Their fragments fall onto the bat standing under them: power.
    ASSERT_TRUE(RunUntil([&] { return power.GetPower(0) > 0.0f; }, 600)) << "no fragment was caught";
}

TEST_F(LevelPlay, ALevelBuiltUnderAHudWithoutALevelLabelGivesTheBatBrickRuleNone) {
    // The fixture's recording HUD is no full HUD canvas.
    Build(fixture, {.levelIndex = kBombLevel});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    EXPECT_EQ(world->LevelCreator()->EntityBehavioursFactory()->GetServices().hudLevelLabel, nullptr);
    EXPECT_NE(PlayerBat()->GetBehaviour<Vitrel::Gameplay::Behaviours::EntityBehaviourCollisionBatBrick>(), nullptr);
}

// How far the bat moves for a steering input, by the bat control's rule: its
// normalised place along the pit moves by move speed 3.25 x saved speed 1 x
// input x 0.02 s each physics step. A mouse's delta comes in pixels, scaled
// by 0.016 in the game's action asset, and is counted once per move; a
// held key gives input 1 on every step.
TEST_F(LevelPlay, PointerMotionAndHeldKeysMoveTheBatByTheSteeringRule) {
    constexpr float kStep = 3.25f * 1.0f * 0.02f;
    constexpr float kPixel = 0.016f;
    using Switches = Vitrel::Tutorial::VitrelTutorialSwitches;
    // No ball: its predicted path would slow the bat down.
    struct NoAutoLaunch {
        NoAutoLaunch() { Switches::SetGamePlayInterventions(Switches::GamePlayInterventionFlags::DisableAutoLaunchBall); }
        ~NoAutoLaunch() { Switches::SetGamePlayInterventions(static_cast<Switches::GamePlayInterventionFlags>(0)); }
    } noAutoLaunch;
    Build(fixture, {.levelIndex = kBombLevel});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    app.RunFrames(240, kFrame);  // the bat's arrival
    Progress().StartGameplay();
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == Vitrel::InputMode::Game; }, 5));
    // The pit's length: the bat held against either end.
    HoldUntil("rightArrow", [] { return false; }, 60);
    const float oneEnd = BatX();
    HoldUntil("leftArrow", [] { return false; }, 60);
    const float length = std::abs(BatX() - oneEnd);
    ASSERT_GT(length, 50.0f);
    // Back to about the middle.
    HoldUntil("rightArrow", [] { return false; }, 9);
    app.RunFrames(5, kFrame);

    int steps = 0;
    const Base::Action countStep([&steps] { ++steps; });
    hub->SubscribeFixedUpdate(countStep);
    auto moved = [&](const std::function<void()>& steer) {
        const float before = BatX();
        steer();
        app.RunFrames(4, kFrame);
        return std::abs(BatX() - before);
    };
    struct Mouse {
        float pixels;
    };
    for (const Mouse& c : {Mouse{1}, Mouse{16}, Mouse{62}, Mouse{-40}}) {
        SCOPED_TRACE(std::to_string(c.pixels) + " pixels");
        const float distance = moved([&] {
            // One motion in one frame, as the window reports it; the delta
            // is back to zero in the next.
            devices.QueueValue(*devices.mouse()->TryGetControl("delta"), {c.pixels, 0});
        });
        const float expected = kStep * kPixel * std::abs(c.pixels) * length;
        EXPECT_NEAR(distance, expected, expected * 0.05f + 0.01f);
    }
    struct Hold {
        const char* key;
        int frames;  // short enough to stay off the pit's ends
    };
    for (const Hold& c : {Hold{"leftArrow", 3}, Hold{"rightArrow", 6}, Hold{"leftArrow", 4}}) {
        SCOPED_TRACE(std::string(c.key) + " held " + std::to_string(c.frames) + " frames");
        int held = 0;
        const float distance = moved([&] {
            const int before = steps;
            HoldUntil(c.key, [] { return false; }, c.frames);
            held = steps - before;
        });
        // The steps of the hold, give or take the one the key went down in.
        EXPECT_NEAR(distance, kStep * held * length, kStep * length * 1.01f);
    }
    hub->UnsubscribeFixedUpdate(countStep);
}

}  // namespace
}  // namespace WorldFlowTest
