#pragma once
// Learns the backend's clock so that time-limited content is judged by
// server time rather than the device clock. It keeps the difference between
// the server's UTC time and the device's, in whole seconds, and rates how far
// that difference can be trusted: reliable after a successful answer, less so
// once the application went to the background or the network dropped. It
// asks again on each return from the background and each change to a usable
// network while the time is not reliable.
//
//   timeService.Synchronised().Add(handler);   // (success, server seconds)
//   timeService.Synchronise(true);
//   Base::DateTime now = timeService.ComputedCurrentServerTime();
#include <cstdint>

#include "backend/OnlineService.h"
#include "base/ConcurrentEvent.h"
#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Task.h"
#include "base/TimeSpan.h"
#include "core/NetworkState.h"

namespace Corvane::Zephron::Services {

class TimeService : public OnlineService {
public:
    // Ordered: a larger value is more reliable.
    enum class Reliability : int32_t {
        NoTime = 0,
        TimeUnreliableDisconnected = 1,
        TimeUnreliableLostFocus = 2,
        TimeReliable = 3,
    };
    using SynchronisedEvent = Base::ConcurrentEvent<bool, int64_t>;

    static constexpr const char* TimeURL = "/time";

    TimeService() = default;
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;
    // The two core events outlive the backend manager, which is rebuilt at
    // every profile switch: the service leaves them when it goes.
    ~TimeService() override;

    // Clears the server time and offset (the reliability keeps its value)
    // and follows the application's pauses and the network's state. It does
    // not synchronise by itself.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // Asks the server for its time, unless the time is reliable and `force`
    // is false. The caller does not wait; a failure to send is reported as
    // an unobserved task failure and changes nothing.
    void Synchronise(bool force);

    int64_t LastServerTimeRaw() const { return m_lastServerTimeRaw; }
    void SetLastServerTimeRaw(int64_t seconds) { m_lastServerTimeRaw = seconds; }
    Base::DateTime LastServerTime() const;
    int64_t LocalToServerOffsetRaw() const { return m_localToServerOffsetRaw; }
    void SetLocalToServerOffsetRaw(int64_t seconds) { m_localToServerOffsetRaw = seconds; }
    Base::TimeSpan LocalToServerOffset() const {
        return Base::TimeSpan::FromSeconds(static_cast<double>(m_localToServerOffsetRaw));
    }
    Reliability ServerTimeReliability() const { return m_reliability; }
    void SetServerTimeReliability(Reliability reliability) { m_reliability = reliability; }

    // The device's UTC time plus the offset, in whole seconds since 1970
    // (truncated toward zero).
    int64_t ComputedCurrentServerTimeRaw() const;
    Base::DateTime ComputedCurrentServerTime() const;

    // Raised after every completed request: (true, server time) or (false, 0).
    SynchronisedEvent& Synchronised() { return m_synchronised; }

    void OnApplicationPaused(bool paused);
    void OnNetworkStateChanged(Core::NetworkState::Status status);

private:
    Base::Task<void> SynchroniseAsync();
    void OnSyncCompleted(const ResponsePtr& response);
    // TimeReliable and TimeUnreliableLostFocus fall to TimeUnreliableDisconnected.
    void LowerToDisconnected();
    void Unsubscribe();

    int64_t m_lastServerTimeRaw = 0;
    int64_t m_localToServerOffsetRaw = 0;
    Reliability m_reliability = Reliability::NoTime;
    SynchronisedEvent m_synchronised;
    bool m_subscribed = false;
};

}  // namespace Corvane::Zephron::Services
