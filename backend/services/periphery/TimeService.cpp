#include "backend/services/periphery/TimeService.h"

#include <cmath>

#include "backend/Helpers.h"
#include "backend/Request.h"
#include "core/Application.h"
#include "engine/runtime/Application.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

namespace {

Base::Delegate<void(bool)> PausedHandler(TimeService* service) {
    return Base::Delegate<void(bool)>(service, &TimeService::OnApplicationPaused);
}

Base::Delegate<void(Core::NetworkState::Status)> NetworkHandler(TimeService* service) {
    return Base::Delegate<void(Core::NetworkState::Status)>(service, &TimeService::OnNetworkStateChanged);
}

// Seconds of a span, truncated toward zero.
int64_t WholeSeconds(Base::TimeSpan span) { return span.Ticks() / Base::TimeSpan::TicksPerSecond; }

}  // namespace

TimeService::~TimeService() { Unsubscribe(); }

void TimeService::Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_lastServerTimeRaw = 0;
    m_localToServerOffsetRaw = 0;
    // Started again, it keeps a single subscription to each event.
    Unsubscribe();
    // The core events live on engine objects: outside play there is nothing
    // to follow.
    if (Engine::Application::Current() == nullptr) return;
    Core::Application::AddApplicationPaused(PausedHandler(this));
    Core::NetworkState::AddNetworkStateChanged(NetworkHandler(this));
    m_subscribed = true;
}

void TimeService::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (Core::Application::Exists()) Core::Application::RemoveApplicationPaused(PausedHandler(this));
    Core::NetworkState::RemoveNetworkStateChanged(NetworkHandler(this));
}

Base::DateTime TimeService::LastServerTime() const { return Helpers::EpochTimeToUTCTime(m_lastServerTimeRaw); }

int64_t TimeService::ComputedCurrentServerTimeRaw() const {
    const double deviceSeconds = (Base::DateTime::UtcNow() - Base::DateTime::UnixEpoch).TotalSeconds();
    return static_cast<int64_t>(std::trunc(deviceSeconds + static_cast<double>(m_localToServerOffsetRaw)));
}

Base::DateTime TimeService::ComputedCurrentServerTime() const {
    return Helpers::EpochTimeToUTCTime(ComputedCurrentServerTimeRaw());
}

void TimeService::Synchronise(bool force) {
    if (!force && m_reliability == Reliability::TimeReliable) return;
    (void)SynchroniseAsync();
}

Base::Task<void> TimeService::SynchroniseAsync() {
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(std::make_shared<Request>(TimeURL, Request::Options::None));
    if (alive.expired()) co_return;
    OnSyncCompleted(response);
}

void TimeService::OnSyncCompleted(const ResponsePtr& response) {
    int64_t utc = 0;
    const Core::JSONObject* body = IsUsableAnswer(response) ? response->ResponseData() : nullptr;
    if (body != nullptr && Helpers::TryGetTypedValue(*body, "utc", utc)) {
        m_lastServerTimeRaw = utc;
        m_localToServerOffsetRaw = WholeSeconds(LastServerTime() - Base::DateTime::UtcNow());
        m_reliability = Reliability::TimeReliable;
        m_synchronised.Invoke(true, m_lastServerTimeRaw);
        return;
    }
    LowerToDisconnected();
    m_synchronised.Invoke(false, 0);
}

void TimeService::LowerToDisconnected() {
    if (m_reliability > Reliability::TimeUnreliableDisconnected)
        m_reliability = Reliability::TimeUnreliableDisconnected;
}

void TimeService::OnApplicationPaused(bool paused) {
    if (m_reliability == Reliability::TimeReliable) m_reliability = Reliability::TimeUnreliableLostFocus;
    if (!paused) Synchronise(false);
}

void TimeService::OnNetworkStateChanged(Core::NetworkState::Status status) {
    if (status == Core::NetworkState::Status::Offline) {
        LowerToDisconnected();
        return;
    }
    Synchronise(false);
}

}  // namespace Corvane::Zephron::Services
