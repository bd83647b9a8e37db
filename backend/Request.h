#pragma once
// One backend call: its path, its arguments (the top-level members of the
// JSON message), its option bits and its number in the run. Each attempt
// sends a fresh web request; retries keep the number.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "base/Flags.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"
#include "engine/net/IWebTransport.h"
#include "engine/net/WebRequest.h"

namespace Corvane::RequestManager {

class Request {
public:
    enum class Options : int32_t {
        None = 0,
        RequireAuth = 1,
        OneAtATime = 2,
        AutoRetry = 4,
        ImplementationDefined1 = 8,
        ImplementationDefined2 = 16,
    };

    static constexpr float Unset = std::numeric_limits<float>::lowest();

    explicit Request(std::string url, Options options = Options::None);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    void SetArgument(std::string_view key, Core::JSONValue value);
    Core::JSONObject& RequestData() { return m_requestData; }
    const Core::JSONObject& RequestData() const { return m_requestData; }

    const std::string& URL() const { return m_url; }
    Options Flags() const { return m_flags; }
    int32_t SequenceId() const { return m_sequenceId; }
    float StartTime() const { return m_startTime; }
    float EndTime() const { return m_endTime; }
    // The web request of the latest attempt (null before the first).
    const std::shared_ptr<Engine::WebRequest>& WebRequest() const { return m_webRequest; }

    // The attempt's duration once it ended, the time so far while it runs,
    // 0 before the first.
    float RunTime() const;

    // Sends the attempt's web request; finishes, once it has ended, with
    // whether it timed out (a time-out, or no HTTP status at all).
    Base::Task<bool> BeginAsync(std::shared_ptr<Engine::WebRequest> webRequest, Engine::IWebTransport& transport);

    // Real time since start-up in seconds, unaffected by game time.
    static float RealtimeSinceStartup();

private:
    static int32_t s_nextSequence;

    Core::JSONObject m_requestData;
    std::string m_url;
    float m_startTime = Unset;
    float m_endTime = Unset;
    Options m_flags;
    int32_t m_sequenceId;
    std::shared_ptr<Engine::WebRequest> m_webRequest;
};

VITREL_FLAGS(Request::Options)

}  // namespace Corvane::RequestManager
