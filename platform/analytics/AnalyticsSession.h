#pragma once
// Play sessions: a pause longer than a minute ends one. The session counts
// play time, sessions and active UTC days, remembers the first session's
// date as the cohort, keeps all of it under "analytics_session" in the
// analytics storage, and adds it to every event with common segmentation.
// Nothing happens until Boot: before that the session adds no parameters
// and writes nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "platform/analytics/ICommonSegmentationProvider.h"
#include "platform/analytics/SessionStorage.h"

namespace Corvane::Analytics {

class AAnalyticsStorage;

class AnalyticsSession : public ICommonSegmentationProvider {
public:
    static constexpr int SESSION_TIMEOUT_SECONDS = 60;
    static constexpr const char* STORAGE_KEY = "analytics_session";

    enum class State : int32_t { Started = 0, Paused = 1, Resumed = 2, Stopped = 3 };

    // Reads the stored record from `storage`; none leaves the session empty.
    explicit AnalyticsSession(AAnalyticsStorage* storage);

    void Boot(std::optional<Base::DateTime> overrideCohortDate = std::nullopt);
    void Resume();
    void Pause();
    void AttachCommonSegmentationParams(AnalyticEvent& e) override;

    int64_t SecondsThisSession() const;
    int64_t OverallPlayTime() const { return m_lastLifetimePlayTime + SecondsThisSession(); }
    static Base::DateTime Now() { return Base::DateTime::UtcNow(); }

    std::optional<Base::DateTime> CohortDate;
    Base::DateTime StartTime;
    std::optional<Base::DateTime> StopTime;
    Base::DateTime PreStartTime;
    std::optional<Base::DateTime> LastActiveDay;
    int32_t TotalSessions = 0;
    int32_t ActiveDays = 0;
    std::string SessionId;
    bool HasColdBooted = false;
    std::function<void(State)> OnSessionStateChange;

private:
    void RetrieveSessionStorage();
    void NewSession();
    void PauseSession();
    void StopSession();
    void ResumeSession();
    void NewActiveDaySessionCheck();
    void SaveSessionStorage();
    void Raise(State state);

    AAnalyticsStorage* m_storage;
    SessionStorage m_sessionStorage;
    bool m_ready = false;
    int64_t m_lastSessionPlayTime = 0;
    int64_t m_lastLifetimePlayTime = 0;
    std::optional<Base::DateTime> m_overrideCohortDate;
};

}  // namespace Corvane::Analytics
