#include "platform/analytics/AnalyticsSession.h"

#include <cmath>

#include "base/Guid.h"
#include "core/Log.h"
#include "platform/analytics/AAnalyticsStorage.h"
#include "platform/analytics/AnalyticEvent.h"
#include "platform/analytics/LogID.h"
#include "platform/analytics/ParameterIDs.h"

namespace Corvane::Analytics {

namespace {
// Round half to even, as the default floating-point rounding mode does.
int64_t RoundEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }
}  // namespace

AnalyticsSession::AnalyticsSession(AAnalyticsStorage* storage) : m_storage(storage) { RetrieveSessionStorage(); }

void AnalyticsSession::RetrieveSessionStorage() {
    if (!m_storage) return;
    const std::optional<std::string> text = m_storage->GetString(STORAGE_KEY, std::nullopt);
    if (!text || text->empty()) return;
    // An unreadable record counts as none.
    const std::optional<SessionStorage> record = SessionStorage::FromJson(*text);
    if (!record) return;
    m_sessionStorage = *record;
    if (m_sessionStorage.SessionId.empty()) return;
    const Base::DateTime now = Now();
    CohortDate = SessionStorage::FromStored(m_sessionStorage.CohortDate);
    StartTime = SessionStorage::FromStored(m_sessionStorage.StartTime).value_or(now);
    StopTime = SessionStorage::FromStored(m_sessionStorage.StopTime);
    SessionId = m_sessionStorage.SessionId;
    PreStartTime = SessionStorage::FromStored(m_sessionStorage.PreStartTime).value_or(now);
    m_lastSessionPlayTime = m_sessionStorage.SessionPlayDuration;
    m_lastLifetimePlayTime = m_sessionStorage.LifetimePlayDuration;
    TotalSessions = m_sessionStorage.TotalSession;
    ActiveDays = m_sessionStorage.ActiveDays;
    LastActiveDay = SessionStorage::FromStored(m_sessionStorage.LastActiveDay);
}

void AnalyticsSession::Boot(std::optional<Base::DateTime> overrideCohortDate) {
    m_ready = true;
    m_overrideCohortDate = overrideCohortDate;
    if (m_sessionStorage.SessionId.empty())
        NewSession();
    else
        Resume();
}

void AnalyticsSession::Resume() {
    if (!m_ready || !StopTime) return;
    const Base::DateTime now = Now();
    if (!(*StopTime < now)) return;
    if (RoundEven((now - *StopTime).TotalMilliseconds()) > SESSION_TIMEOUT_SECONDS * 1000) {
        StopSession();
        NewSession();
    } else {
        ResumeSession();
    }
}

void AnalyticsSession::Pause() {
    if (!m_ready) return;
    PauseSession();
    SaveSessionStorage();
}

void AnalyticsSession::AttachCommonSegmentationParams(AnalyticEvent& e) {
    if (!m_ready) return;
    using Ov = ParameterIDs::OverallIDs;
    e.Add(Ov::OV_PLAY_TIME, OverallPlayTime())
        .AddInt(Ov::OV_SESSIONS, TotalSessions)
        .AddInt(Ov::OV_ACTIVE_DAYS, ActiveDays)
        .AddString(Ov::OV_COHORT, CohortDate ? CohortDate->ToString("yyyy-MM-dd HH:mm:ss.fff") : "");
}

int64_t AnalyticsSession::SecondsThisSession() const {
    const int64_t elapsed = RoundEven((Now() - PreStartTime).TotalSeconds());
    if (elapsed < 0) Core::Log::Error(LogID::ANALYTICS(), "Session elapsed time is: {0}", elapsed);
    return elapsed + m_lastSessionPlayTime;
}

void AnalyticsSession::NewSession() {
    const Base::DateTime now = Now();
    StopTime.reset();
    PreStartTime = StartTime = now;
    SessionId = Base::Guid::NewGuidText();
    m_lastSessionPlayTime = 0;
    ++TotalSessions;
    if (!CohortDate) CohortDate = m_overrideCohortDate.value_or(now);
    NewActiveDaySessionCheck();
    Raise(State::Started);
    HasColdBooted = true;
}

void AnalyticsSession::PauseSession() {
    m_lastSessionPlayTime = SecondsThisSession();
    StopTime = Now();
    Raise(State::Paused);
}

void AnalyticsSession::StopSession() {
    StopTime = Now();
    m_lastLifetimePlayTime += m_lastSessionPlayTime;
    Raise(State::Stopped);
}

void AnalyticsSession::ResumeSession() {
    PreStartTime = Now();
    NewActiveDaySessionCheck();
    Core::Log::Info(LogID::ANALYTICS(), "Session elapsed time is: {0}: Lifetime: {1}", m_lastSessionPlayTime,
                    OverallPlayTime());
    Raise(State::Resumed);
}

void AnalyticsSession::NewActiveDaySessionCheck() {
    const Base::DateTime today = Now().Date();
    if (!LastActiveDay || today > *LastActiveDay) {
        LastActiveDay = today;
        ++ActiveDays;
    }
}

void AnalyticsSession::SaveSessionStorage() {
    m_sessionStorage.CohortDate = SessionStorage::ToStored(CohortDate);
    m_sessionStorage.StartTime = SessionStorage::ToStored(StartTime);
    m_sessionStorage.StopTime = SessionStorage::ToStored(StopTime);
    m_sessionStorage.PreStartTime = SessionStorage::ToStored(PreStartTime);
    m_sessionStorage.SessionId = SessionId;
    m_sessionStorage.TotalSession = TotalSessions;
    m_sessionStorage.LastActiveDay = SessionStorage::ToStored(LastActiveDay);
    m_sessionStorage.ActiveDays = ActiveDays;
    // The pause has banked the running stretch; counting it again from
    // PreStartTime would store it twice.
    m_sessionStorage.SessionPlayDuration = m_lastSessionPlayTime;
    m_sessionStorage.LifetimePlayDuration = m_lastLifetimePlayTime;
    if (!m_storage) return;
    m_storage->SetString(STORAGE_KEY, m_sessionStorage.ToJson());
    m_storage->Flush();
}

void AnalyticsSession::Raise(State state) {
    if (OnSessionStateChange) OnSessionStateChange(state);
}

}  // namespace Corvane::Analytics
