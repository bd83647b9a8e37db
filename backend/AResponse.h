/*
 * Takes an ended web request through two steps: settle on one status, then log it. HandleResponse
 * drives both and first clears what an earlier request left, so one object can be used again. A
 * concrete kind supplies ParseResponse and marks itself complete; until it does, IsSuccessful
 * answers false even when the status holds no error. The request manager then completes or aborts
 * the response according to the error policy.
 */
#pragma once
// The common part of every response: it turns an ended web request into a
// status (time-out, network error, or whatever the concrete kind parses
// from the body) and writes the request's summary line to the log.
#include <optional>

#include "backend/CredentialMask.h"
#include "backend/IResponse.h"
#include "backend/RequestManagerLogID.h"
#include "core/Log.h"

namespace Corvane::RequestManager {

template <typename TErrorEnum>
class AResponse : public IResponse<TErrorEnum> {
public:
    static constexpr const char* TimeoutDescription = "SERVER_TIME_OUT";

    bool IsSuccessful() const override {
        return m_isComplete && (!m_status || m_status->ErrorType() == ResponseErrorType::NoError);
    }
    // The pointer leads into this object: Abort and the next HandleResponse end the status it
    // points to, so don't keep it across them.
    const ResponseStatus<TErrorEnum>* Status() const override { return m_status ? &*m_status : nullptr; }
    bool IsComplete() const { return m_isComplete; }

    void HandleResponse(std::shared_ptr<Engine::WebRequest> webRequest, bool isTimedOut, float runTime) override {
        // The request is stored before anything else because ParseResponse reads it through
        // WebRequest().
        m_request = std::move(webRequest);
        m_isComplete = false;
        m_status.reset();
        ProcessResponse(isTimedOut);
        // Must follow ProcessResponse, which guarantees the status that the log line dereferences.
        LogRequest(runTime);
    }

    // Lets go of the web request as well; afterwards Status() is null and IsSuccessful() is false.
    void Abort() override {
        m_request.reset();
        m_isComplete = false;
        m_status.reset();
    }

protected:
    // The status the body gives, or none for a success.
    virtual std::optional<ResponseStatus<TErrorEnum>> ParseResponse() = 0;
    // The answer as text for the log; empty when there is nothing to show.
    virtual bool HasLoggableBody() const { return ResponseData() != nullptr; }
    using IResponse<TErrorEnum>::ResponseData;

    const std::shared_ptr<Engine::WebRequest>& WebRequest() const { return m_request; }
    void MarkComplete() { m_isComplete = true; }

private:
    void ProcessResponse(bool isTimedOut) {
        // The time-out is tested first, so it wins over whatever result the request itself
        // reports, and the body is not parsed.
        if (isTimedOut) {
            m_status.emplace(TimeoutDescription, ResponseErrorType::Timeout, int32_t{0});
        } else if (m_request->Result() == Engine::WebRequestResult::ConnectionError) {
            m_status.emplace(m_request->Error(), ResponseErrorType::NetworkError, int32_t{0});
        } else {
            m_status = ParseResponse();
            // A success gets a NoError status rather than none, so the HTTP code below has
            // somewhere to go.
            if (!m_status) m_status.emplace(std::string(), ResponseErrorType::NoError, int32_t{0});
        }
        m_status->SetHttpStatusCode(m_request->ResponseCode());
    }

    // A connection error can give two lines: the summary at Info, without a body, and another at
    // Error with the error text. Each level is checked before its line is built, so a silenced
    // level costs no formatting.
    void LogRequest(float runTime) const {
        const int category = LogID::SERVER_API();
        const bool connectionError = m_request->Result() == Engine::WebRequestResult::ConnectionError;
        const std::string url = CredentialMask::MaskUrl(m_request->Url());
        if (Core::Log::CanLog(Core::LogLevel::Info, category)) {
            std::string line = Base::Format("[Request] {0} {1} Status: {2} - Time: {3}", m_request->Method(), url,
                                            m_status->HttpStatusCode(), runTime);
            if (!connectionError && HasLoggableBody()) {
                line += "\n[Response] ";
                // The body is masked before it joins the line, since an answer can carry session
                // ids or tokens.
                line += CredentialMask::MaskJson(Trim(m_request->DownloadedText()));
            }
            // The finished line is passed as an argument, not as the format, so braces in a JSON
            // body are not read as placeholders.
            Core::Log::Info(category, "{0}", line);
        }
        if (connectionError && m_request->IsDone() && Core::Log::CanLog(Core::LogLevel::Error, category)) {
            Core::Log::Error(category, "{0}",
                             Base::Format("[Request][Error] {0} {1} Status: {2} - Time: {3} Error: {4}",
                                          m_request->Method(), url, m_status->HttpStatusCode(), runTime,
                                          m_request->Error()));
        }
    }

    static std::string Trim(const std::string& text) {
        const char* space = " \t\r\n";
        const size_t begin = text.find_first_not_of(space);
        if (begin == std::string::npos) return {};
        // A visible character exists by now, so the second search cannot fail. "  {}\n" has begin
        // 2 and last 3, which gives length 2.
        return text.substr(begin, text.find_last_not_of(space) - begin + 1);
    }

    std::optional<ResponseStatus<TErrorEnum>> m_status;
    bool m_isComplete = false;
    std::shared_ptr<Engine::WebRequest> m_request;
};

}  // namespace Corvane::RequestManager
