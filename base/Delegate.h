#pragma once
// A callable with identity. A delegate made from (object, member function)
// equals every other delegate made from the same pair, which is how handlers
// are found again for removal. A delegate made from a lambda gets an identity
// of its own; keep the delegate value to remove it later.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Lifetime.h"

namespace Base {

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // From an object and one of its member functions.
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(T* target, Method method)
        : m_call([target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); }),
          m_target(target) {
        static_assert(sizeof(Method) <= sizeof(m_method), "member function pointer too large");
        std::memcpy(m_method.data(), &method, sizeof(Method));
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            m_watch = static_cast<const Lifetime*>(target)->LifetimeToken();
            m_watched = true;
        }
    }

    // From any callable: a fresh identity.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F&& f) : m_call(std::forward<F>(f)), m_id(NextId()) {}

    // From a callable bound to a target whose destruction it should notice.
    template <typename F>
    static Delegate Bound(const Lifetime* target, F&& f) {
        Delegate d(std::forward<F>(f));
        d.m_watch = target->LifetimeToken();
        d.m_watched = true;
        return d;
    }

    R operator()(Args... args) const { return m_call(std::forward<Args>(args)...); }
    R Invoke(Args... args) const { return m_call(std::forward<Args>(args)...); }

    explicit operator bool() const { return static_cast<bool>(m_call); }
    bool IsNull() const { return !m_call; }

    // True when the delegate watches a target that has been destroyed.
    bool IsTargetDestroyed() const { return m_watched && m_watch.expired(); }
    const void* Target() const { return m_target; }

    // Equal delegates hash alike, so long handler lists can be indexed.
    size_t Hash() const {
        if (m_id != 0) return std::hash<uint64_t>{}(m_id);
        const std::string_view method(reinterpret_cast<const char*>(m_method.data()), m_method.size());
        return std::hash<const void*>{}(m_target) * 31 ^ std::hash<std::string_view>{}(method);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.m_id != 0 || b.m_id != 0) return a.m_id == b.m_id;
        return a.m_target == b.m_target && a.m_method == b.m_method && static_cast<bool>(a.m_call) == static_cast<bool>(b.m_call);
    }

private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> s_next{1};
        return s_next.fetch_add(1, std::memory_order_relaxed);
    }

    std::function<R(Args...)> m_call;
    const void* m_target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_method{};
    uint64_t m_id = 0;
    std::weak_ptr<const void> m_watch;
    bool m_watched = false;
};

// Shorthand for the common parameterless callback.
using Action = Delegate<void()>;

}  // namespace Base
