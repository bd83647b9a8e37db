/*
 * Tells the content system how to read the input types: enums by value name, plain records field
 * by field, and the asset and components through getters and setters. Two ContentValue
 * specializations run the generic struct read first and then check the result, reporting problems
 * through the reader. Action maps take a detour: they are read as InputActionMapRecord values,
 * which BuildActionMaps then applies to the asset.
 */
#include "engine/input/InputContentTypes.h"

#include "engine/content/ContentType.h"
#include "engine/content/Template.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMapRecord.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/PlayerInputManager.h"

namespace Engine {

// A binding that cannot be built is an error of the file, like any value
// that cannot be read, so the asset does not load half-bound.
template <>
struct ContentValue<InputBindingRecord> {
    static void Read(const ContentNode& node, InputBindingRecord& value, ContentReader& reader) {
        // Counts are compared instead of tested for zero, because an error reported earlier by the
        // same reader must not suppress the check of this record.
        int before = reader.errorCount();
        ContentDetail::ReadStruct(node, typeid(InputBindingRecord), &value, reader);
        // A record that was only partly read is not checked further, so one bad field does not
        // bring a second error that merely follows from it.
        if (reader.errorCount() != before) return;
        // An empty string from CheckBindingRecord means the record is good; other text is the
        // message to report.
        if (std::string problem = CheckBindingRecord(value); !problem.empty()) reader.Error(problem);
    }
};

// A requirement names a device layout in angle brackets; anything else
// would make its scheme silently match no device.
template <>
struct ContentValue<InputControlScheme::DeviceRequirement> {
    static void Read(const ContentNode& node, InputControlScheme::DeviceRequirement& value, ContentReader& reader) {
        int before = reader.errorCount();
        ContentDetail::ReadStruct(node, typeid(InputControlScheme::DeviceRequirement), &value, reader);
        if (reader.errorCount() != before) return;
        const std::string& p = value.controlPath;
        // More than two characters are needed so that "<>" fails here, before the brackets are cut
        // off.
        bool bracketed = p.size() > 2 && p.front() == '<' && p.back() == '>';
        // For "<Gamepad>", nine characters long, substr(1, 7) leaves "Gamepad". The abstract
        // "<Pointer>" is known too, and accepts mice and touch screens when a scheme is matched.
        if (!bracketed || !InputLayouts::IsKnown(std::string_view(p).substr(1, p.size() - 2)))
            reader.Error("'" + p + "' is not a device layout in angle brackets (\"<Gamepad>\")");
    }
};

// The ContentValue specializations stand above this function because C++ requires a specialization
// to be declared before the first use that would instantiate the general template.
void RegisterInputContentTypes() {
    ContentEnum<InputActionType>("InputActionType", {{"Value", InputActionType::Value},
                                                     {"Button", InputActionType::Button},
                                                     {"PassThrough", InputActionType::PassThrough}});
    ContentEnum<InputInteraction>("InputInteraction", {{"Default", InputInteraction::Default},
                                                       {"Press", InputInteraction::Press},
                                                       {"Release", InputInteraction::Release},
                                                       {"PressAndRelease", InputInteraction::PressAndRelease}});
    ContentEnum<PlayerJoinBehavior>(
        "PlayerJoinBehavior",
        {{"JoinPlayersWhenButtonIsPressed", PlayerJoinBehavior::JoinPlayersWhenButtonIsPressed},
         {"JoinPlayersManually", PlayerJoinBehavior::JoinPlayersManually}});

    using Requirement = InputControlScheme::DeviceRequirement;
    // The quoted names are the keys that content files use, so they must stay in step with those
    // files even when a C++ member is renamed.
    ContentType<Requirement>("InputControlScheme.DeviceRequirement")
        .Field("controlPath", &Requirement::controlPath)
        .Field("isOptional", &Requirement::isOptional);
    ContentType<InputControlScheme>("InputControlScheme")
        .Field("name", &InputControlScheme::name)
        .Field("bindingGroup", &InputControlScheme::bindingGroup)
        .Field("deviceRequirements", &InputControlScheme::deviceRequirements);

    ContentType<InputBindingPartRecord>("InputBindingPart")
        .Field("name", &InputBindingPartRecord::name)
        .Field("path", &InputBindingPartRecord::path);
    // Field registration does not say which fields may be combined, such as `path` with
    // `composite`; judging the finished record is left to CheckBindingRecord in the specialization
    // above.
    ContentType<InputBindingRecord>("InputBinding")
        .Field("path", &InputBindingRecord::path)
        .Field("composite", &InputBindingRecord::composite)
        .Field("parts", &InputBindingRecord::parts)
        .Field("groups", &InputBindingRecord::groups)
        .Field("interaction", &InputBindingRecord::interaction)
        .Field("scale", &InputBindingRecord::scale);
    ContentType<InputActionRecord>("InputAction")
        .Field("name", &InputActionRecord::name)
        .Field("type", &InputActionRecord::type)
        .Field("bindings", &InputActionRecord::bindings);
    ContentType<InputActionMapRecord>("InputActionMap")
        .Field("name", &InputActionMapRecord::name)
        .Field("actions", &InputActionMapRecord::actions);

    // The maps are read whole into records, so reading starts from none.
    ContentType<InputActionAsset>("InputActionAsset")
        .Property("m_controlSchemes", &InputActionAsset::controlSchemes, &InputActionAsset::SetControlSchemes)
        .Property(
            "m_actionMaps", [](const InputActionAsset&) { return std::vector<InputActionMapRecord>{}; },
            [](InputActionAsset& asset, std::vector<InputActionMapRecord> maps) { BuildActionMaps(asset, maps); });

    // Registered as getter and setter pairs, not as member pointers, so a loaded value passes
    // through the same setters that code calls.
    ContentType<PlayerInput>("PlayerInput")
        .Property("m_actions", &PlayerInput::actions, &PlayerInput::SetActions)
        .Property("m_defaultControlScheme", &PlayerInput::defaultControlScheme, &PlayerInput::SetDefaultControlScheme)
        .Property("m_defaultActionMap", &PlayerInput::defaultActionMap, &PlayerInput::SetDefaultActionMap);

    ContentType<PlayerInputManager>("PlayerInputManager")
        .Property("m_playerTemplate", &PlayerInputManager::playerTemplate, &PlayerInputManager::SetPlayerTemplate)
        .Property("m_joinBehavior", &PlayerInputManager::joinBehavior, &PlayerInputManager::SetJoinBehavior)
        .Property("m_maxPlayerCount", &PlayerInputManager::maxPlayerCount, &PlayerInputManager::SetMaxPlayerCount)
        .Property("m_joiningEnabled", &PlayerInputManager::joiningEnabled, &PlayerInputManager::SetJoiningEnabled);
}

}  // namespace Engine
