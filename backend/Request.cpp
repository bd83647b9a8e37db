#include "backend/Request.h"

#include <chrono>

namespace Corvane::RequestManager {

int32_t Request::s_nextSequence = 1;

namespace {
// Taken when the program starts, so every time read later is positive.
const std::chrono::steady_clock::time_point s_startUp = std::chrono::steady_clock::now();
}  // namespace

Request::Request(std::string url, Options options)
    : m_url(std::move(url)), m_flags(options), m_sequenceId(s_nextSequence++) {}

void Request::SetArgument(std::string_view key, Core::JSONValue value) { m_requestData.Set(key, std::move(value)); }

float Request::RunTime() const {
    if (m_startTime < m_endTime) return m_endTime - m_startTime;
    if (m_startTime > 0) return RealtimeSinceStartup() - m_startTime;
    return 0.0f;
}

Base::Task<bool> Request::BeginAsync(std::shared_ptr<Engine::WebRequest> webRequest, Engine::IWebTransport& transport) {
    m_startTime = RealtimeSinceStartup();
    m_endTime = Unset;
    m_webRequest = std::move(webRequest);
    Base::TaskCompletionSource<bool> ended;
    // The handler is stored in the web request this request owns, so it
    // must not own this request back. A web request destroyed before it
    // ends drops the handler, which cancels the task.
    m_webRequest->Send(transport, [this, ended](Engine::WebRequest& web) {
        const bool isTimedOut = (web.Result() == Engine::WebRequestResult::ConnectionError &&
                                 web.Error() == Engine::WebRequest::kTimeoutError) ||
                                web.ResponseCode() == 0;
        m_endTime = RealtimeSinceStartup();
        ended.TrySetResult(isTimedOut);
    });
    return ended.Task();
}

float Request::RealtimeSinceStartup() {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - s_startUp).count();
}

}  // namespace Corvane::RequestManager
