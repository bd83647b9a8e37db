/*
 * Turns level, wave, brick tuning and rumble records held in memory into JSON values; it neither
 * reads nor writes files. The exported functions build on small helpers: Entity writes the
 * placement that walls, pits, bricks, balls and joints have in common, Joint adds the joint fields
 * to it, and List runs one record writer over a vector. Floats written here go through Number,
 * directly or by way of Vector, so the rounding rule sits in one place. Level, Wave and
 * RumbleTable build new values, while SetBrickTuning changes an entry its caller already holds.
 */
#include "tools/authoring/RecordJson.h"

#include <cmath>

#include "gameplay/data/EntityTypeNames.h"

namespace Vitrel::Tools::RecordJson {

namespace {

using Corvane::Core::JSONArray;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;

// Four decimals at most, whole numbers as integers: hand-written content
// and the level generator write them so, and a point converted from the
// editor's grid in single precision (-10.000008) stays the point the
// designer placed (-10), so a level plays the same after an import.
JSONValue Number(float value) {
    // The float is widened first, so scaling and rounding run in double precision: 0.33333334
    // becomes 3333.3334, then 3333, then 0.3333.
    const double rounded = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
    // The 1e15 bound keeps the cast within int64_t; larger values and infinity stay doubles, and
    // NaN does too because it never equals itself. A tiny negative such as -0.00001 rounds to -0.0
    // and leaves as the integer 0, so no "-0" is written.
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e15) return static_cast<int64_t>(rounded);
    return rounded;
}

JSONValue Vector(Engine::Vector3 v) { return JSONObject({{"x", Number(v.x)}, {"y", Number(v.y)}, {"z", Number(v.z)}}); }
JSONValue Vector(Engine::Vector2 v) { return JSONObject({{"x", Number(v.x)}, {"y", Number(v.y)}}); }

// Takes the base record, so each derived writer starts from this object and adds its own keys to
// it.
JSONObject Entity(const Gameplay::LevelEntityData& e) {
    return JSONObject({{"position", Vector(e.position)}, {"rotation", Vector(e.rotation)}, {"scale", Vector(e.scale)}});
}

// The two ids say which instances the joint connects. They are copied as they stand; nothing here
// checks that a brick with such an id is in the level.
JSONObject Joint(const Gameplay::LevelJointData& j) {
    JSONObject o = Entity(j);
    o.Set("Instance1Id", j.Instance1Id);
    o.Set("Instance2Id", j.Instance2Id);
    o.Set("CollideConnected", j.CollideConnected);
    return o;
}

// Keeps the order of the vector and gives an empty array for an empty one. Each pointer is
// dereferenced without a test, so the vector must hold no null records.
template <typename Record, typename Write>
JSONValue List(const std::vector<std::shared_ptr<Record>>& records, Write write) {
    JSONArray list;
    for (const auto& record : records) list.push_back(write(*record));
    return list;
}

JSONValue Brick(const Gameplay::LevelBrickData& b) {
    JSONObject o = Entity(b);
    o.Set("Id", b.Id);
    o.Set("Name", b.Name);
    o.Set("BrickType", Gameplay::ToString(b.BrickType));
    o.Set("UseJointMotor", b.UseJointMotor);
    o.Set("PlaySpawnAnimation", b.PlaySpawnAnimation);
    o.Set("SpawnAnimTime", Number(b.SpawnAnimTime));
    return o;
}

JSONValue Ball(const Gameplay::LevelBallData& b) {
    JSONObject o = Entity(b);
    o.Set("_ballType", Gameplay::ToString(b._ballType));
    o.Set("_pitType", Gameplay::ToString(b._pitType));
    o.Set("_playerIndex", b._playerIndex);
    return o;
}

// Limits and motor values are written even when EnableLimit or EnableMotor is false, so switching
// one off in the source does not lose its numbers.
JSONValue Revolute(const Gameplay::LevelRevoluteJointData& j) {
    JSONObject o = Joint(j);
    o.Set("AnchorPoint", Vector(j.AnchorPoint));
    o.Set("LowerAngle", Number(j.LowerAngle));
    o.Set("UpperAngle", Number(j.UpperAngle));
    o.Set("EnableLimit", j.EnableLimit);
    o.Set("MotorTorque", Number(j.MotorTorque));
    o.Set("MotorSpeed", Number(j.MotorSpeed));
    o.Set("EnableMotor", j.EnableMotor);
    return o;
}

JSONValue Distance(const Gameplay::LevelDistanceJointData& j) {
    JSONObject o = Joint(j);
    o.Set("AnchorPoint1", Vector(j.AnchorPoint1));
    o.Set("AnchorPoint2", Vector(j.AnchorPoint2));
    return o;
}

}  // namespace

// Builds the whole level from nothing, so a new field of LevelData reaches the output only once it
// is set here.
JSONValue Level(const Gameplay::LevelData& level) {
    JSONObject o;
    o.Set("_label", level._label);
    o.Set("_name", level._name);
    o.Set("_localKey", level._localKey);
    o.Set("_overrideBricksNumber", level._overrideBricksNumber);
    o.Set("_showBossBar", level._showBossBar);
    // Wall and pit are optional. A missing one is written as an explicit null, so both keys are
    // present in every level.
    if (level.LevelWall) {
        JSONObject wall = Entity(*level.LevelWall);
        wall.Set("_wallType", Gameplay::ToString(level.LevelWall->_wallType));
        o.Set("LevelWall", std::move(wall));
    } else {
        o.Set("LevelWall", nullptr);
    }
    if (level.LevelPit) {
        const Gameplay::LevelPitData& p = *level.LevelPit;
        JSONObject pit = Entity(p);
        pit.Set("_type", Gameplay::ToString(p._type));
        pit.Set("_batMoveAnimation", p._batMoveAnimation);
        // This is the pit's own _position, written next to the "position" that Entity has already
        // set; the two keys differ only by the underscore and both are needed.
        pit.Set("_position", Vector(p._position));
        pit.Set("_isBonusLevel", p._isBonusLevel);
        o.Set("LevelPit", std::move(pit));
    } else {
        o.Set("LevelPit", nullptr);
    }
    o.Set("Bricks", List(level.Bricks, Brick));
    o.Set("Balls", List(level.Balls, Ball));
    o.Set("RevoluteJoints", List(level.RevoluteJoints, Revolute));
    o.Set("DistanceJoints", List(level.DistanceJoints, Distance));
    o.Set("ClearZoneStart", Vector(level.ClearZoneStart));
    o.Set("ClearZoneEnd", Vector(level.ClearZoneEnd));
    return o;
}

JSONValue Wave(const Gameplay::EndlessWaveData& wave) {
    // The ids keep their order, and repeated ids are kept too.
    JSONArray sets;
    for (int32_t id : wave._brickSetIds) sets.emplace_back(id);
    return JSONObject({{"_name", wave._name},
                       {"_levelLabel", wave._levelLabel},
                       {"_waveLength", Number(wave._waveLength)},
                       {"_minBricks", wave._minBricks},
                       {"_timeoutSets", wave._timeoutSets},
                       {"_brickSetIds", std::move(sets)}});
}

// Works on the caller's entry in place and touches only the keys named below, which is how fields
// the sources do not carry survive an import. A key added here starts to overwrite what the entry
// held under it.
void SetBrickTuning(JSONObject& entry, const Gameplay::BrickData::Tuning& t) {
    entry.Set("ParticlesType", Gameplay::ToString(t.particlesType));
    entry.Set("InitialHp", t.initialHp);
    entry.Set("FragmentsCount", t.fragmentsCount);
    entry.Set("Points", t.points);
    entry.Set("DamageModifierBall", Number(t.damageModifierBall));
    entry.Set("DamageModifierShard", Number(t.damageModifierShard));
    entry.Set("DamageModifierShardstorm", Number(t.damageModifierShardstorm));
    entry.Set("DamageModifierShockwave", Number(t.damageModifierShockwave));
    entry.Set("DamageModifierPaddle", Number(t.damageModifierPaddle));
    entry.Set("DamageAmount", t.damageAmount);
    entry.Set("VortexModifier", Number(t.vortexModifier));
    entry.Set("GustModifier", Number(t.gustModifier));
    entry.Set("Mass", Number(t.mass));
    entry.Set("LinearDrag", Number(t.linearDrag));
    entry.Set("AngularDrag", Number(t.angularDrag));
    entry.Set("GravityMagnitude", t.gravityMagnitude);
    entry.Set("IsLevelObjective", t.isLevelObjective);
}

// The map is written as two parallel arrays: keys[i] names the pattern whose rows are in
// values[i]. Both must grow once per pattern, in the same pass, or the patterns after a gap would
// get the wrong rows.
JSONValue RumbleTable(const Input::Rumbles& rumbles) {
    auto motor = [](const Input::Actuator& a) {
        return JSONObject({{"$type", "Vitrel.Input.Actuator"},
                           {"StartStrength", Number(a.StartStrength)},
                           {"EndStrength", Number(a.EndStrength)}});
    };
    JSONArray keys;
    JSONArray values;
    for (const auto& [pattern, rows] : rumbles._rumbles) {
        keys.emplace_back(Input::RumblePatternName(pattern));
        JSONArray list;
        // Rows keep their order. Their keys follow the member names letter for letter, "Lenght"
        // included, so a key and its reader have to change together.
        for (const Input::RumblePatternValues& row : rows._values)
            list.push_back(JSONObject({{"$type", "Vitrel.Input.RumblePatternValues"},
                                       {"Lenght", Number(row.Lenght)},
                                       {"m_first", motor(row.m_first)},
                                       {"m_second", motor(row.m_second)}}));
        values.push_back(JSONObject({{"$type", "Vitrel.Input.RumblePatternValuesCollection"}, {"_values", std::move(list)}}));
    }
    return JSONObject({{"$type", "Vitrel.Input.Rumbles"},
                       {"_rumbles", JSONObject({{"keys", std::move(keys)}, {"values", std::move(values)}})}});
}

}  // namespace Vitrel::Tools::RecordJson
