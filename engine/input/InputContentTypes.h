#pragma once
// Registers the input types with content, once at start-up, so action
// assets, the PlayerInput and PlayerInputManager components load from
// content files. "$type" names and fields:
//   Engine.InputActionAsset (data asset): m_controlSchemes, m_actionMaps
//   Engine.InputControlScheme: name, bindingGroup, deviceRequirements
//     [{controlPath: "<Keyboard>", isOptional}]
//   Engine.InputActionMap: name, actions [{name, type, bindings}]
//   Engine.InputBinding: path | composite with parts [{name, path}]; groups,
//     interaction (InputActionMapRecord.h)
//   Engine.PlayerInput (component): m_actions ({"$ref": asset}),
//     m_defaultControlScheme, m_defaultActionMap
//   Engine.PlayerInputManager (component): m_playerTemplate ({"$ref":
//     template}), m_joinBehavior, m_maxPlayerCount, m_joiningEnabled
// Enums by name: Engine.InputActionType (Value, Button, PassThrough),
// Engine.InputInteraction (Default, Press, Release, PressAndRelease),
// Engine.PlayerJoinBehavior
// (JoinPlayersWhenButtonIsPressed, JoinPlayersManually).
namespace Engine {

void RegisterInputContentTypes();

}  // namespace Engine
