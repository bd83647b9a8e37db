/*
 * Builds a LevelData from one level document. ParseLevel reads the root's settings, then sends
 * each Instance to ReadInstance and after that each Joint to the reader for its type; these set or
 * append to fields of the same level. The order matters, because a motorised hinge marks a brick
 * that must already be in the level. Instance positions are converted to playfield coordinates on
 * the way in, while joint anchors and the clear zone stay in editor coordinates. An exception
 * abandons the half-built level.
 */
#include "gameplay/data/LevelParser.h"

#include <optional>
#include <utility>

#include "base/Exceptions.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/data/ImportText.h"
#include "gameplay/data/KilnToVitrel.h"

namespace Vitrel::Gameplay::LevelParser {

namespace {

using namespace ImportText;

template <typename Enum>
struct NamedValue {
    std::string_view name;
    Enum value;
};

// Turns the enumerator's own name into the text to match, so names in the file must agree with the
// enumerators letter for letter. Enum is the alias that each function below declares before it
// expands the list; the value argument is not used.
#define VITREL_NAMED_VALUE(name, value) {#name, Enum::name},

template <typename Enum, size_t N>
std::optional<Enum> FindByName(const NamedValue<Enum> (&table)[N], std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// There is no default here: an empty result tells ReadInstance that the template is not a brick,
// so it can try the next kind.
std::optional<BrickType> BrickTypeNamed(std::string_view name) {
    using Enum = BrickType;
    static const NamedValue<Enum> table[] = {VITREL_BRICK_TYPES(VITREL_NAMED_VALUE)};
    return FindByName(table, name);
}

// ReadInstance calls this once the prefix has matched, so an unlisted pit name gives value 0
// instead of failing. WallTypeNamed works the same way.
PitType PitTypeNamed(std::string_view name) {
    using Enum = PitType;
    static const NamedValue<Enum> table[] = {VITREL_PIT_TYPES(VITREL_NAMED_VALUE)};
    return FindByName(table, name).value_or(static_cast<PitType>(0));
}

WallType WallTypeNamed(std::string_view name) {
    using Enum = WallType;
    static const NamedValue<Enum> table[] = {VITREL_WALL_TYPES(VITREL_NAMED_VALUE)};
    return FindByName(table, name).value_or(static_cast<WallType>(0));
}

#undef VITREL_NAMED_VALUE

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The first descendant's text, or nothing when there is no such element.
std::optional<std::string_view> OptionalText(const pugi::xml_node& node, const char* name) {
    const pugi::xml_node found =
        node.find_node([name](const pugi::xml_node& n) { return std::string_view(n.name()) == name; });
    if (!found) return std::nullopt;
    return std::string_view(found.child_value());
}

std::string_view RequiredText(const pugi::xml_node& node, const char* name) {
    return RequiredDescendant(node, name).child_value();
}

// Numbers after the first two are ignored, and the point stays in editor coordinates.
Engine::Vector3 EditorPoint(const pugi::xml_node& joint, const char* name) {
    const auto xy = RequiredFloats(RequiredText(joint, name), 2, true, name);
    return {xy[0], xy[1], 0.0f};
}

void ReadInstance(LevelData& level, const pugi::xml_node& instance, bool bonusLevel) {
    const std::string templateName = std::string(RequiredAttribute(instance, "template"));
    // Read before the template is classified, so an instance that is then skipped still needs a
    // readable transform.
    const Transform t = ParseTransform(RequiredDescendant(instance, "transform"));
    if (StartsWith(templateName, "Node_Pit")) {
        // A later pit replaces an earlier one, as a later wall does below; bricks and balls
        // accumulate in document order.
        level.LevelPit = std::make_shared<LevelPitData>(PitTypeNamed(templateName), t.position, t.scale,
                                                        templateName, bonusLevel);
    } else if (StartsWith(templateName, "Node_Wall")) {
        // Node_Wall_004 instances are left out of the level.
        if (templateName == "Node_Wall_004") return;
        level.LevelWall =
            std::make_shared<LevelWallData>(WallTypeNamed(templateName), t.position, Engine::Vector3(), t.scale);
    } else if (auto brickType = BrickTypeNamed(templateName)) {
        // The id must read as an integer, since joints find their bricks by it; a default could
        // tie a joint to the wrong brick.
        const int32_t id = RequiredInt(RequiredAttribute(instance, "id"), "instance id");
        level.Bricks.push_back(std::make_shared<LevelBrickData>(t.position, t.rotation, t.scale, *brickType, id,
                                                                1.0f, std::string(RequiredAttribute(instance, "name")),
                                                                true));
    } else if (StartsWith(templateName, "Node_BonusBall_001")) {
        // Position and rotation come from the file; scale is 1 and the player index 0 whatever the
        // instance says.
        level.Balls.push_back(std::make_shared<LevelBallData>(t.position, t.rotation, Engine::Vector3(1, 1, 1),
                                                              BallType::Node_BonusBall_001, PitType::Node_Pit_002, 0));
    }
}

struct JointEnds {
    int32_t instance1 = 0;
    int32_t instance2 = 0;
    bool collideConnected = false;
};

JointEnds ReadJointEnds(const pugi::xml_node& joint) {
    return {RequiredInt(RequiredAttribute(joint, "instance1_id"), "instance1_id"),
            RequiredInt(RequiredAttribute(joint, "instance2_id"), "instance2_id"),
            RequiredBool(RequiredAttribute(joint, "collideConnected"), "collideConnected")};
}

void ReadRevoluteJoint(LevelData& level, const pugi::xml_node& joint) {
    const JointEnds ends = ReadJointEnds(joint);
    const Engine::Vector3 anchor = EditorPoint(joint, "anchorPoint");
    const float lower = RequiredFloat(RequiredText(joint, "lower_angle"), "lower_angle");
    const float upper = RequiredFloat(RequiredText(joint, "upper_angle"), "upper_angle");
    // A missing element becomes "", which neither reader accepts, so missing and unreadable text
    // both end as false or 0.
    auto optionalBool = [&](const char* name) { return TryBool(OptionalText(joint, name).value_or("")).value_or(false); };
    auto optionalInt = [&](const char* name) { return TryInt(OptionalText(joint, name).value_or("")).value_or(0); };
    const bool enableMotor = optionalBool("enable_motor");
    level.RevoluteJoints.push_back(std::make_shared<LevelRevoluteJointData>(
        anchor, Engine::Vector3(), Engine::Vector3(1, 1, 1), ends.instance1, ends.instance2, ends.collideConnected,
        lower, upper, optionalBool("enable_limit"), static_cast<float>(optionalInt("motor_torque")),
        static_cast<float>(optionalInt("motor_speed")), enableMotor));
    if (!enableMotor) return;
    // Marks the first brick with the id of the joint's first end. With no such brick the joint is
    // still kept and nothing is marked.
    for (const auto& brick : level.Bricks) {
        if (brick->Id != ends.instance1) continue;
        brick->UseJointMotor = true;
        return;
    }
}

void ReadDistanceJoint(LevelData& level, const pugi::xml_node& joint) {
    const JointEnds ends = ReadJointEnds(joint);
    const Engine::Vector3 anchor1 = EditorPoint(joint, "anchorPoint1");
    const Engine::Vector3 anchor2 = EditorPoint(joint, "anchorPoint2");
    level.DistanceJoints.push_back(std::make_shared<LevelDistanceJointData>(
        anchor1, Engine::Vector3(), Engine::Vector3(1, 1, 1), ends.instance1, ends.instance2, ends.collideConnected,
        anchor1, anchor2));
}

}  // namespace

Transform ParseTransform(const pugi::xml_node& transform) {
    const auto xy = RequiredFloats(RequiredText(transform, "translation"), 2, true, "translation");
    const float rotation = RequiredFloat(RequiredText(transform, "rotation"), "rotation");
    const float scale = RequiredFloat(RequiredText(transform, "scale"), "scale");
    // The editor point 450, 250 becomes (45, 25): -(0.25 * 180 - 90) and (-0.25 + 1) * 100 - 50.
    // The rotation is stored as written.
    return {KilnToVitrel::KilnToVitrelCoords(Engine::Vector3(xy[0], xy[1], 0.0f)),
            Engine::Vector3(0.0f, 0.0f, rotation), Engine::Vector3(scale, scale, scale)};
}

std::shared_ptr<LevelData> ParseLevel(std::string name, std::string label, std::string localKey,
                                      std::string_view levelText) {
    pugi::xml_document document;
    // Uses name before the next line moves it. The document may end with this call because the
    // level keeps copies and no nodes.
    LoadDocument(document, levelText, "level " + name);
    return ParseLevel(std::move(name), std::move(label), std::move(localKey), document.document_element());
}

std::shared_ptr<LevelData> ParseLevel(std::string name, std::string label, std::string localKey,
                                      const pugi::xml_node& root) {
    // These three attributes must exist, but a value that does not read falls back; -1 leaves the
    // real brick count in use. clear_zone below is strict.
    const int32_t overrideBricks = TryInt(RequiredAttribute(root, "number_of_bricks_override")).value_or(-1);
    const bool bossBar = TryBool(RequiredAttribute(root, "use_boss_bar")).value_or(false);
    const bool bonusLevel = TryBool(RequiredAttribute(root, "bonus_level")).value_or(false);
    const std::string_view clearZoneText = RequiredAttribute(root, "clear_zone");
    const auto zone = RequiredInts(clearZoneText, "clear_zone");
    if (zone.size() != 4) throw Base::FormatException("clear_zone: '" + std::string(clearZoneText) + "' does not read");
    // "0 0 1800 1000" gives the start (0, 0) and the end (1800, 1000).
    auto level = std::make_shared<LevelData>(
        std::move(name), std::move(label), std::move(localKey), overrideBricks, bossBar,
        Engine::Vector2(static_cast<float>(zone[0]), static_cast<float>(zone[1])),
        Engine::Vector2(static_cast<float>(zone[2]), static_cast<float>(zone[3])));
    for (const pugi::xml_node& instance : Descendants(root, "Instance")) ReadInstance(*level, instance, bonusLevel);
    for (const pugi::xml_node& joint : Descendants(root, "Joint")) {
        // A missing type reads as "", so the joint is passed over like one of another type.
        const std::string_view type = joint.attribute("type").value();
        if (type == "REVOLUTE_JOINT") ReadRevoluteJoint(*level, joint);
        else if (type == "DISTANCE_JOINT") ReadDistanceJoint(*level, joint);
    }
    return level;
}

}  // namespace Vitrel::Gameplay::LevelParser
