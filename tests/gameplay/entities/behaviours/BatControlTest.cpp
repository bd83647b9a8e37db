// The bat control over a real bat from the game's content: the movement
// state scrubbed along the pit by scripted input, the velocity the bat takes
// from where it went, the movement loop, and the speed's slow-down while a
// ball is on its way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/GameplayConfig.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatControl.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Corvane::Core::ConfigManager;
using Vitrel::Audio::AudioId;
using State = EntityBehaviourBatControl::State;

// Tuning of the tests: a step at full axis moves the touch bat 0.04 of the
// pit (speed 2 × 0.02 s).
constexpr float kSpeed = 2.0f;
// With the test speed of 2, a slowed bat moves at 2 × 0.5 = 1, or 0.02 of the pit per step.
constexpr float kAlignment = 0.5f;

// Records the movement loop's plays and stops, in order.
struct MoveSound final : Vitrel::Audio::IAudioController {
    using AudioEventId = Vitrel::Audio::AudioEventId;
    struct Call {
        bool play;
        bool loop;
        // The defaulted comparison lets whole vectors of calls be checked with EXPECT_EQ, order
        // included.
        bool operator==(const Call&) const = default;
    };
    bool Inited() const override { return true; }
    void StopAllSounds(Vitrel::Audio::AudioType) override {}
    void StopAllLoopingSounds() override {}
    void StopMusic(Vitrel::Audio::AudioPriority, std::function<void()>) override {}
    std::shared_ptr<Vitrel::Audio::AudioSpeaker> Play(AudioId id, bool loop, float) override {
        // Other sounds are passed over, so the log holds nothing but the movement loop. `loop` is
        // kept to show that the sound was asked for as a loop and not as a single play.
        if (id == AudioId::IngameBATMOVE) calls.push_back({true, loop});
        return nullptr;
    }
    std::shared_ptr<Vitrel::Audio::AudioSpeaker> PlayEvent(AudioEventId, bool, float) override { return nullptr; }
    void PlayOnInit(AudioId, bool) override {}
    void Stop(AudioId id, float) override {
        // A stop has no loop flag, so it is stored as false, which is what kStop compares with.
        if (id == AudioId::IngameBATMOVE) calls.push_back({false, false});
    }
    void StopEvent(AudioEventId, float) override {}
    void PauseAll() override {}
    void UnPauseAll() override {}
    void ApplyLowpassToMusic(float) override {}
    void TurnOffLowpassOnMusic(float) override {}
    void UpdateAudioVolumeBySavedSettings() override {}
    std::vector<Call> calls;
};

int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    // The search goes on one character after the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

const MoveSound::Call kLoop{true, true};
const MoveSound::Call kStop{false, false};

// Only the touch settings are filled in; a test that uses another input type sets that part
// itself. The three level scales differ, so a pit that reads the wrong one moves by a visibly
// wrong amount.
std::shared_ptr<GameplayConfig> Tuning(float speed) {
    auto config = std::make_shared<GameplayConfig>();
    GameplayConfigSettings& touch = config->m_touchSettings;
    touch.m_batMoveSpeed = speed;
    touch.m_ballAlignmentSpeedFactor = kAlignment;
    touch.m_horizontalLevelSpeedScale = 1.0f;
    touch.m_verticalLevelSpeedScale = 2.0f;
    touch.m_circleLevelSpeedScale = 0.5f;
    return config;
}

class BatControlWorld : public PlayWorld {
public:
    BatControlWorld() {
        config = Tuning(kSpeed);
        // The tuning is registered before any bat exists, so a control finds it from its first
        // step.
        ConfigManager::Instance()->SetConfig(config);
        // The provider gets a plain pointer to a member of this fixture, which must therefore stay
        // alive as long as bats can play sounds.
        if (audioProvider) audioProvider->SetController(&moveSound);
    }
    ~BatControlWorld() override {
        // The bats' behaviours still reach the sound log as they go.
        if (bats_) bats_->Destroy();
        bats_.reset();
        // The registry is a process-wide instance, so leaving it would hand this test's tuning to
        // the next test.
        ConfigManager::s_instance.reset();
        // The static pointer may refer to inputTypes, a member that is about to be destroyed.
        GameplayConfig::SetPlayerInputTypes(nullptr);
    }

    // A bat that has arrived with its control (after its storm trigger when
    // asked) and whose level has started.
    std::shared_ptr<Bat> Playing(LevelBatData entry = BatEntry(), bool withStormTrigger = false) {
        // The order matters: the trigger is added before the control, then time passes for the bat
        // to arrive, and only then does the level start, which switches the control on. On return
        // the bat stands at the middle of its pit, at 0.5.
        auto bat = Bats().SpawnBat(entry);
        if (withStormTrigger) {
            // Apart from the bat it has no services; the tests use it just to hold a current
            // storm.
            trigger = std::make_shared<EntityBehaviourBatShardStorm>(nullptr, bat, nullptr, nullptr, nullptr);
            bat->AddBehaviour(trigger);
        }
        control = std::make_shared<EntityBehaviourBatControl>(bat, bat->GameplayInput(), hub);
        bat->AddBehaviour(control);
        Seconds(2.6);
        progress.LevelStarted.Invoke();
        return bat;
    }

    static float T(const Bat& bat) {
        // The movement clip's normalised time is the bat's place along the pit, from 0 at one end
        // to 1 at the other, so the tests measure movement in fractions of the pit.
        return bat.AnimatorRef()->GetCurrentAnimatorStateInfo(Bat::_baseAnimLayer).normalizedTime;
    }

    std::shared_ptr<GameplayConfig> config;
    InMemoryPlayerInputTypes inputTypes;
    MoveSound moveSound;
    std::shared_ptr<EntityBehaviourBatShardStorm> trigger;
    std::shared_ptr<EntityBehaviourBatControl> control;
};

struct EndCase {
    float axis;
    float end;
};

class TowardAnEnd : public BatControlWorld, public ::testing::WithParamInterface<EndCase> {};

// Pushing on against the end still counts as moving: the state and the loop follow the input and
// not the bat's progress. The loop is started once for all 40 steps and stops when the axis is
// released.
TEST_P(TowardAnEnd, HoldsTheBatAtTheEndWhileTheLoopKeepsPlaying) {
    auto bat = Playing();
    players.p1.axis.SetValue({GetParam().axis, 0.0f});
    Steps(40);  // the end is reached after 13 steps
    // The comparison is exact because the movement is clamped: from 0.5, 13 steps of 0.04 would
    // otherwise reach 1.02 or -0.02.
    EXPECT_EQ(T(*bat), GetParam().end);
    EXPECT_EQ(control->CurrentState(), State::Moving);
    EXPECT_EQ(moveSound.calls, (std::vector<MoveSound::Call>{kLoop}));
    // The clip runs from +x at t = 0 to -x at t = 1.
    EXPECT_NEAR(bat->Rigidbody2D()->position().x, 80.0f - GetParam().end * 160.0f, 1e-3f);

    players.p1.axis.SetValue({0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(control->CurrentState(), State::Stopped);
    EXPECT_EQ(moveSound.calls, (std::vector<MoveSound::Call>{kLoop, kStop}));
    EXPECT_EQ(T(*bat), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Ends, TowardAnEnd, ::testing::Values(EndCase{-1.0f, 0.0f}, EndCase{1.0f, 1.0f}));

// A freeze holds the bat's place and velocity but leaves the input handling running, so releasing
// and pushing the axis still stops and restarts the loop.
TEST_F(BatControlWorld, FrozenInputStartsAndStopsTheLoopButTheBatStaysAndStops) {
    auto bat = Playing();
    players.p1.axis.SetValue({1.0f, 0.0f});
    Steps(3);
    // Without a real movement before the freeze, the check for zero velocity afterwards would
    // prove nothing.
    ASSERT_LT(bat->Velocity.x, 0.0f);  // toward -x, the screen's right
    bat->FreezePlayersPaddle();
    const float at = T(*bat);
    Steps(1);
    // The body still catches up with the last move before the freeze.
    Steps(1);
    EXPECT_EQ(T(*bat), at);
    EXPECT_EQ(bat->Velocity, Vector3());

    // Passing through zero gives the stop, and the new direction gives the second start that the
    // log expects at the end.
    players.p1.axis.SetValue({0.0f, 0.0f});
    Steps(1);
    players.p1.axis.SetValue({-1.0f, 0.0f});
    Steps(1);
    ASSERT_TRUE(bat->IsFrozen());
    EXPECT_EQ(T(*bat), at);
    EXPECT_EQ(bat->Velocity, Vector3());
    EXPECT_EQ(moveSound.calls, (std::vector<MoveSound::Call>{kLoop, kStop, kLoop}));
}

// Pointer values are distances and are summed until a step reads them; the axis is a held
// position, so the last value wins and stays in force for later steps.
TEST_F(BatControlWorld, PointerMovesBetweenStepsAddUpTheAxisDoesNotAndBothAreReadOnce) {
    auto bat = Playing();
    ASSERT_FLOAT_EQ(T(*bat), 0.5f);
    auto& mouse = players.p1.mouse;
    auto& axis = players.p1.axis;
    mouse.SetValue({0.25f, 0.0f});
    mouse.SetValue({0.5f, 0.0f});
    mouse.SetValue({0.25f, 0.0f});
    axis.SetValue({0.5f, 0.0f});
    axis.SetValue({0.25f, 0.0f});
    Steps(1);
    // (0.25 + 0.5 + 0.25 + 0.25) × 2 × 0.02
    EXPECT_NEAR(T(*bat), 0.55f, 1e-5f);
    // What remains is the axis: 0.25 × 2 × 0.02 = 0.01, from 0.55 to 0.56.
    Steps(1);  // the pointer's sum was used up; the axis holds
    EXPECT_NEAR(T(*bat), 0.56f, 1e-5f);

    // A pointer move caught just before the input is switched off is dropped
    // with the step, not carried into the next activation.
    axis.SetValue({0.0f, 0.0f});
    mouse.SetValue({1.0f, 0.0f});
    bat->DisableInput();
    Steps(1);
    mouse.SetValue({0.0f, 0.0f});
    progress.LevelStarted.Invoke();
    Steps(1);
    // Had the dropped pointer move of 1.0 been kept, the bat would have gone on by 0.04 to 0.60.
    EXPECT_NEAR(T(*bat), 0.56f, 1e-5f);
}

struct PitCase {
    const char* name;
    PitType pit;
    Engine::Vector2 input;
    float turn;  // degrees about z of the bat object
    float moved;
};

class EachPit : public BatControlWorld, public ::testing::WithParamInterface<PitCase> {};

// The expected move is input × 2 × 0.02 × the pit's scale, with the input taken along the pit's
// own direction: 0.04 at the bottom, 0.08 at the sides and 0.02 in the circles.
TEST_P(EachPit, ReadsTheInputAlongItsPitAtItsPitsSpeedScale) {
    const PitCase& c = GetParam();
    auto bat = Playing(BatEntry(0, c.pit));
    // The turn is applied after the bat has arrived, and a half turn reverses which way the same
    // input moves it.
    bat->TransformRef()->SetLocalEulerAngles(Vector3(0, 0, c.turn));
    const float from = T(*bat);
    players.p1.axis.SetValue(c.input);
    Steps(1);
    EXPECT_NEAR(T(*bat) - from, c.moved, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Pits, EachPit,
    ::testing::Values(PitCase{"BottomAlongX", PitType::Node_Pit_001, {1, 0}, 0, 0.04f},
                      PitCase{"BottomIgnoresY", PitType::Node_Pit_001, {0, 1}, 0, 0.0f},
                      PitCase{"SideAlongYTwiceAsFast", PitType::Node_Pit_002, {0, 1}, 0, 0.08f},
                      PitCase{"SideIgnoresX", PitType::Node_Pit_002, {1, 0}, 0, 0.0f},
                      PitCase{"OtherSide", PitType::Node_Pit_006, {0, -1}, 0, -0.08f},
                      PitCase{"CircleAtHalfSpeed", PitType::Node_Pit_003, {1, 0}, 0, 0.02f},
                      PitCase{"OtherCircle", PitType::Node_Pit_004, {1, 0}, 0, 0.02f},
                      PitCase{"UpsideDownInverts", PitType::Node_Pit_001, {1, 0}, 180, -0.04f}),
    [](const auto& info) { return std::string(info.param.name); });

struct VelocityCase {
    const char* name;
    bool active;
    float movedTo;  // where something else puts the movement state
    Vector3 velocity;
    Engine::Vector2 bodyVelocity;
};

class MovedBySomethingElse : public BatControlWorld, public ::testing::WithParamInterface<VelocityCase> {};

// The control derives the velocity from how far the bat went during the step, so a move that did
// not come from its own input counts too. A switched-off control leaves the velocity alone.
TEST_P(MovedBySomethingElse, TakesItsVelocityFromTheStepsMoveCappedAt100) {
    const VelocityCase& c = GetParam();
    auto bat = Playing();
    if (!c.active) bat->DisableInput();
    // Three different non-zero values tell an untouched velocity from one that was reset or
    // computed.
    const Vector3 untouched(1, 2, 3);
    bat->Velocity = untouched;
    bat->PlayAnimMovement(c.movedTo);
    Steps(1);  // the body reaches the moved node at this step
    EXPECT_NEAR(bat->Velocity.x, c.velocity.x, 1e-2f);
    EXPECT_NEAR(bat->Velocity.y, c.velocity.y, 1e-2f);
    EXPECT_NEAR(bat->Velocity.z, c.velocity.z, 1e-2f);
    // The inactive case makes no claim about the body's velocity. In the active ones it is a fixed
    // 0.01 toward the movement, the same for the slow and the capped move, and zero at rest.
    if (c.active) {
        EXPECT_NEAR(bat->Rigidbody2D()->velocity().x, c.bodyVelocity.x, 1e-6f);
        EXPECT_NEAR(bat->Rigidbody2D()->velocity().y, c.bodyVelocity.y, 1e-6f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovedBySomethingElse,
    // 0.001 of the 160-unit pit in 0.02 s is 8 units a second; half the pit
    // (4000 a second) is capped. The clip runs toward -x.
    ::testing::Values(VelocityCase{"Slow", true, 0.501f, Vector3(-8, 0, 0), {-0.01f, 0}},
                      VelocityCase{"FastIsCapped", true, 1.0f, Vector3(-100, 0, 0), {-0.01f, 0}},
                      VelocityCase{"Still", true, 0.5f, Vector3(), {0, 0}},
                      VelocityCase{"InactiveKeepsItsVelocity", false, 1.0f, Vector3(1, 2, 3), {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// None means a storm trigger with no storm set on it, while NoTrigger means that the bat lacks the
// trigger behaviour altogether.
enum class Storm { None, NoTrigger, Delay, Firing };

struct AlignmentCase {
    const char* name;
    bool ballHeading;
    Storm storm;
    float speed;
};

class Alignment : public BatControlWorld, public ::testing::WithParamInterface<AlignmentCase> {};

// The slow-down needs a heading ball and no firing storm. A storm still in its opening delay does
// not lift it, and a missing trigger is treated like no storm.
TEST_P(Alignment, SlowsTheBatForAHeadingBallUnlessItsStormIsFiring) {
    const AlignmentCase& c = GetParam();
    auto bat = Playing(BatEntry(), c.storm != Storm::NoTrigger);
    if (c.storm == Storm::Delay || c.storm == Storm::Firing) {
        // Posed, not started: no services, so it runs nothing.
        auto storm = std::make_shared<EntityBehaviourShardStorm>(nullptr, nullptr, nullptr, nullptr, bat, nullptr,
                                                                 nullptr, 0.0f, nullptr);
        // Exactly one of the two flags is set in each storm case, which is all that the control's
        // speed depends on here.
        storm->IsDelayStarted = c.storm == Storm::Delay;
        storm->IsStormActive = c.storm == Storm::Firing;
        trigger->SetCurrentShardStorm(storm);
    }
    bat->HitByFutureBall = c.ballHeading;
    EXPECT_FLOAT_EQ(control->MoveSpeed(), c.speed);

    // The mark must survive a step without movement; it is used up by the first step that moves
    // the bat, which still runs at the slowed speed.
    Steps(1);  // no input: the mark waits for the bat's next move
    EXPECT_EQ(bat->HitByFutureBall, c.ballHeading);
    const float from = T(*bat);
    players.p1.axis.SetValue({1.0f, 0.0f});
    Steps(1);
    // Slowed, the step covers 1 × 0.02 = 0.02 of the pit; at full speed it covers 0.04.
    EXPECT_NEAR(T(*bat) - from, c.speed * 0.02f, 1e-5f);
    EXPECT_FALSE(bat->HitByFutureBall);
}

INSTANTIATE_TEST_SUITE_P(
    Storms, Alignment,
    ::testing::Values(AlignmentCase{"NoBallHeading", false, Storm::None, kSpeed},
                      AlignmentCase{"BonusBatWithoutTrigger", true, Storm::NoTrigger, kSpeed * kAlignment},
                      AlignmentCase{"NoStorm", true, Storm::None, kSpeed * kAlignment},
                      AlignmentCase{"StormInItsOpeningDelay", true, Storm::Delay, kSpeed * kAlignment},
                      AlignmentCase{"StormFiring", true, Storm::Firing, kSpeed}),
    [](const auto& info) { return std::string(info.param.name); });

// Opposite directions and different speeds keep the two bats apart: the first goes from 0.5 to
// 0.54 by the touch tuning, the second to 0.44 by the controller tuning.
TEST_F(BatControlWorld, EachBatSteersWithItsOwnPlayersInputAndTuningSet) {
    inputTypes.Set(1, Vitrel::ActiveInputType::Controller);
    // The input types are set before the bats are spawned and are cleared again by the fixture's
    // destructor.
    GameplayConfig::SetPlayerInputTypes(&inputTypes);
    config->m_controllerSettings.m_batMoveSpeed = 3.0f;
    auto first = Bats().SpawnBat(BatEntry(0));
    auto second = Bats().SpawnBat(BatEntry(1));
    for (const auto& bat : {first, second})
        bat->AddBehaviour(std::make_shared<EntityBehaviourBatControl>(bat, bat->GameplayInput(), hub));
    Seconds(2.6);
    progress.LevelStarted.Invoke();
    players.p1.axis.SetValue({1.0f, 0.0f});
    players.p2.axis.SetValue({-1.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(T(*first), 0.5f + kSpeed * 0.02f, 1e-5f);
    EXPECT_NEAR(T(*second), 0.5f - 3.0f * 0.02f, 1e-5f);
}

// The control looks the tuning up again as it runs instead of keeping the first one: the three
// stages go from 0.5 to 0.54, then by 0.08 to 0.62, then on at the default speed.
TEST_F(BatControlWorld, AReplacedTuningAssetIsReadAgainAndAMissingOneFallsBackToDefaults) {
    auto bat = Playing();
    players.p1.axis.SetValue({1.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(T(*bat), 0.5f + kSpeed * 0.02f, 1e-5f);

    ConfigManager::Instance()->SetConfig(Tuning(4.0f));
    config.reset();  // the registry held the only other reference
    Steps(1);
    EXPECT_NEAR(T(*bat), 0.54f + 4.0f * 0.02f, 1e-5f);

    ConfigManager::Instance()->Clear();
    // Two steps are run without a config so that the check on the log can show that the warning is
    // written once and not per step.
    Steps(2);
    const float defaultSpeed = GameplayConfigSettings().BatMoveSpeed();
    EXPECT_NEAR(T(*bat), 0.62f + 2 * defaultSpeed * 0.02f, 1e-5f);
    EXPECT_EQ(CountOf(log.Text(), "No GameplayConfig"), 1);
}

// Starting twice must not subscribe twice, and removal must undo what the start did, or the input
// would call into a behaviour that is gone.
TEST_F(BatControlWorld, ActivationTellsListenersAndTheBehavioursRemovalStopsTheLoopAndLetsGoOfInput) {
    std::vector<bool> activated;
    auto bat = Bats().SpawnBat(BatEntry());
    control = std::make_shared<EntityBehaviourBatControl>(bat, bat->GameplayInput(), hub);
    // The listener is added before the behaviour joins the bat, so no activation can be missed.
    control->Activated.Add(Base::Delegate<void(bool)>([&](bool on) { activated.push_back(on); }));
    bat->AddBehaviour(control);
    Seconds(2.6);
    progress.LevelStarted.Invoke();
    progress.LevelStarted.Invoke();  // once more: still one subscription each
    EXPECT_EQ(players.p1.axis.SubscriberCount(), 1u);
    EXPECT_EQ(players.p1.mouse.SubscriberCount(), 1u);
    players.p1.axis.SetValue({1.0f, 0.0f});
    Steps(1);

    bat->DisableInput();
    EXPECT_EQ(players.p1.axis.SubscriberCount(), 0u);
    // Switched off, the bat keeps its state and its loop.
    EXPECT_EQ(control->CurrentState(), State::Moving);
    EXPECT_EQ(moveSound.calls, (std::vector<MoveSound::Call>{kLoop}));

    // The control is switched on again so that its removal happens while it is subscribed and its
    // loop is playing.
    progress.LevelStarted.Invoke();
    bat->RemoveAllBehaviours();
    // Two starts, the switch-off and the third start make four entries; removing the behaviour
    // does not report a deactivation.
    EXPECT_EQ(activated, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(players.p1.axis.SubscriberCount(), 0u);
    EXPECT_EQ(players.p1.mouse.SubscriberCount(), 0u);
    EXPECT_EQ(moveSound.calls, (std::vector<MoveSound::Call>{kLoop, kStop}));
}

}  // namespace
}  // namespace BrickTest
