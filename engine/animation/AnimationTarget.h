#pragma once
// What a component offers to the clips that animate its object: handlers for
// animation events by name, and float fields that curves may drive.
// A component derives from it beside its engine base and registers in Awake:
//
//   class Screen : public Engine::Behaviour, public Engine::AnimationTarget {
//       void Awake() override {
//           RegisterAnimationEvent("HideAll", [this] { HideAll(); });
//           RegisterAnimationEvent("PlaySound", [this](int id) { Play(id); });
//           RegisterAnimatedFloat("m_alpha", &m_alpha);
//       }
//   };
//
// Handlers take nothing, the whole AnimationEvent, an int, a float, a
// string or an enum (read from the event's int). Registrations capture the
// component, so a copy of the component (Instantiate) starts with none and
// registers its own in its Awake.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace Engine {

namespace Detail {
template <typename F>
struct HandlerArg : HandlerArg<decltype(&std::remove_cvref_t<F>::operator())> {};
template <typename C, typename R>
struct HandlerArg<R (C::*)() const> {
    using type = void;
};
template <typename C, typename R>
struct HandlerArg<R (C::*)()> {
    using type = void;
};
template <typename C, typename R, typename A>
struct HandlerArg<R (C::*)(A) const> {
    using type = std::remove_cvref_t<A>;
};
template <typename C, typename R, typename A>
struct HandlerArg<R (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
}  // namespace Detail

class AnimationTarget {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    struct AnimatedFloat {
        std::string name;
        std::function<float()> get;
        std::function<void(float)> set;
    };

    AnimationTarget() = default;
    AnimationTarget(const AnimationTarget&) {}
    AnimationTarget& operator=(const AnimationTarget&) { return *this; }
    virtual ~AnimationTarget() = default;

    // Registers (or replaces) the handler for events named `functionName`.
    template <typename F>
    void RegisterAnimationEvent(std::string functionName, F&& handler);
    void UnregisterAnimationEvent(std::string_view functionName);
    bool HasAnimationEvent(std::string_view functionName) const;
    // Calls the handler for the event's name; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& e);

    // A float field that curves of this component's type may drive.
    void RegisterAnimatedFloat(std::string fieldName, float* field);
    void RegisterAnimatedFloat(std::string fieldName, std::function<float()> get, std::function<void(float)> set);
    const AnimatedFloat* FindAnimatedFloat(std::string_view fieldName) const;

private:
    void AddHandler(std::string functionName, EventHandler handler);

    std::vector<std::pair<std::string, EventHandler>> m_handlers;
    std::vector<AnimatedFloat> m_floats;
};

template <typename F>
void AnimationTarget::RegisterAnimationEvent(std::string functionName, F&& handler) {
    using Arg = typename Detail::HandlerArg<F>::type;
    std::decay_t<F> fn = std::forward<F>(handler);
    EventHandler wrapped;
    if constexpr (std::is_void_v<Arg>) {
        wrapped = [fn](const AnimationEvent&) mutable { fn(); };
    } else if constexpr (std::is_same_v<Arg, AnimationEvent>) {
        wrapped = [fn](const AnimationEvent& e) mutable { fn(e); };
    } else if constexpr (std::is_same_v<Arg, std::string> || std::is_same_v<Arg, std::string_view>) {
        wrapped = [fn](const AnimationEvent& e) mutable { fn(e.stringParameter); };
    } else if constexpr (std::is_enum_v<Arg>) {
        wrapped = [fn](const AnimationEvent& e) mutable { fn(static_cast<Arg>(e.intParameter)); };
    } else if constexpr (std::is_floating_point_v<Arg>) {
        wrapped = [fn](const AnimationEvent& e) mutable { fn(static_cast<Arg>(e.floatParameter)); };
    } else if constexpr (std::is_integral_v<Arg> && !std::is_same_v<Arg, bool>) {
        wrapped = [fn](const AnimationEvent& e) mutable { fn(static_cast<Arg>(e.intParameter)); };
    } else {
        static_assert(std::is_void_v<Arg>, "an animation event handler takes nothing, the event, an int, a float, a string or an enum");
    }
    AddHandler(std::move(functionName), std::move(wrapped));
}

}  // namespace Engine
