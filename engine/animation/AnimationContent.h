#pragma once
// Registers the animation types with content, once at start-up, so clips,
// animator controllers, override controllers and the animator and legacy
// animation components load from content files. Field names:
//   AnimationClip: length, loop, curves [{path, type, propertyName, curve}], events
//   AnimationCurve: keys [{time, value, inTangent, outTangent, interpolation}]
//   AnimationEvent: time, functionName, intParameter, floatParameter, stringParameter
//   AnimatorController: parameters [{name, type, defaultFloat, defaultInt, defaultBool}],
//     layers [{name, defaultWeight, defaultState, states, anyStateTransitions}]
//   AnimatorState: name, motion ({"$ref": clip}), speed, transitions
//   AnimatorStateTransition: destinationState, hasExitTime, exitTime, offset,
//     conditions [{mode, parameter, threshold}], canTransitionToSelf
//   AnimatorOverrideController: controller, overrides [{originalClip, clip}]
//   Animator (component): controller, speed, updateMode
//   Animation (component): clip, clips
namespace Engine {

void RegisterAnimationContent();

}  // namespace Engine
