/*
 * Queues analytics events as JSON text and posts them in batches from a background thread. The
 * recording methods only serialise and enqueue; Run takes events off the queue, wraps them with
 * the application, client and session ids, and hands the text to Post. One mutex guards the queue,
 * session id, stop flag and counters, and a condition variable wakes the sender. Stopping raises
 * the flag, wakes the thread and joins it, and the destructor does the same.
 */
#include "engine/platform/HttpMobileAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

#include "base/Guid.h"
#include "engine/net/CurlWebTransport.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Debug.h"

namespace Engine {

namespace {

// With MaxAttempts at 3, a service that never answers can hold one batch for about 30 seconds
// while later events wait in the queue.
constexpr int RequestTimeoutSeconds = 10;
constexpr size_t MaxBatch = 50;

}  // namespace

HttpMobileAnalyticsManager::HttpMobileAnalyticsManager(MobileAnalyticsConfig config)
    : m_config(std::move(config)), m_clientId(Base::Guid::NewGuidText()), m_sessionId(Base::Guid::NewGuidText()) {
    // Started in the body, once every member Run uses has been constructed. Without an address
    // there is no thread, which Enqueue detects through joinable().
    if (!m_config.ServiceUrl.empty()) m_thread = std::thread([this] { Run(); });
}

HttpMobileAnalyticsManager::~HttpMobileAnalyticsManager() { StopBackgroundThread(); }

void HttpMobileAnalyticsManager::ResumeSession() {
    std::lock_guard lock(m_mutex);
    // An existing id is kept, so repeated calls do not split a session.
    if (m_sessionId.empty()) m_sessionId = Base::Guid::NewGuidText();
}

void HttpMobileAnalyticsManager::PauseSession() {}

void HttpMobileAnalyticsManager::RecordEvent(const MobileAnalyticsEvent& event) {
    nlohmann::json e = {{"eventType", event.Type}, {"attributes", event.Attributes}, {"metrics", event.Metrics}};
    Enqueue(e.dump());
}

void HttpMobileAnalyticsManager::RecordMonetizationEvent(const MobileMonetizationEvent& event) {
    nlohmann::json attributes = {{"_product_id", event.ProductId},
                                 {"_currency", event.Currency},
                                 {"_item_price_formatted", event.FormattedItemPrice},
                                 {"_store", event.Store}};
    // Without a transaction id the attribute is left out rather than sent empty.
    if (event.TransactionId) attributes["_transaction_id"] = *event.TransactionId;
    nlohmann::json e = {{"eventType", "_monetization.purchase"},
                        {"attributes", attributes},
                        {"metrics", {{"_quantity", event.Quantity}, {"_item_price", event.ItemPrice}}}};
    Enqueue(e.dump());
}

std::string HttpMobileAnalyticsManager::SessionId() const {
    std::lock_guard lock(m_mutex);
    return m_sessionId;
}

std::string HttpMobileAnalyticsManager::ClientContextJson() const {
    // Needs no lock because m_clientId is const.
    return nlohmann::json{{"client", {{"client_id", m_clientId}}}}.dump();
}

void HttpMobileAnalyticsManager::Enqueue(std::string eventJson) {
    {
        std::lock_guard lock(m_mutex);
        // m_stop is tested first: once it is set, another thread may be inside join(), and
        // m_thread is then not touched here.
        if (!m_stop && m_thread.joinable()) {
            m_queue.push_back(std::move(eventJson));
            m_wake.notify_one();
            return;
        }
        if (m_warnedDrop) return;
        m_warnedDrop = true;
    }
    Debug::LogWarning(m_config.ServiceUrl.empty() ? "Cloud analytics has no address: events are dropped"
                                                  : "Cloud analytics is stopped: events are dropped");
}

void HttpMobileAnalyticsManager::StopBackgroundThread() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so the sender cannot miss it between testing its condition and going
        // to sleep. The join comes after the lock is released, because Run needs the mutex to see
        // the flag. A second call finds nothing to join.
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

int HttpMobileAnalyticsManager::DeliveredBatches() const {
    std::lock_guard lock(m_mutex);
    return m_delivered;
}

int HttpMobileAnalyticsManager::DroppedBatches() const {
    std::lock_guard lock(m_mutex);
    return m_dropped;
}

void HttpMobileAnalyticsManager::Run() {
    CurlWebTransport transport;
    for (;;) {
        std::vector<std::string> batch;
        std::string session;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            // Events still queued at the stop are dropped: the stop must not
            // wait on the network.
            if (m_stop) return;
            // Takes at most MaxBatch events: 120 queued events go out as 50, 50 and 20. The lock
            // is dropped before any network work, so recording does not wait for a post.
            while (!m_queue.empty() && batch.size() < MaxBatch) {
                batch.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            }
            // Events carry the session id current when their batch is taken, not when they were
            // recorded.
            session = m_sessionId;
        }
        nlohmann::json body = {{"applicationId", m_config.ApplicationId},
                               {"clientId", m_clientId},
                               {"session", session},
                               {"events", nlohmann::json::array()}};
        // Each queued text is parsed back so that the array holds JSON objects, not quoted
        // strings.
        for (const std::string& e : batch) body["events"].push_back(nlohmann::json::parse(e));
        const std::string text = body.dump();
        bool delivered = false;
        for (int attempt = 0; attempt < MaxAttempts && !delivered; ++attempt) {
            {
                std::lock_guard lock(m_mutex);
                // Checked before each attempt, so a stop ends the retries; the batch in hand is
                // then left uncounted.
                if (m_stop) return;
            }
            delivered = Post(transport, text);
        }
        std::lock_guard lock(m_mutex);
        ++(delivered ? m_delivered : m_dropped);
    }
}

// Polls in short waits so a stop is noticed while a request is in flight. Success needs both a
// completed transfer and a 2xx status: 204 counts as delivered, 302 or 500 as a failed attempt.
bool HttpMobileAnalyticsManager::Post(CurlWebTransport& transport, const std::string& body) {
    WebRequest request(m_config.ServiceUrl, std::string(WebRequest::kHttpVerbPOST));
    request.SetRequestHeader("Content-Type", "application/json");
    request.SetRequestBody(std::vector<uint8_t>(body.begin(), body.end()));
    request.SetTimeout(RequestTimeoutSeconds);
    transport.Begin(request);
    while (!request.IsDone()) {
        transport.WaitAndPoll(50);
        std::lock_guard lock(m_mutex);
        // IsDone is tested again because the last poll may have finished the request, and its
        // result is then kept.
        if (m_stop && !request.IsDone()) {
            transport.Cancel(request);
            return false;
        }
    }
    return request.Result() == WebRequestResult::Success && request.ResponseCode() >= 200 && request.ResponseCode() < 300;
}

}  // namespace Engine
