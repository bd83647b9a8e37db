/*
 * Describes the animation types to the content system: keys, curves, events and clips first, then
 * controllers with their layers, states and transitions, and last the Animator and Animation
 * components. Enums come before the types that use them, and parts before the types that hold
 * them. Members registered as fields are bound directly, while properties go through a getter and
 * setter, so the setter's own rules apply to authored values.
 */
#include "engine/animation/AnimationContent.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentType.h"

namespace Engine {

// The quoted names are what content uses and are independent of the C++ names, as with "loop" for
// m_loop. Renaming a member leaves content untouched, but changing a quoted name does not.
// AnimationClip declares this function a friend because its members are private.
void RegisterAnimationContent() {
    ContentEnum<KeyInterpolation>("KeyInterpolation", {{"Cubic", KeyInterpolation::Cubic},
                                                       {"Linear", KeyInterpolation::Linear},
                                                       {"Constant", KeyInterpolation::Constant}});
    ContentType<Keyframe>("Keyframe")
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent)
        .Field("interpolation", &Keyframe::interpolation);
    // Keys are bound through SetKeys, so they reach the curve by its own setter and not by a
    // direct write.
    ContentType<AnimationCurve>("AnimationCurve").Property("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys);
    ContentType<AnimationCurveBinding>("AnimationCurveBinding")
        .Field("path", &AnimationCurveBinding::path)
        .Field("type", &AnimationCurveBinding::type)
        .Field("propertyName", &AnimationCurveBinding::propertyName)
        .Field("curve", &AnimationCurveBinding::curve);
    ContentType<AnimationEvent>("AnimationEvent")
        .Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("stringParameter", &AnimationEvent::stringParameter);
    // A length left at 0 makes AnimationClip::length() use the last key or event. Events go
    // through SetEvents and may therefore be authored in any order. Curves are bound as a plain
    // field, so SetCurve's replacing of equal bindings and its warning do not run for them.
    ContentType<AnimationClip>("AnimationClip")
        .Field("length", &AnimationClip::m_length)
        .Field("loop", &AnimationClip::m_loop)
        .Field("curves", &AnimationClip::m_curves)
        .Property("events", &AnimationClip::events, &AnimationClip::SetEvents);

    ContentEnum<AnimatorControllerParameterType>("AnimatorControllerParameterType",
                                                 {{"Float", AnimatorControllerParameterType::Float},
                                                  {"Int", AnimatorControllerParameterType::Int},
                                                  {"Bool", AnimatorControllerParameterType::Bool},
                                                  {"Trigger", AnimatorControllerParameterType::Trigger}});
    ContentEnum<AnimatorConditionMode>("AnimatorConditionMode", {{"If", AnimatorConditionMode::If},
                                                                 {"IfNot", AnimatorConditionMode::IfNot},
                                                                 {"Greater", AnimatorConditionMode::Greater},
                                                                 {"Less", AnimatorConditionMode::Less},
                                                                 {"Equals", AnimatorConditionMode::Equals},
                                                                 {"NotEqual", AnimatorConditionMode::NotEqual}});
    // There are four parameter types but three default fields; a Trigger has none named for it.
    ContentType<AnimatorControllerParameter>("AnimatorControllerParameter")
        .Field("name", &AnimatorControllerParameter::name)
        .Field("type", &AnimatorControllerParameter::type)
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    ContentType<AnimatorCondition>("AnimatorCondition")
        .Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
    // A controller is built up from here in nested steps: conditions sit in transitions,
    // transitions in states and layers, and layers in the controller.
    ContentType<AnimatorStateTransition>("AnimatorStateTransition")
        .Field("destinationState", &AnimatorStateTransition::destinationState)
        .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
        .Field("exitTime", &AnimatorStateTransition::exitTime)
        .Field("offset", &AnimatorStateTransition::offset)
        .Field("conditions", &AnimatorStateTransition::conditions)
        .Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
    ContentType<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("motion", &AnimatorState::motion)
        .Field("speed", &AnimatorState::speed)
        .Field("transitions", &AnimatorState::transitions);
    // Transitions appear in two places: in each state's own list, and in this layer-wide list for
    // any state.
    ContentType<AnimatorControllerLayer>("AnimatorControllerLayer")
        .Field("name", &AnimatorControllerLayer::name)
        .Field("defaultWeight", &AnimatorControllerLayer::defaultWeight)
        .Field("defaultState", &AnimatorControllerLayer::defaultState)
        .Field("states", &AnimatorControllerLayer::states)
        .Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
    ContentType<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
    ContentType<AnimationClipOverride>("AnimationClipOverride")
        .Field("originalClip", &AnimationClipOverride::originalClip)
        .Field("clip", &AnimationClipOverride::clip);
    // Bound to the members directly, so no setter runs when the controller or the overrides are
    // filled in.
    ContentType<AnimatorOverrideController>("AnimatorOverrideController")
        .Field("controller", &AnimatorOverrideController::m_controller)
        .Field("overrides", &AnimatorOverrideController::m_overrides);

    ContentEnum<AnimatorUpdateMode>("AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal},
                                                           {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    // All three settings go through the Animator's setters, so a rule added to one of them also
    // covers authored values.
    ContentType<Animator>("Animator")
        .Property("controller", &Animator::runtimeAnimatorController, &Animator::SetRuntimeAnimatorController)
        .Property("speed", &Animator::speed, &Animator::SetSpeed)
        .Property("updateMode", &Animator::updateMode, &Animator::SetUpdateMode);
    // Default defers to the next level: from a state to its Animation, and from there to the
    // clip's loop flag. ClampForever is sampled like Once, held at the clip's ends, but Advance
    // ends only Once states, so a ClampForever state goes on counting as playing.
    ContentEnum<WrapMode>("WrapMode", {{"Default", WrapMode::Default},
                                       {"Once", WrapMode::Once},
                                       {"Loop", WrapMode::Loop},
                                       {"PingPong", WrapMode::PingPong},
                                       {"ClampForever", WrapMode::ClampForever}});
    // A default clip that is also listed in "clips" ends up as one state whichever is set first,
    // because both setters look up the name before adding. Reading "clips" back includes the
    // default clip, as SetClip gives it a state too. The speed and weight of single states are not
    // registered here; they are set in code through GetState.
    ContentType<Animation>("Animation")
        .Property("clip", &Animation::clip, &Animation::SetClip)
        .Property("clips", &Animation::clips, &Animation::SetClips)
        .Property("wrapMode", &Animation::wrapMode, &Animation::SetWrapMode);
}

}  // namespace Engine
