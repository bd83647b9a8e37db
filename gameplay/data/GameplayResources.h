#pragma once
// The root of everything play reads besides the scene, loaded once from
// "Gameplay/GameplayResources": entity resources, effect templates, world and
// level templates, the worlds of every mode, the endless waves, the audio
// controller provider and the effect pool capacities.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/WorldData.h"

namespace Engine {
class TextAsset;
}
namespace Vitrel::Audio {
class AudioControllerProvider;
}

namespace Vitrel::Gameplay {

class EffectsResources : public Engine::DataAsset {
public:
    using EffectsResourceDictionary = std::map<EffectsResourceType, EntityTemplate>;
    EffectsResourceDictionary ResourceDictionary;
};

class GameplaySettings : public Engine::DataAsset {
public:
    using PoolTypesCapacitiesDictionary = std::map<EffectsResourceType, uint32_t>;

    static constexpr uint32_t kDefaultCapacity = 3;

    // Throws Base::KeyNotFoundException for a kind the table lacks.
    uint32_t GetCapacityOfType(EffectsResourceType type) const;
    // Editing side: when the table does not hold one entry per effect kind,
    // adds each missing kind with kDefaultCapacity; entries already there
    // keep their capacity. Never called in play.
    void Validate();

    PoolTypesCapacitiesDictionary _typesCapacities;
};

class WorldsData : public Engine::DataAsset {
public:
    const std::vector<std::shared_ptr<WorldData>>& Worlds() const { return _worlds; }
    // Throws Base::ArgumentOutOfRangeException outside the story worlds.
    const std::shared_ptr<WorldData>& GetWorld(int32_t index) const;
    const std::shared_ptr<WorldData>& BonusWorld() const { return _bonusWorld; }
    const std::shared_ptr<WorldData>& EndlessWorld() const { return _endlessWorld; }
    const std::shared_ptr<WorldData>& EndlessCoopWorld() const { return _endlessCoopWorld; }
    const std::shared_ptr<WorldData>& TimeAttackWorld() const { return _timeAttackWorld; }
    const std::shared_ptr<WorldData>& TimeAttackCoopWorld() const { return _timeAttackCoopWorld; }
    const std::shared_ptr<WorldData>& BossRush() const { return _bossRush; }

    std::shared_ptr<Engine::TextAsset> _multiverse;
    std::vector<std::shared_ptr<WorldData>> _worlds;  // story worlds 0 to 9
    std::shared_ptr<WorldData> _bonusWorld;
    std::shared_ptr<WorldData> _endlessWorld;
    std::shared_ptr<WorldData> _endlessCoopWorld;
    std::shared_ptr<WorldData> _timeAttackWorld;
    std::shared_ptr<WorldData> _timeAttackCoopWorld;
    std::shared_ptr<WorldData> _bossRush;
    bool forceRevalidate = false;  // editor side only
};

class EndlessWaves : public Engine::DataAsset {
public:
    const std::vector<std::shared_ptr<EndlessWaveData>>& Waves() const { return _waves; }
    // Waves 0 to `_warmupWaves` in file order, later ones drawn from the
    // waves at or after `_warmupWaves`. Throws
    // Base::ArgumentOutOfRangeException when there are no waves.
    const std::shared_ptr<EndlessWaveData>& GetNextEndlessWave(int32_t currentWave) const;

    std::shared_ptr<Engine::TextAsset> _multiverse;
    std::vector<std::shared_ptr<EndlessWaveData>> _waves;
    int32_t _warmupWaves = 0;
    bool _forceRevalidate = false;  // editor side only
};

class GameplayResources : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "Gameplay/GameplayResources";

    std::shared_ptr<Gameplay::GameEntitiesResources> GameEntitiesResources;
    std::shared_ptr<EffectsResources> ParticlesResources;
    EntityTemplate WorldMonoPrefab;
    EntityTemplate LevelMonoPrefab;
    std::shared_ptr<WorldsData> Worlds;
    std::shared_ptr<Gameplay::EndlessWaves> EndlessWaves;
    std::shared_ptr<Audio::AudioControllerProvider> AudioController;
    std::shared_ptr<Gameplay::GameplaySettings> GameplaySettings;
};

}  // namespace Vitrel::Gameplay
