/*
 * Runs an animator controller as a set of layers, each with a current state, a time and possibly a
 * state that is fading out. Rebuild turns the controller's definition into these layers and the
 * parameter list, replacing names with indices and hashes. Play and CrossFade pick states
 * directly, while Update advances time, tries transitions, writes the poses to the object and then
 * sends the events passed. AnimationSystem drives Update through AnimationFrame while the
 * component is enabled. Layers point into m_definition, so they are rebuilt whenever the
 * controller is set.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/ClipSampler.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Time.h"

namespace Engine {

// The running copy of a controller layer. It points into the controller,
// which the animator holds; a controller changed while it runs takes effect
// when it is set again.
struct Animator::Layer {
    // A transition with its names already looked up. A destination of -1 keeps it from firing, and
    // parameters runs parallel to the definition's conditions.
    struct Transition {
        const AnimatorStateTransition* def = nullptr;
        int destination = -1;
        std::vector<int> parameters;  // index per condition, -1 when missing
    };
    struct State {
        const AnimatorState* def = nullptr;
        int hash = 0;
        int fullPathHash = 0;
        std::vector<Transition> transitions;
    };

    const AnimatorControllerLayer* def = nullptr;
    std::vector<State> states;
    std::vector<Transition> anyState;
    // Stays -1 only when the layer has no states.
    int defaultState = -1;
    float weight = 1.0f;
    // Index into states, or -1 in a layer without states, which Update then skips.
    int current = -1;
    double time = 0.0;   // seconds into the state (times the speeds)
    bool fresh = true;   // no time has passed since the state began
    // The state a cross-fade leaves, still playing while it fades out.
    int previous = -1;
    double previousTime = 0.0;
    double fadeElapsed = 0.0, fadeDuration = 0.0;  // seconds

    // By short name or full path ("Layer.State").
    int Find(int hash) const {
        // The first match wins, so of two states with the same short name the earlier one is
        // found; the full path can tell apart states of different layers.
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].hash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
        return -1;
    }
    // Share of the cross-fade done, used as the weight of the new state's pose: 0.1 s into a 0.4 s
    // fade gives 0.25. Without a fade the new state counts in full.
    float FadeIn() const {
        if (previous < 0 || fadeDuration <= 0.0) return 1.0f;
        double f = fadeElapsed / fadeDuration;
        return f >= 1.0 ? 1.0f : static_cast<float>(f);
    }
};

Animator::Animator() = default;
// The system holds a bare pointer, so it must be taken out here. Removing an animator that is not
// in the list does nothing.
Animator::~Animator() { AnimationSystem::Remove(this); }

// Copies the settings but not the playback: the copy's layers start in their default states and
// its parameters at their defaults. It joins the system in its own OnEnable.
Animator::Animator(const Animator& other)
    : Behaviour(other), IAnimationFrame(other), m_controller(other.m_controller), m_speed(other.m_speed),
      m_updateMode(other.m_updateMode) {
    Rebuild();
}

std::string Animator::Describe() const {
    GameObject* go = gameObject();
    return "Animator on '" + (go ? go->name() : std::string("?")) + "'";
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    m_controller = std::move(controller);
    Rebuild();
}

// Drops all running state and starts from the definition. Parameters come first because the
// transitions' conditions look up their indices, and a layer's states come before its transitions
// because destinations are looked up among them.
void Animator::Rebuild() {
    m_layers.clear();
    m_parameters.clear();
    m_definition = m_controller ? m_controller->controller() : nullptr;
    if (!m_definition) return;
    for (const auto& p : m_definition->parameters) {
        Parameter param;
        param.hash = StringToHash(p.name);
        param.name = p.name;
        param.type = p.type;
        param.floatValue = p.defaultFloat;
        param.intValue = p.defaultInt;
        param.boolValue = p.defaultBool;
        m_parameters.push_back(std::move(param));
    }
    auto parameterIndex = [&](const std::string& name) {
        int h = StringToHash(name);
        for (size_t i = 0; i < m_parameters.size(); ++i)
            if (m_parameters[i].hash == h) return static_cast<int>(i);
        return -1;
    };
    for (const auto& layerDef : m_definition->layers) {
        Layer layer;
        layer.def = &layerDef;
        // The first layer weighs 1 whatever its definition says.
        layer.weight = m_layers.empty() ? 1.0f : layerDef.defaultWeight;
        for (const auto& s : layerDef.states)
            layer.states.push_back({&s, StringToHash(s.name), StringToHash(layerDef.name + "." + s.name), {}});
        auto build = [&](const AnimatorStateTransition& t) {
            Layer::Transition rt;
            rt.def = &t;
            rt.destination = layer.Find(StringToHash(t.destinationState));
            if (rt.destination < 0)
                Debug::LogWarning("Animator controller '" + m_controller->name() + "': transition to unknown state '" +
                                  t.destinationState + "' in layer '" + layerDef.name + "' never fires");
            for (const auto& c : t.conditions) {
                int index = parameterIndex(c.parameter);
                if (index < 0)
                    Debug::LogWarning("Animator controller '" + m_controller->name() + "': condition on unknown parameter '" +
                                      c.parameter + "' never holds");
                // A missing parameter is stored as -1 rather than left out, so that index i here
                // still belongs to condition i.
                rt.parameters.push_back(index);
            }
            return rt;
        };
        // Needs a pass of its own, since a transition may lead to a state further down the list.
        for (size_t i = 0; i < layerDef.states.size(); ++i)
            for (const auto& t : layerDef.states[i].transitions) layer.states[i].transitions.push_back(build(t));
        for (const auto& t : layerDef.anyStateTransitions) layer.anyState.push_back(build(t));
        // An empty default name means the first state, without a warning.
        layer.defaultState = layerDef.defaultState.empty() ? (layer.states.empty() ? -1 : 0)
                                                           : layer.Find(StringToHash(layerDef.defaultState));
        if (layer.defaultState < 0 && !layer.states.empty()) {
            Debug::LogWarning("Animator controller '" + m_controller->name() + "': default state '" + layerDef.defaultState +
                              "' not found; layer '" + layerDef.name + "' starts in its first state");
            layer.defaultState = 0;
        }
        layer.current = layer.defaultState;
        m_layers.push_back(std::move(layer));
    }
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        Debug::LogWarning(Describe() + ": speed must be a finite number");
        return;
    }
    m_speed = speed;
}

// A controller without layers counts as not initialised, the same as no controller.
bool Animator::isInitialized() const { return !m_layers.empty(); }
int Animator::layerCount() const { return static_cast<int>(m_layers.size()); }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return m_layers[layer].def->name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < m_layers.size(); ++i)
        if (m_layers[i].def->name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? m_layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning(Describe() + ": SetLayerWeight: layer " + std::to_string(layer) + " does not exist");
        return;
    }
    if (layer == 0 || !std::isfinite(weight)) return;  // the first layer always weighs 1
    m_layers[layer].weight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
}

bool Animator::HasState(int layer, int stateNameHash) const {
    return layer >= 0 && layer < layerCount() && m_layers[layer].Find(stateNameHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayResolved(StringToHash(stateName), layer, normalizedTime, stateName);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    PlayResolved(stateNameHash, layer, normalizedTime, {});
}

// Turns a state hash into a layer and state index, or logs why it can't and returns false. On
// entry layer may be -1 to search the layers in order; on success it holds the layer found.
bool Animator::Resolve(int stateHash, int& layer, int& state, std::string_view name, const char* operation) const {
    std::string what = name.empty() ? "state hash " + std::to_string(stateHash) : "state '" + std::string(name) + "'";
    if (m_layers.empty()) {
        Debug::LogWarning(Describe() + ": cannot " + operation + " " + what + ": no controller is set");
        return false;
    }
    if (layer >= layerCount() || layer < -1) {
        Debug::LogWarning(Describe() + ": cannot " + operation + " " + what + ": layer " + std::to_string(layer) +
                          " does not exist");
        return false;
    }
    state = -1;
    if (layer == -1) {
        // The layer is set only on a hit, so after a failed search it is still -1 and the warning
        // below names no layer.
        for (int i = 0; i < layerCount() && state < 0; ++i)
            if ((state = m_layers[i].Find(stateHash)) >= 0) layer = i;
    } else {
        state = m_layers[layer].Find(stateHash);
    }
    if (state < 0) {
        Debug::LogWarning(Describe() + ": " + what + " could not be found" +
                          (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return false;
    }
    return true;
}

void Animator::PlayResolved(int stateHash, int layer, float normalizedTime, std::string_view name) {
    int state = -1;
    if (!Resolve(stateHash, layer, state, name, "play")) return;
    Layer& l = m_layers[layer];
    // DefaultTime means that the caller gave no time, and NaN is treated the same. A state that is
    // already current then plays on untouched, along with any fade into it; an explicit time
    // restarts it there.
    if (std::isnan(normalizedTime)) normalizedTime = DefaultTime;
    if (normalizedTime == DefaultTime) {
        if (l.current == state) return;  // already playing: continue
        normalizedTime = 0.0f;
    }
    l.current = state;
    l.previous = -1;
    // StateLength reads the current state, so current must be set first. A normalized time of 0.5
    // in a 2 s clip starts at 1 s.
    l.time = static_cast<double>(normalizedTime) * StateLength(l);
    l.fresh = true;
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFadeResolved(StringToHash(stateName), normalizedTransitionDuration, false, layer, normalizedTimeOffset,
                      stateName);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    CrossFadeResolved(stateHash, normalizedTransitionDuration, false, layer, normalizedTimeOffset, {});
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedTimeOffset) {
    CrossFadeResolved(StringToHash(stateName), seconds, true, layer, normalizedTimeOffset, stateName);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedTimeOffset) {
    CrossFadeResolved(stateHash, seconds, true, layer, normalizedTimeOffset, {});
}

void Animator::CrossFadeResolved(int stateHash, float duration, bool fixedTime, int layer, float normalizedTime,
                                 std::string_view name) {
    int state = -1;
    if (!Resolve(stateHash, layer, state, name, "cross-fade to")) return;
    Layer& l = m_layers[layer];
    if (std::isnan(normalizedTime) || normalizedTime == DefaultTime) normalizedTime = 0.0f;
    // The state being left is remembered before it is overwritten. If a fade was already running,
    // the state it was leaving is dropped, as a layer fades between two states at most.
    int from = l.current;
    double fromTime = l.time;
    l.current = state;
    l.time = static_cast<double>(normalizedTime) * StateLength(l);
    l.fresh = true;
    // A normalized duration is measured by the new state's length, since current has already
    // changed: 0.25 into a 2 s clip fades for 0.5 s. Negative and non-finite durations count as
    // zero.
    double seconds = !std::isfinite(duration) || duration <= 0.0f ? 0.0
                     : fixedTime                                  ? duration
                                                                  : duration * StateLength(l);
    // Fading a state into itself, or over no time, is a plain jump.
    if (from < 0 || from == state || seconds <= 0.0) {
        l.previous = -1;
        return;
    }
    l.previous = from;
    l.previousTime = fromTime;
    l.fadeElapsed = 0.0;
    l.fadeDuration = seconds;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && m_layers[layer].previous >= 0;
}

// A state of -2 stands for the layer's current one and other negative values give no clip. The
// clip is asked of m_controller on each call and not kept in the layer.
std::shared_ptr<AnimationClip> Animator::ClipOf(const Layer& layer, int state) const {
    if (state == -2) state = layer.current;
    if (state < 0 || !m_controller) return nullptr;
    return m_controller->ResolveClip(layer.states[state].def->motion);
}

double Animator::StateLength(const Layer& layer) const {
    auto clip = ClipOf(layer);
    double length = clip ? clip->length() : 0.0;
    // It also keeps the divisions by this length away from zero. Normalized time in such a state
    // equals seconds.
    return length > 0.0 ? length : 1.0;  // a state without a clip still passes time
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount() || m_layers[layer].current < 0) return info;
    const Layer& l = m_layers[layer];
    const Layer::State& s = l.states[l.current];
    auto clip = ClipOf(l);
    double length = StateLength(l);
    info.shortNameHash = s.hash;
    info.fullPathHash = s.fullPathHash;
    // Not wrapped: 5 s into a 2 s clip reads 2.5, two full loops and a half.
    info.normalizedTime = static_cast<float>(l.time / length);
    info.length = clip ? clip->length() : 0.0f;
    info.speed = s.def->speed;
    info.loop = clip && clip->isLooping();
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    auto clip = ClipOf(m_layers[layer]);
    if (!clip) return {};
    // Lists just the current state's clip, also during a cross-fade.
    return {{std::move(clip), 1.0f}};
}

namespace {
bool ConditionHolds(const AnimatorCondition& c, float f, int i, bool b, AnimatorControllerParameterType type) {
    using T = AnimatorControllerParameterType;
    switch (c.mode) {
        case AnimatorConditionMode::If: return b;
        case AnimatorConditionMode::IfNot: return !b;
        case AnimatorConditionMode::Greater: return type == T::Int ? i > c.threshold : f > c.threshold;
        case AnimatorConditionMode::Less: return type == T::Int ? i < c.threshold : f < c.threshold;
        // For an Int the threshold is cut to a whole number here, so 2.5 equals 2; Greater and
        // Less compare with the fraction kept.
        case AnimatorConditionMode::Equals: return type == T::Int ? i == static_cast<int>(c.threshold) : f == c.threshold;
        case AnimatorConditionMode::NotEqual: return type == T::Int ? i != static_cast<int>(c.threshold) : f != c.threshold;
    }
    return false;
}
}  // namespace

// Moves the layer to another state if a transition fires. Any-state transitions are tried before
// the current state's own, and within each list the first that fires wins, so their order is their
// priority. previousTime is the state's time before this step.
bool Animator::TryTransitions(Layer& layer, double previousTime) {
    double length = StateLength(layer);
    double before = previousTime / length, now = layer.time / length;
    auto clip = ClipOf(layer);
    bool loop = clip && clip->isLooping();
    auto fires = [&](const Layer::Transition& t, bool fromAnyState) {
        const AnimatorStateTransition& d = *t.def;
        // Without an exit time and without conditions there is nothing to wait for, and such a
        // transition never fires.
        if (t.destination < 0 || (!d.hasExitTime && d.conditions.empty())) return false;
        if (fromAnyState && !d.canTransitionToSelf && t.destination == layer.current) return false;
        // Both times count in lengths of the state. With an exit time of 0.75, a looping step from
        // 1.7 to 1.8 goes from floor(0.95) = 0 to floor(1.05) = 1 and fires; the next step to 1.9
        // does not.
        if (d.hasExitTime) {
            // A looping state reaches its exit time once per loop; one that
            // does not loop stays past it.
            bool reached = loop ? std::floor(now - d.exitTime) > std::floor(before - d.exitTime) : now >= d.exitTime;
            if (!reached) return false;
        }
        for (size_t i = 0; i < d.conditions.size(); ++i) {
            if (t.parameters[i] < 0) return false;
            const Parameter& p = m_parameters[t.parameters[i]];
            if (!ConditionHolds(d.conditions[i], p.floatValue, p.intValue, p.boolValue, p.type)) return false;
        }
        return true;
    };
    const Layer::Transition* chosen = nullptr;
    for (const auto& t : layer.anyState)
        if (fires(t, true)) {
            chosen = &t;
            break;
        }
    if (!chosen && layer.current >= 0)
        for (const auto& t : layer.states[layer.current].transitions)
            if (fires(t, false)) {
                chosen = &t;
                break;
            }
    if (!chosen) return false;
    // The triggers the transition tested are used up.
    for (size_t i = 0; i < chosen->def->conditions.size(); ++i) {
        // The index can't be -1, because fires rejects a transition with a missing parameter.
        // Triggers that other transitions wait for stay set.
        Parameter& p = m_parameters[chosen->parameters[i]];
        if (p.type == AnimatorControllerParameterType::Trigger) p.boolValue = false;
    }
    layer.current = chosen->destination;
    // A transition is a jump: it starts no fade and ends a running one.
    layer.previous = -1;
    // The offset is a share of the new state's length, so current must have changed before this.
    layer.time = static_cast<double>(chosen->def->offset) * StateLength(layer);
    layer.fresh = true;
    return true;
}

// Works in three stages: time and transitions for the layers, then poses, then events. Handlers
// run last, when the layers are no longer being walked, so they are free to change them.
void Animator::Update(float deltaTime) {
    if (m_layers.empty()) return;
    if (!std::isfinite(deltaTime)) {
        Debug::LogWarning(Describe() + ": Update needs a finite time");
        return;
    }
    // A stretch of clip time played in this update, in unwrapped seconds. includeFrom carries the
    // fresh flag, so that an event placed exactly at the starting time is not missed.
    struct Passed {
        std::shared_ptr<AnimationClip> clip;
        double from, to;
        bool includeFrom;
    };
    std::vector<Passed> passed;
    for (Layer& layer : m_layers) {
        if (layer.current < 0) continue;
        if (layer.previous >= 0) {
            double previous = layer.previousTime;
            // The speeds multiply: 0.1 s at animator speed 2 and state speed 0.5 moves the state
            // by 0.1 s. A negative product plays backwards and passes no events.
            double step = static_cast<double>(deltaTime) * m_speed * layer.states[layer.previous].def->speed;
            layer.previousTime += step;
            if (step > 0.0)
                if (auto clip = ClipOf(layer, layer.previous); clip && layer.weight > 0.0f)
                    passed.push_back({std::move(clip), previous, layer.previousTime, false});
            // Uses the animator's speed but not the state's, and its absolute value, so a fade
            // also completes in reverse. At animator speed 0 it stands still.
            layer.fadeElapsed += std::abs(static_cast<double>(deltaTime) * m_speed);
            if (layer.fadeElapsed >= layer.fadeDuration) layer.previous = -1;
        }
        double previous = layer.time;
        double step = static_cast<double>(deltaTime) * m_speed * layer.states[layer.current].def->speed;
        layer.time += step;
        // A step of zero leaves fresh set, so events at the starting time wait until the state
        // really moves. A layer of weight 0 keeps time but sends no events.
        if (step > 0.0) {
            if (auto clip = ClipOf(layer); clip && layer.weight > 0.0f)
                passed.push_back({std::move(clip), previous, layer.time, layer.fresh});
            layer.fresh = false;
        }
        // Comes after the stretch is recorded, because a transition replaces the current state and
        // its time. It runs once per layer, so a layer takes at most one transition per update.
        TryTransitions(layer, previous);
    }
    GameObject* go = gameObject();
    if (!go) return;
    for (const Layer& layer : m_layers) {
        if (layer.weight <= 0.0f) continue;
        // A cross-fade writes the state it leaves, then the new one over it
        // by the share of the fade done.
        if (auto clip = ClipOf(layer, layer.previous); clip && layer.previous >= 0)
            ClipSampler::Apply(*go, *clip, ClipSampler::ClipTime(*clip, layer.previousTime), layer.weight);
        // In a layer of weight 0.5, a fade that is half done writes the new pose at 0.25.
        if (auto clip = ClipOf(layer))
            ClipSampler::Apply(*go, *clip, ClipSampler::ClipTime(*clip, layer.time), layer.weight * layer.FadeIn());
    }

    // Handlers may play states, swap the controller or destroy the object;
    // the events already passed still go out while the object lives.
    std::vector<AnimationEvent> events;
    // Events are copied out before the first handler runs, so a handler that rebuilds the layers
    // does not disturb the loop below.
    for (const Passed& p : passed) ClipSampler::CollectEvents(*p.clip, p.from, p.to, p.includeFrom, events);
    Ref<GameObject> target(go);
    // The loop uses only locals, since a handler may destroy this animator along with its object.
    for (const AnimationEvent& e : events) {
        if (!target) break;
        ClipSampler::Dispatch(*target, e);
    }
}

// The rebuild also resets parameters and layer weights, so values set while the animator was
// disabled do not survive.
void Animator::OnEnable() {
    // An animator that comes back starts over, as when first enabled.
    Rebuild();
    AnimationSystem::Add(this);
}

void Animator::OnDisable() { AnimationSystem::Remove(this); }

void Animator::AnimationFrame() {
    // A component can still be in the system's list when it is no longer active, and must not
    // advance then.
    if (!isActiveAndEnabled()) return;
    Update(m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace Engine
