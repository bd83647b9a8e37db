// Power-ups: what a drop becomes as lives, meters and the boss bar decide,
// the count of extra lives in play, and the fall, gust and vortex rules.
#include <gtest/gtest.h>

#include <set>

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/PowerupsController.h"

namespace BrickTest {
namespace {

using Vitrel::Audio::AudioId;

class PowerupWorld : public PlayWorld {
public:
    // The tests assert which kinds turn up in a limited number of drops, which can be repeated
    // only from a fixed seed.
    PowerupWorld() { Base::Random::InitState(11); }
    ~PowerupWorld() override {
        if (powerups_) powerups_->Destroy();
    }
    // Each call replaces both the lives and the power-up controller, so a reference from an
    // earlier call must not be used afterwards. The power meters belong to the world and carry
    // over from one call to the next.
    PowerupsController& Powerups(int lives, bool bossBar = false, bool endless = false) {
        lives_ = std::make_unique<LivesController>(lives, 1);
        powerups_ = std::make_unique<PowerupsController>(endless, bossBar, entities->PowerupsResources, lives_.get(),
                                                         &power, hub, entitiesRoot);
        return *powerups_;
    }
    // The kinds of `n` drops, each taken off the field before the next.
    std::set<PowerupType> Drops(int n) {
        // Powerups() must have been called first. Taking each drop off the field keeps the number
        // of extra lives in play from building up, which would change what later drops become.
        std::set<PowerupType> kinds;
        for (int i = 0; i < n; ++i) {
            auto drop = powerups_->SpawnPowerup(Vector3(0, 10, 0), 0, 1);
            if (!drop) {
                // A fatal assertion can't be used in a function that returns a value, so the
                // failure is recorded and the loop goes on.
                ADD_FAILURE() << "a drop spawned nothing";
                continue;
            }
            kinds.insert(drop->PowerupData().Type);
            drop->Destroy(true);
        }
        return kinds;
    }
    std::unique_ptr<LivesController> lives_;
    std::unique_ptr<PowerupsController> powerups_;
};

TEST_F(PowerupWorld, WithTwoLivesEveryDropOffersALifeOrPowerOrBeesWhenRefused) {
    struct Case {
        bool allCharged;
        PowerupType refused;
    };
    for (const Case c : {Case{false, PowerupType::Node_PUPower_001}, Case{true, PowerupType::Node_PUOMGBEES_001}}) {
        // Both players' meters are set before the drops, since their charge decides what replaces
        // a refused kind: power while they are empty, bees once they are full.
        power.SetPower(0, c.allCharged ? 1000 : 0);
        power.SetPower(1, c.allCharged ? 1000 : 0);
        Powerups(2);
        // Comparing whole sets checks two things at once: both kinds turn up within the 40 drops,
        // and no third kind does.
        EXPECT_EQ(Drops(40), (std::set<PowerupType>{PowerupType::Node_PUExtra_001, c.refused})) << c.allCharged;
        EXPECT_EQ(powerups_->ExtraLifePowerups(), 0);
    }
}

TEST_F(PowerupWorld, ABossBarLevelTurnsADrawnMultiplierIntoTheExtraLifeChoice) {
    // The run without a boss bar is the control: it shows that 60 drops are enough for a
    // multiplier to appear, which gives its absence in the second run a meaning.
    Powerups(5, false);
    EXPECT_TRUE(Drops(60).count(PowerupType::Node_PUMultiplier_001));
    Powerups(5, true);
    EXPECT_FALSE(Drops(60).count(PowerupType::Node_PUMultiplier_001));
}

TEST_F(PowerupWorld, EndlessModesDrawEveryKindWhateverTheLives) {
    // With no lives in reserve an ordinary level would keep offering extra lives, so six different
    // kinds show that the endless flag overrides that rule.
    Powerups(0, false, true);
    EXPECT_EQ(Drops(80).size(), 6u);
}

TEST_F(PowerupWorld, TheExtraLifeCountFollowsSpawnsAndDestructions) {
    auto& powerups = Powerups(0);  // no reserve: every drop is a life until three are out
    std::vector<int> heard;
    // Subscribed before the first spawn, so the list starts with the change to 1.
    powerups.ExtraLifePowerupsChanged.Add(Base::Delegate<void(int)>([&](int n) { heard.push_back(n); }));
    auto a = powerups.SpawnPowerup(Vector3(), 0, 1);
    auto b = powerups.SpawnPowerup(Vector3(5, 0, 0), 0, 1);
    auto c = powerups.SpawnPowerup(Vector3(10, 0, 0), 0, 1);
    EXPECT_EQ(powerups.ExtraLifePowerups(), 3);
    a->Destroy(true);
    EXPECT_EQ(powerups.ExtraLifePowerups(), 2);
    // One spawned outside the draw counts too, so its destruction evens out.
    powerups.DoSpawnPowerup(PowerupType::Node_PUExtra_001, Vector3(0, 20, 0));
    // Destroying the controller takes the three remaining drops one at a time, each with its own
    // notification. The full run is 1, 2, 3 for the spawns, 2 for the destroyed one, 3 for the
    // direct spawn, then 2, 1, 0.
    powerups.Destroy();
    EXPECT_EQ(powerups.ExtraLifePowerups(), 0);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 2, 3, 2, 1, 0}));
    // Three drawn drops and one direct spawn make four sounds, so both ways of spawning play it.
    EXPECT_EQ(sound.Played(AudioId::IngamePowerUpSpawn), 4);
}

TEST_F(PowerupWorld, APowerupFallsUnderItsGravityIgnoresTheGustAndTakesAFifthOfTheVortex) {
    auto drop = Powerups(5).DoSpawnPowerup(PowerupType::Node_PUPower_001, Vector3(0, 10, 0));
    EXPECT_FLOAT_EQ(drop->GustModifier(), 0.0f);
    EXPECT_FLOAT_EQ(drop->VortexModifier(), 0.2f);
    drop->AddForce(Vector3(0, -1, 0));
    Steps(1);
    EXPECT_LT(drop->Rigidbody2D()->velocity().y, 0.0f);
    // The paddle mark does not outlast a step: it is set here and gone after the next one.
    drop->SetHasPaddleCollision(true);
    Steps(1);
    EXPECT_FALSE(drop->HasPaddleCollision());
    // Completing the level takes the drop off the field, so the controller's count returns to
    // zero.
    drop->ShowLevelComplete();
    EXPECT_EQ(powerups_->SpawnedCount(), 0);
}

}  // namespace
}  // namespace BrickTest
