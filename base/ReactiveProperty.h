#pragma once
// A value that tells its subscribers when it changes.
//
//   Base::ReactiveProperty<int> score(0);
//   Base::Disposable sub = score.Subscribe([](const int& v) { Show(v); });  // shows 0
//   score.SetValue(5);   // shows 5
//   score.SetValue(5);   // same value: nothing
//   score.SetValueAndForceNotify(5);   // shows 5 again
//
// Subscribers are called in subscription order. During a notification a
// subscriber may dispose itself or others (a disposed one is not called
// again, not even later in the same round), subscribe new ones (they get the
// current value at once and take part from the next change), set the value
// again (the newer value reaches everyone; the older round stops) or destroy
// the property. Handles that outlive the property do nothing. Main thread
// only.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Disposable.h"

namespace Base {

template <typename T>
    requires std::equality_comparable<T> && std::copy_constructible<T>
class ReactiveProperty {
public:
    ReactiveProperty() : m_value() {}
    explicit ReactiveProperty(T initial) : m_value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() {
        // Subscribers still being walked by a notification in progress see
        // themselves dropped and are skipped.
        for (auto& subscriber : m_shared->subscribers) subscriber->active = false;
        m_shared->subscribers.clear();
        m_shared->alive = false;
    }

    const T& Value() const { return m_value; }

    void SetValue(T value) {
        if (Same(m_value, value)) return;
        m_value = std::move(value);
        Notify();
    }

    // Stores the value and notifies every subscriber even when it equals the
    // old one (a text read again after its tables changed).
    void SetValueAndForceNotify(T value) {
        m_value = std::move(value);
        Notify();
    }

    template <typename F>
        requires std::invocable<F&, const T&>
    [[nodiscard]] Disposable Subscribe(F fn) {
        auto subscriber = std::make_shared<Subscriber>();
        subscriber->fn = std::move(fn);
        m_shared->subscribers.push_back(subscriber);
        const T current = m_value;
        try {
            subscriber->fn(current);
        } catch (...) {
            Unsubscribe(*m_shared, subscriber.get());
            throw;
        }
        std::weak_ptr<Shared> shared = m_shared;
        std::weak_ptr<Subscriber> weak = subscriber;
        return Disposable([shared, weak] {
            auto s = shared.lock();
            auto sub = weak.lock();
            if (s && sub) Unsubscribe(*s, sub.get());
        });
    }

    size_t SubscriberCount() const { return m_shared->subscribers.size(); }

private:
    struct Subscriber {
        std::function<void(const T&)> fn;
        bool active = true;
    };
    struct Shared {
        std::vector<std::shared_ptr<Subscriber>> subscribers;
        uint64_t version = 0;  // bumped by every change, so a stale round can stop
        bool alive = true;
    };

    static bool Same(const T& a, const T& b) {
        // Two NaNs count as the same value, so a NaN set twice notifies once.
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) && std::isnan(b)) return true;
        }
        return a == b;
    }

    static void Unsubscribe(Shared& shared, Subscriber* subscriber) {
        subscriber->active = false;
        auto& list = shared.subscribers;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == subscriber) {
                list.erase(it);
                return;
            }
        }
    }

    void Notify() {
        // Everything the walk needs is held locally: a subscriber may destroy
        // this property while it runs.
        std::shared_ptr<Shared> shared = m_shared;
        const uint64_t version = ++shared->version;
        const T value = m_value;
        const auto snapshot = shared->subscribers;
        for (const auto& subscriber : snapshot) {
            if (!shared->alive || shared->version != version) return;
            if (subscriber->active) subscriber->fn(value);
        }
    }

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    T m_value;
};

}  // namespace Base
