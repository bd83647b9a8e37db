#pragma once
// Animator controller assets: layers that run at once, each a set of states
// playing clips at speeds, with transitions between states guarded by
// parameter conditions and exit times. An override controller runs another
// controller with some of its clips swapped.
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/content/Asset.h"

namespace Engine {

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : int { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// If / IfNot test a bool or trigger; Greater / Less a float or int against
// the threshold; Equals / NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A transition fires when its exit time has been reached (when it has one)
// and all its conditions hold; a transition with neither never fires. The
// switch is immediate; the destination starts at `offset` (normalised).
struct AnimatorStateTransition {
    std::string destinationState;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    float offset = 0.0f;
    std::vector<AnimatorCondition> conditions;
    bool canTransitionToSelf = true;  // for transitions from any state
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;  // may be empty
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;  // the first layer always weighs 1
    std::string defaultState;    // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the state's own
};

class AnimatorController;
void RegisterAnimationContent();

// What an animator runs: a controller, or an override of one.
class RuntimeAnimatorController : public DataAsset {
public:

    // The controller whose layers and parameters run (null when there is none).
    virtual const AnimatorController* controller() const = 0;
    // The clip that plays where the controller has `original`.
    virtual std::shared_ptr<AnimationClip> ResolveClip(const std::shared_ptr<AnimationClip>& original) const {
        return original;
    }
    // Every clip the controller's states use, after overrides, without repeats.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    const AnimatorController* controller() const override { return this; }

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

// One swapped clip of an override controller.
struct AnimationClipOverride {
    std::string originalClip;  // the name of the clip replaced
    std::shared_ptr<AnimationClip> clip;
};

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> overridden)
        : m_controller(std::move(overridden)) {}

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return m_controller; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> c) { m_controller = std::move(c); }

    // Plays `clip` wherever the overridden controller plays the clip named
    // `originalClipName`; a null clip removes the override.
    void SetOverride(const std::string& originalClipName, std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> GetOverride(const std::string& originalClipName) const;
    int overridesCount() const { return static_cast<int>(m_overrides.size()); }

    const AnimatorController* controller() const override;
    std::shared_ptr<AnimationClip> ResolveClip(const std::shared_ptr<AnimationClip>& original) const override;

private:
    friend void RegisterAnimationContent();
    std::shared_ptr<RuntimeAnimatorController> m_controller;
    std::vector<AnimationClipOverride> m_overrides;
};

}  // namespace Engine
