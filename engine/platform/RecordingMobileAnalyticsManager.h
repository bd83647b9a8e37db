#pragma once
// A cloud analytics manager that keeps everything it is given, for tests of
// the code above it.
#include <string>
#include <vector>

#include "engine/platform/IMobileAnalyticsManager.h"

namespace Engine {

class RecordingMobileAnalyticsManager : public IMobileAnalyticsManager {
public:
    void ResumeSession() override { calls.push_back("ResumeSession"); }
    void PauseSession() override { calls.push_back("PauseSession"); }
    void RecordEvent(const MobileAnalyticsEvent& event) override { events.push_back(event); }
    void RecordMonetizationEvent(const MobileMonetizationEvent& event) override { monetization.push_back(event); }
    std::string SessionId() const override { return sessionId; }
    std::string ClientContextJson() const override { return R"({"client":{"client_id":")" + clientId + R"("}})"; }
    void StopBackgroundThread() override { calls.push_back("StopBackgroundThread"); }

    std::vector<std::string> calls;
    std::vector<MobileAnalyticsEvent> events;
    std::vector<MobileMonetizationEvent> monetization;
    std::string sessionId = "session-1";
    std::string clientId = "client-1";
};

}  // namespace Engine
