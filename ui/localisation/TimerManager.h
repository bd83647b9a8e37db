#pragma once
// The one service that ticks every countdown text: while any is registered
// a routine checks the UTC clock once per frame and, when its whole second
// has changed, calls every callback (last registered first). A callback that
// returns false is dropped; one that throws is logged on "UI" and dropped,
// and the others still tick. A clock jump of several seconds is one tick.
//
//   TimerManager::Instance()->RegisterTimer(this, [this] { return Refresh(); });
//   TimerManager::Instance()->UnregisterTimer(this);
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "core/BaseSingleton.h"

namespace Corvane::UI::Timers {

class TimerManager : public Core::Singleton<TimerManager> {
public:
    using TickCallback = std::function<bool()>;

    TimerManager() = default;
    // A copy holds no timers and runs no routine.
    TimerManager(const TimerManager& other) : Core::Singleton<TimerManager>(other) {}
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<TimerManager>(*this);
    }

    // The same context may be registered more than once. Starts the routine
    // when none runs.
    void RegisterTimer(const void* context, TickCallback secondsTickUpdate);
    // Drops the first registration of `context` (order is not kept); when
    // none are left, stops the routine.
    void UnregisterTimer(const void* context);

    size_t RegisteredCount() const { return m_registeredTimers.size(); }
    bool IsTicking() const { return m_cts != nullptr; }

    void OnDestroy() override;

private:
    struct Registration {
        const void* context;
        TickCallback callback;
        uint64_t id;  // tells a registration from the one moved into its slot
    };

    Base::Task<void> Tick(Base::CancellationToken token);
    void TickCallbacks();
    void StopRoutine();

    std::vector<Registration> m_registeredTimers;
    std::unique_ptr<Base::CancellationTokenSource> m_cts;
    uint64_t m_nextId = 1;
};

}  // namespace Corvane::UI::Timers
