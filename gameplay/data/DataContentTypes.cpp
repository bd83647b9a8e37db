/*
 * Describes the level data to the content system: each enum as a table of names and values, each
 * record as a table of field names and the members they fill. The enum tables are generated from
 * the same macro lists that hold the enumerators. One guarded entry point registers enums first,
 * then this file's records, then the resource and gameplay config types.
 */
#include "gameplay/data/DataContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "gameplay/data/EntityTypes.h"
#include "engine/content/Template.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/data/GameplayConfig.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/ResourcesContentTypes.h"
#include "gameplay/data/ScoresSection.h"
#include "gameplay/data/WorldData.h"

namespace Vitrel::Gameplay {

namespace {

// Goes from the simple to the composed: the shared entity record, the records based on it, then
// the level that holds them and the world that holds levels. The quoted names are the keys and are
// separate from the member names, so renaming a member in code doesn't call for a new key.
void RegisterRecords() {
    using Engine::ContentType;
    // The base of the brick, ball, joint, pit and wall records. After reading, x overwrites the
    // other two axes, so a scale of (2, 3, 4) ends as (2, 2, 2).
    ContentType<LevelEntityData>("Vitrel.Gameplay.LevelEntityData")
        .Field("position", &LevelEntityData::position)
        .Field("rotation", &LevelEntityData::rotation)
        .Field("scale", &LevelEntityData::scale)
        // Scale is uniform, as the constructor makes it.
        .AfterRead([](LevelEntityData& e, Engine::ContentReader&) { e.scale = {e.scale.x, e.scale.x, e.scale.x}; });
    // Base brings in the entity's position, rotation and scale, so only the brick's own fields are
    // listed.
    ContentType<LevelBrickData>("Vitrel.Gameplay.LevelBrickData")
        .Base<LevelEntityData>()
        .Field("Id", &LevelBrickData::Id)
        .Field("Name", &LevelBrickData::Name)
        .Field("BrickType", &LevelBrickData::BrickType)
        .Field("UseJointMotor", &LevelBrickData::UseJointMotor)
        .Field("PlaySpawnAnimation", &LevelBrickData::PlaySpawnAnimation)
        .Field("SpawnAnimTime", &LevelBrickData::SpawnAnimTime);
    ContentType<LevelBallData>("Vitrel.Gameplay.LevelBallData")
        .Base<LevelEntityData>()
        .Field("_ballType", &LevelBallData::_ballType)
        .Field("_pitType", &LevelBallData::_pitType)
        .Field("_playerIndex", &LevelBallData::_playerIndex);
    // Based on the entity record and itself the base of both joint kinds below, so a field added
    // here reaches revolute and distance joints alike.
    ContentType<LevelJointData>("Vitrel.Gameplay.LevelJointData")
        .Base<LevelEntityData>()
        .Field("Instance1Id", &LevelJointData::Instance1Id)
        .Field("Instance2Id", &LevelJointData::Instance2Id)
        .Field("CollideConnected", &LevelJointData::CollideConnected);
    // Three levels deep: entity, joint, revolute joint. The two instance ids come from the middle
    // one.
    ContentType<LevelRevoluteJointData>("Vitrel.Gameplay.LevelRevoluteJointData")
        .Base<LevelJointData>()
        .Field("AnchorPoint", &LevelRevoluteJointData::AnchorPoint)
        .Field("LowerAngle", &LevelRevoluteJointData::LowerAngle)
        .Field("UpperAngle", &LevelRevoluteJointData::UpperAngle)
        .Field("EnableLimit", &LevelRevoluteJointData::EnableLimit)
        .Field("MotorTorque", &LevelRevoluteJointData::MotorTorque)
        .Field("MotorSpeed", &LevelRevoluteJointData::MotorSpeed)
        .Field("EnableMotor", &LevelRevoluteJointData::EnableMotor);
    ContentType<LevelDistanceJointData>("Vitrel.Gameplay.LevelDistanceJointData")
        .Base<LevelJointData>()
        .Field("AnchorPoint1", &LevelDistanceJointData::AnchorPoint1)
        .Field("AnchorPoint2", &LevelDistanceJointData::AnchorPoint2);
    // The key _position is a different field from the inherited position; the underscore is all
    // that tells them apart.
    ContentType<LevelPitData>("Vitrel.Gameplay.LevelPitData")
        .Base<LevelEntityData>()
        .Field("_type", &LevelPitData::_type)
        .Field("_batMoveAnimation", &LevelPitData::_batMoveAnimation)
        .Field("_position", &LevelPitData::_position)
        .Field("_isBonusLevel", &LevelPitData::_isBonusLevel);
    ContentType<LevelWallData>("Vitrel.Gameplay.LevelWallData")
        .Base<LevelEntityData>()
        .Field("_wallType", &LevelWallData::_wallType);
    // Has no base record. It gathers the others: one wall, one pit, and separate lists for the two
    // kinds of joint.
    ContentType<LevelData>("Vitrel.Gameplay.LevelData")
        .Field("_label", &LevelData::_label)
        .Field("_name", &LevelData::_name)
        .Field("_localKey", &LevelData::_localKey)
        .Field("_overrideBricksNumber", &LevelData::_overrideBricksNumber)
        .Field("_showBossBar", &LevelData::_showBossBar)
        .Field("LevelWall", &LevelData::LevelWall)
        .Field("LevelPit", &LevelData::LevelPit)
        .Field("Bricks", &LevelData::Bricks)
        .Field("Balls", &LevelData::Balls)
        .Field("RevoluteJoints", &LevelData::RevoluteJoints)
        .Field("DistanceJoints", &LevelData::DistanceJoints)
        .Field("ClearZoneStart", &LevelData::ClearZoneStart)
        .Field("ClearZoneEnd", &LevelData::ClearZoneEnd);
    // One key breaks the pattern of the rest: m_scoresSection carries its own prefix, and has to
    // be spelled that way.
    ContentType<WorldData>("Vitrel.Gameplay.WorldData")
        .Field("_gameMode", &WorldData::_gameMode)
        .Field("_worldIndex", &WorldData::_worldIndex)
        .Field("_worldName", &WorldData::_worldName)
        .Field("_flavourText", &WorldData::_flavourText)
        .Field("_music", &WorldData::_music)
        .Field("_worldVisual", &WorldData::_worldVisual)
        .Field("m_scoresSection", &WorldData::m_scoresSection)
        .Field("_title", &WorldData::_title)
        .Field("_levelDatas", &WorldData::_levelDatas);
    // Stands alone, with no base, and isn't a field of the level or world records above.
    ContentType<EndlessWaveData>("Vitrel.Gameplay.EndlessWaveData")
        .Field("_name", &EndlessWaveData::_name)
        .Field("_levelLabel", &EndlessWaveData::_levelLabel)
        .Field("_waveLength", &EndlessWaveData::_waveLength)
        .Field("_minBricks", &EndlessWaveData::_minBricks)
        .Field("_timeoutSets", &EndlessWaveData::_timeoutSets)
        .Field("_brickSetIds", &EndlessWaveData::_brickSetIds);
}

}  // namespace

void RegisterDataContentTypes() {
    // Shared by all callers for the life of the program. If a registration throws, the flag stays
    // unset and the next call starts again from the first enum.
    static std::once_flag s_once;
    // A second thread arriving during the first call waits here until it ends, so on return the
    // types are registered whichever thread did the work.
    std::call_once(s_once, [] {
        using Engine::ContentEnum;
// Turns a list entry into a name and value pair: an entry Foo with value 3 becomes {"Foo",
// Enum::Foo}, and the 3 is dropped because the enumerator already carries it. Enum is looked up
// where the macro expands, so each use needs its own alias in scope.
#define VITREL_ENUM_NAME(name, value) {#name, Enum::name},
        {
            using Enum = GameMode;
            // The braces round each block let the next one define Enum again for a different type.
            ContentEnum<Enum>("Vitrel.Gameplay.GameMode", {VITREL_GAME_MODES(VITREL_ENUM_NAME)});
        }
        {
            using Enum = ScoresSection;
            ContentEnum<Enum>("Vitrel.Gameplay.ScoresSection", {VITREL_SCORES_SECTIONS(VITREL_ENUM_NAME)});
        }
        {
            using Enum = BrickType;
            // The text in content is the enumerator's own spelling, so renaming an enumerator also
            // changes the name that content must use.
            ContentEnum<Enum>("Vitrel.Gameplay.BrickType", {VITREL_BRICK_TYPES(VITREL_ENUM_NAME)});
        }
        {
            using Enum = BallType;
            ContentEnum<Enum>("Vitrel.Gameplay.BallType", {VITREL_BALL_TYPES(VITREL_ENUM_NAME)});
        }
        {
            using Enum = PowerupType;
            ContentEnum<Enum>("Vitrel.Gameplay.PowerupType", {VITREL_POWERUP_TYPES(VITREL_ENUM_NAME)});
        }
        {
            using Enum = PitType;
            ContentEnum<Enum>("Vitrel.Gameplay.PitType", {VITREL_PIT_TYPES(VITREL_ENUM_NAME)});
        }
        {
            using Enum = WallType;
            ContentEnum<Enum>("Vitrel.Gameplay.WallType", {VITREL_WALL_TYPES(VITREL_ENUM_NAME)});
        }
        {
            using Enum = ParticlesType;
            ContentEnum<Enum>("Vitrel.Gameplay.ParticlesType", {VITREL_PARTICLES_TYPES(VITREL_ENUM_NAME)});
        }
        {
            using Enum = EffectsResourceType;
            // The last use of the macro, which is undefined straight after so that it can't leak
            // into later code.
            ContentEnum<Enum>("Vitrel.Gameplay.EffectsResourceType",
                              {VITREL_EFFECTS_RESOURCE_TYPES(VITREL_ENUM_NAME)});
        }
#undef VITREL_ENUM_NAME
        // Comes after the enums because the records have fields of those types, such as a brick's
        // BrickType.
        RegisterRecords();
        RegisterResourcesContentTypes();
        RegisterGameplayConfigContentTypes();
    });
}

}  // namespace Vitrel::Gameplay
