#pragma once
// Cooperative cancellation. A CancellationTokenSource owns the request; the
// CancellationTokens it hands out let work check for it or register
// callbacks that run once when it comes.
//
//   Base::CancellationTokenSource cts;
//   LoadScores(cts.Token());   // the task checks the token between steps
//   cts.Cancel();
//
// Thread-safe: Cancel, Register and the checks may be called from any thread.
// Callbacks run on the thread that calls Cancel, newest registration first.
#include <cstdint>
#include <functional>
#include <memory>

namespace Base {

namespace Detail {
struct CancellationState;
}

// Keeps one callback registered. Disposing it (or destroying it) removes the
// callback; when the callback is running on another thread at that moment,
// Dispose waits for it to finish, so the callback's captures may be freed
// right after.
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id)
        : m_state(std::move(state)), m_id(id) {}

    std::weak_ptr<Detail::CancellationState> m_state;
    uint64_t m_id = 0;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return m_state != nullptr; }
    // Throws OperationCanceledException once cancellation is requested.
    void ThrowIfCancellationRequested() const;

    // Runs `callback` once when cancellation is requested; at once (on this
    // thread) when it already was. A token that cannot be cancelled returns
    // an empty registration.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : m_state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> m_state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    // Destruction does not cancel; tokens already handed out stay valid.
    ~CancellationTokenSource() = default;

    // Requests cancellation and runs the registered callbacks, each once.
    // Later calls do nothing. When callbacks throw, all still run and the
    // first exception is rethrown afterwards.
    void Cancel();
    bool IsCancellationRequested() const;
    CancellationToken Token() const;

    // Drops the registered callbacks without running them. Afterwards Cancel
    // and Token throw ObjectDisposedException; tokens keep answering.
    void Dispose();

private:
    std::shared_ptr<Detail::CancellationState> m_state;
};

}  // namespace Base
