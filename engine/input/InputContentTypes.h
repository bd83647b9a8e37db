#pragma once
// Registers the input types with content, once at start-up, so action
// assets, the PlayerInput and PlayerInputManager components load from
// content files. "$type" names and fields:
//   InputActionAsset (data asset): m_controlSchemes, m_actionMaps
//   InputControlScheme: name, bindingGroup, deviceRequirements
//     [{controlPath: "<Keyboard>", isOptional}]
//   InputActionMap: name, actions [{name, type, bindings}]
//   InputBinding: path | composite with parts [{name, path}]; groups,
//     interaction (InputActionMapRecord.h)
//   Engine.PlayerInput (component): m_actions ({"$ref": asset}),
//     m_defaultControlScheme, m_defaultActionMap
//   Engine.PlayerInputManager (component): m_playerTemplate ({"$ref":
//     template}), m_joinBehavior, m_maxPlayerCount, m_joiningEnabled
// Enums by name: InputActionType (Value, Button, PassThrough),
// InputInteraction (Default, Press, Release, PressAndRelease),
// PlayerJoinBehavior
// (JoinPlayersWhenButtonIsPressed, JoinPlayersManually).
namespace Engine {

void RegisterInputContentTypes();

}  // namespace Engine
