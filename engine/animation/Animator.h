#pragma once
// Runs an animator controller on a scene object: every layer is in one state
// at a time, advances it by the frame's time (scaled, or unscaled for
// UnscaledTime), follows transitions, writes the layers' poses in layer order
// blended by their weights, then calls the animation events passed.
//
//   animator->Play("Spawn", 0, 0.0f);              // state, layer, normalised time
//   animator->SetTrigger("ResultsBonus");
//   animator->SetFloat(Animator::StringToHash("PowerLevel"), 0.5f);
//   animator->Update(0.0f);                        // apply the pose now
//
// Names and hashes are interchangeable (StringToHash). A state is found by
// its short name ("Loop") or its full path ("MenuLoop.Loop", the layer's
// name, a dot and the state's), or by the hash of either. An unknown state,
// layer or parameter logs a warning and changes nothing.
//
//   animator->CrossFade("MenuLoop.Loop", 0.25f);   // blend over a quarter of the state
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationHash.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/runtime/Component.h"

namespace Engine {

enum class AnimatorUpdateMode : int { Normal = 0, UnscaledTime = 2 };

class Animator : public Behaviour, public IAnimationFrame {
public:
    // Play's default time: continue a state that is already playing,
    // otherwise start it from its beginning.
    static constexpr float DefaultTime = -std::numeric_limits<float>::infinity();

    Animator();
    Animator(const Animator& other);
    ~Animator() override;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<Animator>(*this); }

    static int StringToHash(std::string_view name) { return AnimationHash(name); }

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return m_controller; }
    // Sets (or clears) the controller; layers restart in their default states
    // and parameters take their defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    bool isInitialized() const;

    float speed() const { return m_speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;  // -1 when there is none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Puts `layer` (-1: the first layer that has the state) into the state at
    // `normalizedTime`. The pose is written by the next update.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = DefaultTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = DefaultTime);
    bool HasState(int layer, int stateNameHash) const;
    bool HasState(int layer, std::string_view stateName) const { return HasState(layer, StringToHash(stateName)); }

    // Moves `layer` to the state starting at `normalizedTimeOffset` and blends
    // from the pose of the state it leaves over `normalizedTransitionDuration`
    // of the new state's length (CrossFadeInFixedTime: over seconds). The
    // state left keeps playing while it fades out.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = DefaultTime);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = DefaultTime);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = DefaultTime);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedTimeOffset = DefaultTime);
    // True while `layer` blends from a state it left.
    bool IsInTransition(int layer) const;

    // Advances every layer by `deltaTime` seconds (times the speeds), then
    // writes the pose and calls the events passed. 0 just writes the pose.
    using Behaviour::Update;
    void Update(float deltaTime);

    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int hash, float value) { SetFloat(hash, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int hash, int value) { SetInteger(hash, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int hash, bool value) { SetBool(hash, value, {}); }
    // A trigger stays set until a transition that tests it fires, or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int hash) { SetTrigger(hash, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int hash) { ResetTrigger(hash, {}); }
    int parameterCount() const { return static_cast<int>(m_parameters.size()); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The clip playing on the layer (empty for a state without one).
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    void OnEnable() override;
    void OnDisable() override;
    void AnimationFrame() override;

private:
    struct Layer;
    struct Parameter {
        int hash = 0;
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    void Rebuild();
    Parameter* FindParameter(int hash, AnimatorControllerParameterType type, std::string_view name,
                             const char* operation);
    const Parameter* FindParameter(int hash, AnimatorControllerParameterType type) const;
    void SetFloat(int hash, float value, std::string_view name);
    void SetInteger(int hash, int value, std::string_view name);
    void SetBool(int hash, bool value, std::string_view name);
    void SetTrigger(int hash, std::string_view name);
    void ResetTrigger(int hash, std::string_view name);
    // Finds the layer and state for Play and CrossFade; false (with one
    // warning) when there is none.
    bool Resolve(int stateHash, int& layer, int& state, std::string_view name, const char* operation) const;
    void PlayResolved(int stateHash, int layer, float normalizedTime, std::string_view name);
    void CrossFadeResolved(int stateHash, float duration, bool fixedTime, int layer, float normalizedTime,
                           std::string_view name);
    bool TryTransitions(Layer& layer, double previousTime);
    // The clip of `state` (-2: the current state) after overrides.
    std::shared_ptr<AnimationClip> ClipOf(const Layer& layer, int state = -2) const;
    double StateLength(const Layer& layer) const;
    std::string Describe() const;

    std::shared_ptr<RuntimeAnimatorController> m_controller;
    const AnimatorController* m_definition = nullptr;
    std::vector<Layer> m_layers;
    std::vector<Parameter> m_parameters;
    float m_speed = 1.0f;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
};

}  // namespace Engine
