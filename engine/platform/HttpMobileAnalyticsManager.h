#pragma once
// The cloud analytics client over HTTP: recorded events are queued and a
// sender thread with its own transport posts them as JSON batches to the
// configured address, retrying a failed batch a few times before dropping
// it. Without an address, or once stopped, events are dropped with one
// warning.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/IMobileAnalyticsManager.h"

namespace Engine {

class CurlWebTransport;

class HttpMobileAnalyticsManager : public IMobileAnalyticsManager {
public:
    static constexpr int MaxAttempts = 3;

    explicit HttpMobileAnalyticsManager(MobileAnalyticsConfig config);
    ~HttpMobileAnalyticsManager() override;
    HttpMobileAnalyticsManager(const HttpMobileAnalyticsManager&) = delete;
    HttpMobileAnalyticsManager& operator=(const HttpMobileAnalyticsManager&) = delete;

    void ResumeSession() override;
    void PauseSession() override;
    void RecordEvent(const MobileAnalyticsEvent& event) override;
    void RecordMonetizationEvent(const MobileMonetizationEvent& event) override;
    std::string SessionId() const override;
    std::string ClientContextJson() const override;
    void StopBackgroundThread() override;

    // Batches posted successfully and batches given up (tests).
    int DeliveredBatches() const;
    int DroppedBatches() const;

private:
    void Enqueue(std::string eventJson);
    void Run();
    bool Post(CurlWebTransport& transport, const std::string& body);

    const MobileAnalyticsConfig m_config;
    const std::string m_clientId;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::string> m_queue;
    std::string m_sessionId;
    bool m_stop = false;
    bool m_warnedDrop = false;
    int m_delivered = 0;
    int m_dropped = 0;
    std::thread m_thread;
};

}  // namespace Engine
