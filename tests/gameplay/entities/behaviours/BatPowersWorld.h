#pragma once
// The play world with what the bat's shield and shard storm call on: the
// game's real time controller, the music effects over the recorded sound,
// a shards controller that makes the storm's parts from the content, and a
// behaviour factory that builds running storms with those services. Bats
// get their powers in the order the level builder adds them: storm trigger,
// shield, power drain.
#include <any>
#include <memory>
#include <vector>

#include "engine/runtime/Time.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/ShardsController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatPowerConsumption.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShield.h"
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "shell/audio/AudioEffectsController.h"

namespace BrickTest {

using Vitrel::Gameplay::Behaviours::EntityBehaviourBatPowerConsumption;
using Vitrel::Gameplay::Behaviours::EntityBehaviourBatShardStorm;
using Vitrel::Gameplay::Behaviours::EntityBehaviourBatShield;
using Vitrel::Gameplay::Behaviours::EntityBehaviourShardStorm;

// Makes storm parts through the shards controller and notes the frame each
// one was made in.
struct PartsFactory final : EntitiesFactory {
    std::shared_ptr<GameEntity> CreateEntity(const LevelEntityData& entry) override {
        const auto* shard = dynamic_cast<const LevelShardData*>(&entry);
        if (!shard || !shards) return nullptr;
        frames.push_back(Engine::Time::frameCount());
        damage.push_back(shard->DamageAmount);
        auto part = shard->IsShardStorm ? shards->SpawnShardStorm(shard->position, shard->rotation, shard->DamageAmount)
                                        : nullptr;
        if (part) made.push_back(part);
        return part;
    }
    ShardsController* shards = nullptr;
    std::vector<int> frames;
    std::vector<int> damage;
    std::vector<std::shared_ptr<GameEntity>> made;
};

class BatPowersWorld : public PlayWorld, public EntityBehavioursFactory {
public:
    BatPowersWorld() {
        EntityBehaviourShardStorm::ResetNumInstances();
        progress.level = &level;
        shards = std::make_unique<ShardsController>(&time, hub, entitiesRoot, entities, &score, &achievements);
        parts.shards = shards.get();
        power.ShardStormStarted.Add(Base::Action(this, &BatPowersWorld::OnStormStarted));
        power.ShardStormEnded.Add(Base::Action(this, &BatPowersWorld::OnStormEnded));
    }
    ~BatPowersWorld() override {
        // The bats' behaviours reach the services below as they go.
        if (bats_) bats_->Destroy();
        bats_.reset();
        shards->Destroy();
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    }

    Behaviours AddBehaviour(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                            const std::vector<std::any>& args) override {
        Behaviours made;
        auto bat = std::dynamic_pointer_cast<Bat>(entity);
        if (type == EntityBehaviourType::ShardStorm && bat && args.size() == 1)
            made.push_back(std::make_shared<EntityBehaviourShardStorm>(hub, &time, &parts, &progress, bat, &music,
                                                                       &rumble, std::any_cast<float>(args[0]),
                                                                       &score));
        for (const auto& b : made) entity->AddBehaviour(b);
        return made;
    }

    // A bat of `player` that has arrived, with its powers; the level has not
    // started yet.
    std::shared_ptr<Bat> PoweredBat(int player = 0) {
        auto bat = Bats().SpawnBat(BatEntry(player, player == 0 ? PitType::Node_Pit_001 : PitType::Node_Pit_003));
        bat->AddBehaviour(std::make_shared<EntityBehaviourBatShardStorm>(this, bat, bat->GameplayInput(), &power,
                                                                         &progress));
        bat->AddBehaviour(
            std::make_shared<EntityBehaviourBatShield>(bat, bat->GameplayInput(), &power, &level, &progress));
        bat->AddBehaviour(std::make_shared<EntityBehaviourBatPowerConsumption>(bat, hub, &power, &level));
        return bat;
    }
    void StartLevel() {
        level.LevelStarted.Invoke();
        progress.LevelStarted.Invoke();
    }
    ScriptedInput& Input(int player) { return player == 0 ? players.p1 : players.p2; }
    static std::shared_ptr<EntityBehaviourBatShardStorm> TriggerOf(const Bat& bat) {
        return bat.GetBehaviour<EntityBehaviourBatShardStorm>();
    }
    // Frames of `dt` seconds of real time.
    void Frames(int n, double dt) { app.RunFrames(n, dt); }

    Vitrel::Gameplay::TimeControllerTimeScale time{*hub};
    Base::Event<> levelCreated;
    Vitrel::Audio::AudioEffectsController music{&sound, levelCreated};
    PartsFactory parts;
    std::unique_ptr<ShardsController> shards;
    int stormsStarted = 0;
    int stormsEnded = 0;

private:
    void OnStormStarted() { ++stormsStarted; }
    void OnStormEnded() { ++stormsEnded; }
};

}  // namespace BrickTest
