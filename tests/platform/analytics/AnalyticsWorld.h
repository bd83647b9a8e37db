/*
 * Lets a test build a live analytics object around providers that it holds itself, then read back
 * what reached them. MakeAnalytics fills the provider list on an inactive object and then
 * activates it, which is when the providers get Initialise. From then on events are collected in
 * sent, while the other provider calls are logged by name in calls, so the order of lifecycle
 * calls can be compared without events in between. ConsoleLines takes over the console for its own
 * lifetime, so it has to exist before the code whose lines are to be counted.
 */
#pragma once
// A headless application with an analytics object and recording providers,
// and the console lines the library writes.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Console.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "platform/analytics/AnalyticEvent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsProvider.h"

namespace AnalyticsTests {

class RecordingProvider : public Corvane::Analytics::AnalyticsProvider {
public:
    std::vector<Corvane::Analytics::AnalyticEvent> sent;
    std::vector<std::string> calls;
    bool throwOnSend = false;

    void Initialise() override { calls.push_back("Initialise"); }
    void ResumeSession() override { calls.push_back("ResumeSession"); }
    void PauseSession() override { calls.push_back("PauseSession"); }
    void Send(Corvane::Analytics::AnalyticEvent& e) override {
        if (throwOnSend) throw std::runtime_error("provider is down");
        // Stores a copy, because the event belongs to the sender. The throw above comes first, so
        // a failed send leaves no record.
        sent.push_back(e);
    }
    void MonetisationEvent(const std::string&, float, const std::string&, const std::string&, int,
                           const TransactionData&) override {
        calls.push_back("MonetisationEvent");
    }
    void SetUserID(const std::string& id) override { calls.push_back("SetUserID " + id); }
    void Shutdown() override { calls.push_back("Shutdown"); }
};

class ConsoleLines {
public:
    ConsoleLines() {
        // SetSink hands back the sink it replaces, which the destructor reinstalls. The lambda
        // holds this, so it must not stay installed once this object is gone.
        m_previous = Corvane::Core::Console::SetSink(
            [this](Corvane::Core::ConsoleSeverity, const std::string& line) { lines.push_back(line); });
    }
    ~ConsoleLines() { Corvane::Core::Console::SetSink(m_previous); }
    int Count(const std::string& text) const {
        int n = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds 1.
        for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

private:
    Corvane::Core::Console::Sink m_previous;
};

// Makes the analytics object with the given providers, as the template's
// instantiation does: the list is set before the component wakes.
inline Corvane::Analytics::Analytics* MakeAnalytics(Corvane::Analytics::Analytics::ProviderList providers) {
    Engine::GameObject* holder = Engine::GameObject::Create("AnalyticsManager");
    holder->SetActive(false);
    auto* analytics = holder->AddComponent<Corvane::Analytics::Analytics>();
    analytics->m_providers = std::move(providers);
    holder->SetActive(true);
    return analytics;
}

}  // namespace AnalyticsTests
