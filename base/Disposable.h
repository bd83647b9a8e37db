#pragma once
// A move-only handle that runs its release action once: on Dispose() or when
// the handle is destroyed, whichever comes first. Subscriptions hand these
// out so that an unsubscribe cannot be forgotten. An empty handle does
// nothing.
#include <functional>
#include <utility>
#include <vector>

namespace Base {

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : m_onDispose(std::move(onDispose)) {}
    Disposable(Disposable&& other) noexcept : m_onDispose(std::exchange(other.m_onDispose, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            m_onDispose = std::exchange(other.m_onDispose, nullptr);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    void Dispose() {
        // Cleared before the call, so an action that reaches this handle again
        // finds it empty.
        if (auto action = std::exchange(m_onDispose, nullptr)) action();
    }
    bool IsEmpty() const { return !m_onDispose; }

private:
    std::function<void()> m_onDispose;
};

// Disposes a group of handles together (a screen's subscriptions). Handles
// added after the group was disposed are disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            m_items = std::move(other.m_items);
            m_disposed = std::exchange(other.m_disposed, false);
        }
        return *this;
    }
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable item) {
        if (m_disposed) {
            item.Dispose();
            return;
        }
        m_items.push_back(std::move(item));
    }
    // Disposes in the order the handles were added.
    void Dispose() {
        m_disposed = true;
        std::vector<Disposable> items = std::move(m_items);
        m_items.clear();
        for (Disposable& item : items) item.Dispose();
    }
    bool IsDisposed() const { return m_disposed; }
    size_t Count() const { return m_items.size(); }

private:
    std::vector<Disposable> m_items;
    bool m_disposed = false;
};

}  // namespace Base
