/*
 * Describes the gameplay resource types to the content system, tying a type name and a set of
 * field names to C++ types and their members. The list runs from single entries such as BrickData,
 * through the groups that gather them, to GameEntitiesResources and finally GameplayResources.
 * Each registration is its own statement and passes nothing to the next through a local variable.
 * Field names are scoped by the type they are chained to, so the same string can appear under
 * several types.
 */
#include "gameplay/data/ResourcesContentTypes.h"

#include "engine/content/ContentType.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Material.h"
#include "gameplay/data/GameplayResources.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay {

// A member is registered here only through its own Field line, so adding one to a struct does not
// add it to this list.
void RegisterResourcesContentTypes() {
    using Engine::ContentType;
    // The compiler checks the member pointer but not the string beside it: a misspelt field name
    // still builds, and renaming a member leaves its registered name unchanged. Watch the capitals
    // too, since the sound is "ShardStormHitSound" while the modifier is
    // "DamageModifierShardstorm".
    ContentType<BrickData>("Vitrel.Gameplay.BrickData")
        .Field("_name", &BrickData::_name)
        .Field("GameEntityMono", &BrickData::GameEntityMono)
        .Field("DamageSound", &BrickData::DamageSound)
        .Field("ShardHitSound", &BrickData::ShardHitSound)
        .Field("ShardStormHitSound", &BrickData::ShardStormHitSound)
        .Field("SmashSound", &BrickData::SmashSound)
        .Field("SmashSoundEvent", &BrickData::SmashSoundEvent)
        .Field("EntranceSound", &BrickData::EntranceSound)
        .Field("ParticlesType", &BrickData::ParticlesType)
        .Field("InitialHp", &BrickData::InitialHp)
        .Field("FragmentsCount", &BrickData::FragmentsCount)
        .Field("Points", &BrickData::Points)
        .Field("DamageModifierBall", &BrickData::DamageModifierBall)
        .Field("DamageModifierShard", &BrickData::DamageModifierShard)
        .Field("DamageModifierShardstorm", &BrickData::DamageModifierShardstorm)
        .Field("DamageModifierShockwave", &BrickData::DamageModifierShockwave)
        .Field("DamageModifierPaddle", &BrickData::DamageModifierPaddle)
        .Field("DamageAmount", &BrickData::DamageAmount)
        .Field("VortexModifier", &BrickData::VortexModifier)
        .Field("GustModifier", &BrickData::GustModifier)
        .Field("Mass", &BrickData::Mass)
        .Field("LinearDrag", &BrickData::LinearDrag)
        .Field("AngularDrag", &BrickData::AngularDrag)
        .Field("GravityMagnitude", &BrickData::GravityMagnitude)
        .Field("IsLevelObjective", &BrickData::IsLevelObjective);
    // The guster, the vortex and the target visual have fields of their own, apart from _bricks,
    // so they are not found by going through the brick entries.
    ContentType<BricksResources>("Vitrel.Gameplay.BricksResources")
        .Field("_bricks", &BricksResources::_bricks)
        .Field("_guster", &BricksResources::_guster)
        .Field("_vortex", &BricksResources::_vortex)
        .Field("_targetVisual", &BricksResources::_targetVisual);
    // Both field names also occur under BrickData. They stay separate because each is bound to a
    // member pointer of its own type.
    ContentType<BallData>("Vitrel.Gameplay.BallData")
        .Field("GameEntityMono", &BallData::GameEntityMono)
        .Field("GravityMagnitude", &BallData::GravityMagnitude);
    // The registered name carries the full type name, while GameEntitiesResources holds its ball
    // group under the shorter "BallsResources".
    ContentType<GameEntitiesBallsResources>("Vitrel.Gameplay.GameEntitiesBallsResources")
        .Field("balls", &GameEntitiesBallsResources::balls);
    // The strings copy the members' mixed prefixes, "_" for the prefab and power but "m_" for the
    // rotation speeds, so neither style can be assumed for a new field.
    ContentType<FragmentData>("Vitrel.Gameplay.FragmentData")
        .Field("_prefab", &FragmentData::_prefab)
        .Field("_power", &FragmentData::_power)
        .Field("m_spawnRandomRotationSpeedMin", &FragmentData::m_spawnRandomRotationSpeedMin)
        .Field("m_spawnRandomRotationSpeedMax", &FragmentData::m_spawnRandomRotationSpeedMax);
    // Shards and shard storms have a prefab and an impact each, registered as fixed fields beside
    // the _fragmentData entries.
    ContentType<FragmentsResources>("Vitrel.Gameplay.FragmentsResources")
        .Field("_fragmentData", &FragmentsResources::_fragmentData)
        .Field("_shardPrefab", &FragmentsResources::_shardPrefab)
        .Field("_shardStormPrefab", &FragmentsResources::_shardStormPrefab)
        .Field("_shardImpact", &FragmentsResources::_shardImpact)
        .Field("_shardStormImpact", &FragmentsResources::_shardStormImpact);
    // The materials are numbered from 0 and the colours from 1, so suffix 1 marks the second
    // material but the first colour.
    ContentType<BatsResources>("Vitrel.Gameplay.BatsResources")
        .Field("Prefab", &BatsResources::Prefab)
        .Field("_playerColorMaterial0", &BatsResources::_playerColorMaterial0)
        .Field("_playerColorMaterial1", &BatsResources::_playerColorMaterial1)
        .Field("_player1Color", &BatsResources::_player1Color)
        .Field("_player2Color", &BatsResources::_player2Color);
    // Camera depth, ball speed and bat speed are registered on the pit, so they are values of a
    // pit entry rather than of WallsPitsResources.
    ContentType<PitData>("Vitrel.Gameplay.PitData")
        .Field("_type", &PitData::_type)
        .Field("_cameraZ", &PitData::_cameraZ)
        .Field("_ballSpeed", &PitData::_ballSpeed)
        .Field("_batSpeed", &PitData::_batSpeed)
        .Field("_fragmentSpawnZone", &PitData::_fragmentSpawnZone)
        .Field("_entity", &PitData::_entity);
    ContentType<WallsPitsResources>("Vitrel.Gameplay.WallsPitsResources")
        .Field("_wallsPrefabs", &WallsPitsResources::_wallsPrefabs)
        .Field("_pits", &WallsPitsResources::_pits);
    // The field is "Prefab" here but "_prefab" in FragmentData, so the names cannot be swapped
    // between the two.
    ContentType<PowerupData>("Vitrel.Gameplay.PowerupData")
        .Field("Prefab", &PowerupData::Prefab)
        .Field("GravityMagnitude", &PowerupData::GravityMagnitude)
        .Field("Label", &PowerupData::Label);
    ContentType<PowerupsResources>("Vitrel.Gameplay.PowerupsResources")
        .Field("_powerups", &PowerupsResources::_powerups);
    // Several members share their name with a type registered above. After
    // "GameEntitiesResources::" the name means the member, while inside the angle brackets it
    // means the type.
    ContentType<GameEntitiesResources>("Vitrel.Gameplay.GameEntitiesResources")
        .Field("BricksResources", &GameEntitiesResources::BricksResources)
        .Field("BallsResources", &GameEntitiesResources::BallsResources)
        .Field("FragmentsResources", &GameEntitiesResources::FragmentsResources)
        .Field("BatsResources", &GameEntitiesResources::BatsResources)
        .Field("WallsPitsResources", &GameEntitiesResources::WallsPitsResources)
        .Field("PowerupsResources", &GameEntitiesResources::PowerupsResources)
        .Field("PredictionDot", &GameEntitiesResources::PredictionDot);
    ContentType<EffectsResources>("Vitrel.Gameplay.EffectsResources")
        .Field("ResourceDictionary", &EffectsResources::ResourceDictionary);
    ContentType<GameplaySettings>("Vitrel.Gameplay.GameplaySettings")
        .Field("_typesCapacities", &GameplaySettings::_typesCapacities);
    // The bonus, endless, time-attack and boss-rush worlds have named fields beside _worlds, with
    // separate co-op fields for endless and time attack. A mode kept in a new member needs another
    // line here.
    ContentType<WorldsData>("Vitrel.Gameplay.WorldsData")
        .Field("_multiverse", &WorldsData::_multiverse)
        .Field("_worlds", &WorldsData::_worlds)
        .Field("_bonusWorld", &WorldsData::_bonusWorld)
        .Field("_endlessWorld", &WorldsData::_endlessWorld)
        .Field("_endlessCoopWorld", &WorldsData::_endlessCoopWorld)
        .Field("_timeAttackWorld", &WorldsData::_timeAttackWorld)
        .Field("_timeAttackCoopWorld", &WorldsData::_timeAttackCoopWorld)
        .Field("_bossRush", &WorldsData::_bossRush)
        .Field("forceRevalidate", &WorldsData::forceRevalidate);
    // The revalidate flag is "_forceRevalidate" here and "forceRevalidate" in WorldsData, so the
    // two strings differ by the underscore. Warm-up waves are a field apart from _waves.
    ContentType<EndlessWaves>("Vitrel.Gameplay.EndlessWaves")
        .Field("_multiverse", &EndlessWaves::_multiverse)
        .Field("_waves", &EndlessWaves::_waves)
        .Field("_warmupWaves", &EndlessWaves::_warmupWaves)
        .Field("_forceRevalidate", &EndlessWaves::_forceRevalidate);
    // The worlds go under "Worlds", without the "Data" of WorldsData, whereas "EndlessWaves" and
    // "GameplaySettings" repeat a type name in full.
    ContentType<GameplayResources>("Vitrel.Gameplay.GameplayResources")
        .Field("GameEntitiesResources", &GameplayResources::GameEntitiesResources)
        .Field("ParticlesResources", &GameplayResources::ParticlesResources)
        .Field("WorldMonoPrefab", &GameplayResources::WorldMonoPrefab)
        .Field("LevelMonoPrefab", &GameplayResources::LevelMonoPrefab)
        .Field("Worlds", &GameplayResources::Worlds)
        .Field("EndlessWaves", &GameplayResources::EndlessWaves)
        .Field("AudioController", &GameplayResources::AudioController)
        .Field("GameplaySettings", &GameplayResources::GameplaySettings);
}

}  // namespace Vitrel::Gameplay
