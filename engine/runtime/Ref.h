#pragma once
// A weak handle to an engine object or component. It reads null once the
// object is destroyed (at the end of the frame for a deferred destroy), so
// code that keeps objects around tests a Ref instead of a raw pointer.
#include <memory>
#include <type_traits>

#include "base/Assert.h"
#include "base/Lifetime.h"

namespace Engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) : m_ptr(ptr) {
        if (!ptr) return;
        const Base::Lifetime* life;
        if constexpr (std::is_base_of_v<Base::Lifetime, T>) {
            life = static_cast<const Base::Lifetime*>(ptr);
        } else {
            life = dynamic_cast<const Base::Lifetime*>(ptr);  // interfaces of components
        }
        if (VITREL_CHECK(life != nullptr)) m_token = life->LifetimeToken();
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_ptr(other.m_ptr), m_token(other.m_token) {}

    T* get() const { return m_token.expired() ? nullptr : m_ptr; }
    T* operator->() const {
        T* p = get();
        VITREL_CHECK(p != nullptr);
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // Two Refs are equal when they read the same object now (both null after
    // destruction).
    template <typename U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <typename U>
    friend class Ref;
    T* m_ptr = nullptr;
    std::weak_ptr<const void> m_token;
};

}  // namespace Engine
