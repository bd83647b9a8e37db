// The bat: arrival and departure, player slots, freezing, the body following
// the animated node along the pit, the prediction dot's mark, and what bricks
// take from the bat, shards and storm parts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/Template.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "shell/visuals/IPaddleCoopVisualHandler.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/entities/ShardsController.h"

namespace BrickTest {
namespace {

using Vitrel::Audio::AudioId;

// Checks the bat from its arrival to its departure, along with what its shards and storm parts do
// to bricks. Tests spawn bats through the Bats() controller, let time pass with Seconds or Steps,
// and then read animator states, played sounds, the log or the body's position. Small probe
// behaviours take the place of the real ones and count the bat's calls in a shared CallLog. The
// game mode is set before the spawn, and a test that changes mode midway destroys the bats
// controller first. This helper is false when the bat has no animator.
bool InState(const Bat& bat, int layer, const char* state) {
    return bat.AnimatorRef() && bat.AnimatorRef()->GetCurrentAnimatorStateInfo(layer).IsName(state);
}

// A stand-in for each behaviour the bat calls, recording the calls.
struct CallLog {
    // The less obvious two: stepped counts the ManualUpdate calls and stormsEnded the
    // RequireDestroy calls.
    int activated = 0, deactivated = 0, stepped = 0, shuffled = 0, stormsEnded = 0;
};

// Joins the behaviour base, which lets it be attached to a bat, with the control interface the bat
// calls.
class ControlProbe final : public EntityBehaviour, public IBatControl {
public:
    ControlProbe(std::shared_ptr<GameEntity> bat, CallLog& log) : EntityBehaviour(std::move(bat)), m_log(log) {}
    void Activate() override { ++m_log.activated; }
    void Deactivate() override { ++m_log.deactivated; }
    void ManualUpdate() override { ++m_log.stepped; }

private:
    CallLog& m_log;
};

class ShuffleProbe final : public EntityBehaviour, public IBatShuffle {
public:
    ShuffleProbe(std::shared_ptr<GameEntity> bat, CallLog& log) : EntityBehaviour(std::move(bat)), m_log(log) {}
    void Init() override { ++m_log.shuffled; }

private:
    CallLog& m_log;
};

// Plays two parts at once: the bat's storm behaviour and the running storm that it hands out.
class StormProbe final : public EntityBehaviour, public IBatShardStorm, public IShardStormRun {
public:
    StormProbe(std::shared_ptr<GameEntity> bat, CallLog& log) : EntityBehaviour(std::move(bat)), m_log(log) {}
    // Returns this object as the running storm, or null while the flag is off. The cast is needed
    // because the method is const but the caller gets a pointer it may call RequireDestroy on.
    IShardStormRun* CurrentShardStorm() const override { return running ? const_cast<StormProbe*>(this) : nullptr; }
    // Only counts: the flag stays as it is, so the test decides when the storm stops running.
    void RequireDestroy() override { ++m_log.stormsEnded; }
    bool running = true;

private:
    CallLog& m_log;
};

// Keeps real state instead of counting, and starts enabled so that a freeze switching it off can
// be seen.
class VortexGustProbe final : public EntityBehaviour, public IVortexGust {
public:
    explicit VortexGustProbe(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    bool enabled = true;
};

// Records the player a co-op look is given.
class CoopLook final : public Engine::Cloneable<CoopLook>, public Vitrel::IPaddleCoopVisualHandler {
public:
    void SetPlayer(int playerIndex) override { s_players.push_back(playerIndex); }
    // Static, because bats are clones of the template and a test has no handle on the looks inside
    // them. It outlasts each instance, so a test must clear it before use.
    static inline std::vector<int> s_players;
};

class BatWorld : public PlayWorld {
public:
    ~BatWorld() override {
        if (shards_) shards_->Destroy();
    }
    // Built on first use, so tests without shards never create the controller and the destructor
    // then has nothing to end.
    ShardsController& Shards() {
        if (!shards_)
            shards_ = std::make_unique<ShardsController>(nullptr, hub, entitiesRoot, entities, &score, &achievements);
        return *shards_;
    }
    std::unique_ptr<ShardsController> shards_;

    std::shared_ptr<Bat> Arrived() {
        auto bat = Bats().SpawnBat(BatEntry());
        // Just past the 2.5 s the arrival takes, so callers get a bat that has its collisions on.
        Seconds(2.6);
        EXPECT_TRUE(bat->IsSpawnAnimPlayed());
        return bat;
    }
};

TEST_F(BatWorld, ArrivalPlaysATransitionAndTheMiddleOfThePitThenSwitchesCollisionsOnAfterTwoAndAHalfSeconds) {
    int arrived = 0, batsSpawned = 0;
    Bats().BatsSpawned.Add(Base::Action([&] { ++batsSpawned; }));
    auto bat = Bats().SpawnBat(BatEntry());
    // Added after the spawn and still in time, since the arrival ends only 2.5 s later.
    bat->SpawnAnimPlayed.Add(Base::Delegate<void(Bat*)>([&](Bat*) { ++arrived; }));
    ASSERT_NE(bat->AnimatorRef(), nullptr);
    // Either transition is accepted, so the test does not depend on which one is picked.
    EXPECT_TRUE(InState(*bat, Bat::_transitionsLayer, "Transition1") || InState(*bat, Bat::_transitionsLayer, "Transition0"));
    EXPECT_TRUE(InState(*bat, Bat::_baseAnimLayer, "Node_Pit_001"));
    // Half of the pit's clip is the middle of the pit, which is the x of 0 checked at the end.
    EXPECT_FLOAT_EQ(bat->AnimatorRef()->GetCurrentAnimatorStateInfo(Bat::_baseAnimLayer).normalizedTime, 0.5f);
    EXPECT_EQ(sound.Played(AudioId::UIBatFlyIn), 1);
    EXPECT_FALSE(bat->IsCollisionsOn());

    // 2.4 s and then 0.2 s more put one check on each side of the 2.5 s mark.
    Seconds(2.4);
    EXPECT_FALSE(bat->IsCollisionsOn());
    EXPECT_EQ(arrived, 0);
    Seconds(0.2);
    EXPECT_TRUE(bat->IsCollisionsOn());
    EXPECT_TRUE(bat->IsSpawnAnimPlayed());
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(batsSpawned, 1);
    EXPECT_TRUE(InState(*bat, Bat::_pitAnimLayer, "PitUp"));
    EXPECT_EQ(sound.Played(AudioId::UIBatConnect), 1);
    // The movement state holds its time: the bat waits in the middle.
    EXPECT_NEAR(bat->WorldPosition().x, 0.0f, 1e-3f);
}

TEST_F(BatWorld, TheSecondBatIsPlayerTwoWhateverItsEntrySaysAndAThirdIsRefused) {
    // The entries ask for player 1 first and player 0 second, the reverse of the slots the bats
    // get. Slots follow the order of spawning.
    auto first = Bats().SpawnBat(BatEntry(1));
    auto second = Bats().SpawnBat(BatEntry(0));
    EXPECT_EQ(first->PlayerIndex(), 0);
    EXPECT_EQ(first->GameplayInput(), &players.p1);
    EXPECT_EQ(second->PlayerIndex(), 1);
    EXPECT_EQ(second->GameplayInput(), &players.p2);
    EXPECT_EQ(Bats().PlayerBat(1), second);

    // The refusal gives a null pointer and a log entry and leaves both existing bats in their
    // slots.
    EXPECT_EQ(Bats().SpawnBat(BatEntry()), nullptr);
    EXPECT_NE(log.Text().find("at most two bats"), std::string::npos);
    EXPECT_EQ(Bats().GetNumActivePlayers(), 2);
    EXPECT_EQ(Bats().PlayerBat(0), first);
}

TEST_F(BatWorld, LevelCompleteTwiceDepartsOnceAfterPitDown) {
    auto bat = Arrived();
    bat->ShowLevelComplete();
    // The second call must not start another departure; the single fly-away sound at the end
    // proves it.
    bat->ShowLevelComplete();
    Steps(2);
    EXPECT_FALSE(bat->IsCollisionsOn());
    EXPECT_TRUE(InState(*bat, Bat::_pitAnimLayer, "PitDown"));
    // The bat first sinks into the pit. The transition out, and its sound, come only after that.
    EXPECT_EQ(sound.Played(AudioId::IngameBatFlyAway), 0);
    Seconds(0.6);
    EXPECT_TRUE(InState(*bat, Bat::_transitionsLayer, "TransitionStart"));
    Seconds(1.0);
    EXPECT_EQ(sound.Played(AudioId::IngameBatFlyAway), 1);
}

TEST_F(BatWorld, ADepartureAskedDuringTheArrivalWaitsForIt) {
    auto bat = Bats().SpawnBat(BatEntry());
    Seconds(0.5);
    // Asked at 0.5 s, in the middle of the arrival. It is still pending at 2.0 s and takes effect
    // once the arrival is over, by 2.6 s.
    bat->ShowLevelComplete();
    Seconds(1.5);
    EXPECT_FALSE(InState(*bat, Bat::_pitAnimLayer, "PitDown"));
    EXPECT_FALSE(bat->IsSpawnAnimPlayed());
    Seconds(0.6);  // the arrival ends at 2.5 s
    EXPECT_TRUE(bat->IsSpawnAnimPlayed());
    EXPECT_TRUE(InState(*bat, Bat::_pitAnimLayer, "PitDown"));
    // The waiting departure wins over the end of the arrival, which would otherwise leave the
    // collisions on.
    EXPECT_FALSE(bat->IsCollisionsOn());
    Seconds(0.6);
    EXPECT_TRUE(InState(*bat, Bat::_transitionsLayer, "TransitionStart"));
}

TEST_F(BatWorld, ThePowerLevelIsItsPlayersPowerOverAFullMeter) {
    // Set before the spawn to show that the bat reads the level when it is made; the later changes
    // reach it while it lives. A full meter is 1000, so 500 gives 0.5 and 750 gives 0.75.
    power.SetPower(0, 500);
    auto bat = Bats().SpawnBat(BatEntry());
    Engine::Animator* animator = bat->AnimatorRef();
    EXPECT_FLOAT_EQ(animator->GetFloat("PowerLevel"), 0.5f);
    power.AddPower(0, 250);
    EXPECT_FLOAT_EQ(animator->GetFloat("PowerLevel"), 0.75f);
    power.AddPower(1, 1000);  // the other player's meter
    EXPECT_FLOAT_EQ(animator->GetFloat("PowerLevel"), 0.75f);
}

TEST_F(BatWorld, BonusLevelsIgnorePowerChanges) {
    // Must come before the spawn, as the bat is set up for the mode in force at that time.
    progress.world._gameMode = GameMode::Bonus;
    power.SetPower(0, 500);
    auto bat = Bats().SpawnBat(BatEntry());
    power.AddPower(0, 250);
    EXPECT_FLOAT_EQ(bat->AnimatorRef()->GetFloat("PowerLevel"), 0.0f);
}

TEST_F(BatWorld, TwoFreezesInARowKeepTheBatFrozenOneSecondFromTheSecond) {
    auto bat = Arrived();
    bat->FreezePlayersPaddle();
    EXPECT_TRUE(bat->IsFrozen());
    EXPECT_TRUE(InState(*bat, Bat::_effectsAnimLayer, "BrickImpact"));
    Seconds(0.6);
    bat->FreezePlayersPaddle();
    // 1.5 s after the first freeze but only 0.9 s after the second. A thaw timed from the first
    // would have come at 1.0 s and ended the freeze too early.
    Seconds(0.9);
    EXPECT_TRUE(bat->IsFrozen());
    // Now 1.1 s after the second freeze, just past its one second.
    Seconds(0.2);
    EXPECT_FALSE(bat->IsFrozen());
    int hits = 0;
    for (auto e : sound.events) hits += e == Vitrel::Audio::AudioEventId::IngameBrickHitBat;
    // The hit is reported for both freezes, including the one that found the bat already frozen.
    EXPECT_EQ(hits, 2);
}

TEST_F(BatWorld, ScrubbingTheMovementStateCarriesTheBodyAlongThePit) {
    auto bat = Arrived();
    struct Case {
        float t, x;
    };
    // The clip runs from +x to -x: the screen's left to right under the
    // gameplay camera, which looks at the field from behind.
    for (const Case c : {Case{0.0f, 80.0f}, Case{1.0f, -80.0f}, Case{0.25f, 40.0f}, Case{0.5f, 0.0f}}) {
        bat->PlayAnimMovement(c.t);
        Steps(2);  // the pose is written after the frame's physics step
        const Engine::Vector2 at = bat->Rigidbody2D()->position();
        EXPECT_NEAR(at.x, c.x, 1e-3f) << "t = " << c.t;
        EXPECT_NEAR(at.y, -46.0f, 1e-3f) << "t = " << c.t;
    }
}

TEST_F(BatWorld, TheBodyTakesThePaddleRootsTurn) {
    auto bat = Arrived();
    ASSERT_NE(bat->Root(), nullptr);
    const float before = bat->Rigidbody2D()->rotation();
    bat->Root()->SetLocalEulerAngles(Vector3(0, 0, 30));
    Steps(1);
    // The remainder brings the difference into -180 to 180 degrees, so a turn that comes out as
    // 359.9999 or -360 still counts as none.
    EXPECT_NEAR(std::remainder(bat->Rigidbody2D()->rotation() - before - 30.0f, 360.0f), 0.0f, 1e-3f);
}

TEST_F(BatWorld, ABallHeadingForTheBatMarksItThroughItsPredictionDot) {
    auto bat = Arrived();
    // Made outside the bats' and balls' controllers but given the bats controller, through which
    // it can reach the bat. It starts at y 10 straight above the bat, which waits at x 0, y -46.
    auto ball = Track(GameEntity::Create<BallDefault>(balls, BallType::Node_Ball_001, Vector3(0, 10, 0), entitiesRoot,
                                                      hub, nullptr, &Bats(), 0, GameMode::Classic,
                                                      entities->PredictionDot));
    ball->Speed = 40.0f;
    // Straight down at the set speed, so the predicted path ends on the bat.
    ball->Rigidbody2D()->SetVelocity({0.0f, -40.0f});
    ball->Update();  // outside a controller: stepped by hand
    EXPECT_TRUE(bat->HitByFutureBall);
}

TEST_F(BatWorld, TheBatDrivesItsBehavioursThroughArrivalLevelStartDepartureAndAStop) {
    CallLog calls;
    auto bat = Bats().SpawnBat(BatEntry());
    // The factory attaches the behaviours after the spawn, before the
    // arrival's second step looks for them.
    bat->AddBehaviour(std::make_shared<ControlProbe>(bat, calls));
    bat->AddBehaviour(std::make_shared<ShuffleProbe>(bat, calls));
    Steps(2);
    EXPECT_EQ(calls.shuffled, 1);
    // Taken as a base, because how many of the first two steps already reach the control is not
    // what is tested here.
    const int stepped = calls.stepped;
    Steps(5);
    EXPECT_EQ(calls.stepped, stepped + 5);  // once per physics step
    progress.LevelStarted.Invoke();
    EXPECT_EQ(calls.activated, 1);
    // Disabling input, level complete and stopping each deactivate the control again, without a
    // check whether it is already off; hence the counts 1, 2, 3.
    bat->DisableInput();
    EXPECT_EQ(calls.deactivated, 1);
    bat->ShowLevelComplete();
    EXPECT_EQ(calls.deactivated, 2);
    bat->StopAutoLaunch();
    EXPECT_EQ(calls.deactivated, 3);
    // Stopping also detaches the behaviours, so nothing is left for later steps to drive.
    EXPECT_TRUE(bat->Behaviours().empty());
}

TEST_F(BatWorld, CancellingEndsOnlyARunningStormAndAFreezeTurnsTheVortexOff) {
    CallLog calls;
    auto bat = Arrived();
    bat->CancelShardStorm();  // no storm behaviour: nothing to end
    auto storm = std::make_shared<StormProbe>(bat, calls);
    auto vortex = std::make_shared<VortexGustProbe>(bat);
    bat->AddBehaviour(storm);
    bat->AddBehaviour(vortex);
    // The behaviour is attached but no storm runs, so CurrentShardStorm is null and there must be
    // no call to end it.
    storm->running = false;
    bat->CancelShardStorm();
    EXPECT_EQ(calls.stormsEnded, 0);
    storm->running = true;
    bat->CancelShardStorm();
    EXPECT_EQ(calls.stormsEnded, 1);
    bat->FreezePlayersPaddle();
    EXPECT_FALSE(vortex->enabled);
}

TEST_F(BatWorld, CoopBatsGiveTheirPlayerToEveryCoopLookAndOtherModesDoNot) {
    auto batTemplate = Engine::Resources::Load<Engine::Template>("Gameplay/Templates/Bat");
    ASSERT_TRUE(batTemplate && batTemplate->root());
    // An inactive child as well as the active root carries a look, to show that the player is
    // passed to hidden parts of the bat too.
    Engine::GameObject* hidden = Engine::GameObject::Create("HiddenLook");
    hidden->AddComponent<CoopLook>();
    hidden->SetActive(false);
    hidden->transform()->SetParent(batTemplate->root()->transform(), false);
    // The template has to be changed before the first spawn, since each bat is a copy of it.
    batTemplate->root()->AddComponent<CoopLook>();
    CoopLook::s_players.clear();
    Bats().SpawnBat(BatEntry());
    EXPECT_TRUE(CoopLook::s_players.empty());
    // Destroyed and reset so that the next call to Bats() builds a new controller under the co-op
    // mode, with its player slots free again.
    bats_->Destroy();
    bats_.reset();
    progress.world._gameMode = GameMode::EndlessCoop;
    Bats().SpawnBat(BatEntry());
    Bats().SpawnBat(BatEntry());
    // Two looks a bat, and two bats: player 0 twice, then player 1 twice.
    EXPECT_EQ(CoopLook::s_players, (std::vector<int>{0, 0, 1, 1}));
}

// The shipped bat's paddle: player 0's and player 1's colours in co-op, the
// template's own material otherwise.
TEST_F(BatWorld, InCoOpEachPaddleTakesItsPlayersMaterial) {
    // Finds the paddle's body by its path below the visual and gives null if there is none.
    auto material = [](const Bat& bat) {
        Engine::Transform* body = bat.Visual()->Find("Turning/Paddle_Root/Body");
        return body ? body->gameObject()->GetComponent<Engine::Renderer>()->sharedMaterial() : nullptr;
    };
    // Gameplay/Materials/BatPlayer0 and BatPlayer1.
    const auto player0 = entities->BatsResources->_playerColorMaterial0;
    const auto player1 = entities->BatsResources->_playerColorMaterial1;
    ASSERT_TRUE(player0 && player1);
    ASSERT_NE(player0, player1);
    auto single = Bats().SpawnBat(BatEntry());
    // The template's own material must differ from both player colours, or a co-op colour leaking
    // into other modes would go unnoticed.
    const auto own = material(*single);
    EXPECT_NE(own, player0);
    EXPECT_NE(own, player1);
    bats_->Destroy();
    bats_.reset();
    progress.world._gameMode = GameMode::EndlessCoop;
    auto first = Bats().SpawnBat(BatEntry(0, PitType::Node_Pit_006));
    auto second = Bats().SpawnBat(BatEntry(1, PitType::Node_Pit_006));
    EXPECT_EQ(material(*first), player0);
    EXPECT_EQ(material(*second), player1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(BatWorld, AStopppedBatLosesItsArrivalAndStaysWithoutCollisions) {
    auto bat = Bats().SpawnBat(BatEntry());
    bat->StopAutoLaunch();
    // Longer than the 2.5 s of an arrival, so one that was still pending would have finished by
    // now.
    Seconds(3.0);
    EXPECT_FALSE(bat->IsSpawnAnimPlayed());
    EXPECT_FALSE(bat->IsCollisionsOn());
}

TEST_F(BatWorld, ShardsAndStormPartsReportTheirBatOwnersPlayer) {
    Bats().SpawnBat(BatEntry());
    // The second bat is used as owner because its player is 1, which cannot be mistaken for a
    // default of 0 or for the -1 of no player.
    auto second = Bats().SpawnBat(BatEntry());
    auto boss = MakeBrick(BrickType::Node_Brick_009);
    auto shard = Shards().SpawnShard(Vector3(), Vector3(), 5);
    auto storm = Shards().SpawnShardStorm(Vector3(), Vector3(), 5);
    EXPECT_EQ(shard->PlayerIndex(), -1);  // no owner
    // A brick is an owner without a player, so the shard still reports -1.
    shard->SetOwner(boss);
    EXPECT_EQ(shard->PlayerIndex(), -1);
    storm->SetOwner(second);
    EXPECT_EQ(storm->PlayerIndex(), 1);
}

TEST_F(BatWorld, BricksScaleTheBatsShardsAndStormPartsDamageByTheirOwnModifiers) {
    // A copy, so the changed modifiers do not reach the resources that other bricks use.
    BricksResources tuned = *bricks;
    BrickData& data = tuned._bricks.at(BrickType::Node_Brick_001);
    // Far more than any hit below, so a loss is never cut short by the brick running out of
    // health.
    data.InitialHp = 1000;
    // Three different factors, so a dealer scaled by another's modifier gives a wrong loss. The
    // bat deals 10, the shard 7 and the storm part 5, which makes losses of 20, 21 and 20.
    data.DamageModifierPaddle = 2.0f;
    data.DamageModifierShard = 3.0f;
    data.DamageModifierShardstorm = 4.0f;
    data.ShardHitSound = AudioId::IngameBrickHitBat;
    data.DamageSound = AudioId{};
    auto bat = Bats().SpawnBat(BatEntry());
    auto shard = Shards().SpawnShard(Vector3(0, 20, 0), Vector3(), 7);
    auto storm = Shards().SpawnShardStorm(Vector3(0, 30, 0), Vector3(), 5);
    struct Case {
        IDamageDealer* dealer;
        float damage;
        AudioId sound;
    };
    for (const Case c : {Case{bat.get(), 10 * 2.0f, AudioId{}}, Case{shard.get(), 7 * 3.0f, AudioId::IngameBrickHitBat},
                         Case{storm.get(), 5 * 4.0f, AudioId::IngameBrickHitDamaged}}) {
        // A new brick for each dealer, so each loss is measured from full health.
        auto brick = MakeBrick(BrickType::Node_Brick_001, &tuned);
        // Clears what earlier dealers played, so the count of one belongs to this hit.
        sound.sounds.clear();
        brick->HitBrick(c.dealer);
        EXPECT_FLOAT_EQ(brick->InitialHp() - brick->CurrentHp(), c.damage);
        // The empty id in the bat's case means that no sound is checked for it.
        if (c.sound != AudioId{}) {
            EXPECT_EQ(sound.Played(c.sound), 1);
        }
    }
}

}  // namespace
}  // namespace BrickTest
