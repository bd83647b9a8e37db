#pragma once
// One HTTP exchange: what to send (URL, verb, raw body, headers in order,
// a whole-second time-out) and, once a transport has run it, what came
// back (result class, error text, status code, headers, body).
//
// A request is sent through an IWebTransport and finishes during that
// transport's Poll(), which the frame loop calls, so no frame ever blocks
// on the network. Destroying a request that is still under way cancels it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Task.h"

namespace Engine {

class IWebTransport;

enum class WebRequestResult : int32_t {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4,
};

using WebHeaderList = std::vector<std::pair<std::string, std::string>>;

class WebRequest {
public:
    static constexpr std::string_view kHttpVerbGET = "GET";
    static constexpr std::string_view kHttpVerbPOST = "POST";
    static constexpr std::string_view kHttpVerbPUT = "PUT";
    static constexpr std::string_view kHttpVerbPATCH = "PATCH";
    static constexpr std::string_view kHttpVerbCREATE = "CREATE";
    static constexpr std::string_view kHttpVerbDELETE = "DELETE";
    static constexpr std::string_view kHttpVerbHEAD = "HEAD";

    // The error text a transport reports for an exceeded time-out.
    static constexpr std::string_view kTimeoutError = "Request timeout";
    static constexpr std::string_view kAbortedError = "Request aborted";
    // What a transport reports for an answer larger than MaxAnswerBytes().
    static constexpr std::string_view kAnswerTooLargeError = "Answer too large";
    // Far above any answer the game expects, and small enough that a
    // runaway or hostile answer cannot take the machine's memory.
    static constexpr size_t kDefaultMaxAnswerBytes = size_t{16} << 20;

    using CompletedHandler = std::function<void(WebRequest&)>;

    WebRequest() = default;
    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // --- What to send (fixed once sent) ---
    const std::string& Url() const { return m_url; }
    void SetUrl(std::string url);
    const std::string& Method() const { return m_method; }
    void SetMethod(std::string method);
    const std::vector<uint8_t>& RequestBody() const { return m_requestBody; }
    void SetRequestBody(std::vector<uint8_t> body);
    // Adds a header, or replaces the value of one with the same name
    // (names compare without regard to case) keeping its position. Names
    // and values holding CR, LF or NUL throw Base::ArgumentException: they
    // would let a value smuggle extra header lines into the request.
    void SetRequestHeader(std::string_view name, std::string_view value);
    const WebHeaderList& RequestHeaders() const { return m_requestHeaders; }
    // Whole seconds; 0 means no limit.
    int Timeout() const { return m_timeoutSeconds; }
    void SetTimeout(int seconds);
    // The largest answer body accepted over the network, in bytes; a larger
    // one ends the request as a data-processing error with the text
    // "Answer too large", and the bytes read so far are dropped.
    size_t MaxAnswerBytes() const { return m_maxAnswerBytes; }
    void SetMaxAnswerBytes(size_t bytes);

    // --- Sending ---
    // Hands the request to the transport; `onCompleted` runs once, from the
    // transport's Poll() (or from Abort()). A request is sent at most once.
    void Send(IWebTransport& transport, CompletedHandler onCompleted = {});
    // Stops a request under way: it ends as a connection error with the
    // text "Request aborted" and its completion handler runs now.
    void Abort();
    bool IsSent() const { return m_sent; }
    bool IsDone() const { return m_result != WebRequestResult::InProgress; }

    // --- What came back ---
    WebRequestResult Result() const { return m_result; }
    const std::string& Error() const { return m_error; }
    // The HTTP status code; 0 when no answer arrived.
    int64_t ResponseCode() const { return m_responseCode; }
    // The value of an answer header (case-insensitive name), or null.
    const std::string* GetResponseHeader(std::string_view name) const;
    const WebHeaderList& ResponseHeaders() const { return m_responseHeaders; }
    const std::vector<uint8_t>& DownloadedData() const { return m_downloadedData; }
    std::string DownloadedText() const;

    // Called by a transport that goes away with this request under way: it
    // ends as aborted, without running its handler.
    void Detach();

    // Called by transports when the exchange has ended.
    void Finish(WebRequestResult result, int64_t responseCode, std::string error, WebHeaderList headers,
                std::vector<uint8_t> data);

    // Percent-encodes everything but the unreserved characters (letters,
    // digits, "-", ".", "_", "~"), so a value cannot add or alter query
    // parameters.
    static std::string EscapeURL(std::string_view text);
    static bool HeaderNameEquals(std::string_view a, std::string_view b);

private:
    void CheckNotSent() const;

    std::string m_url;
    std::string m_method{kHttpVerbGET};
    std::vector<uint8_t> m_requestBody;
    WebHeaderList m_requestHeaders;
    int m_timeoutSeconds = 0;
    size_t m_maxAnswerBytes = kDefaultMaxAnswerBytes;

    IWebTransport* m_transport = nullptr;
    CompletedHandler m_onCompleted;
    bool m_sent = false;

    WebRequestResult m_result = WebRequestResult::InProgress;
    std::string m_error;
    int64_t m_responseCode = 0;
    WebHeaderList m_responseHeaders;
    std::vector<uint8_t> m_downloadedData;
};

// Sends `request` and gives a task continued on the main loop that ends
// with it once the exchange has ended (successful or not: read Result()).
// The request stays alive until then; a transport that goes away with it
// under way leaves the task Canceled.
Base::Task<std::shared_ptr<WebRequest>> SendAsync(std::shared_ptr<WebRequest> request, IWebTransport& transport);
// Through the running WebRequestSystem's transport; throws
// InvalidOperationException when there is none.
Base::Task<std::shared_ptr<WebRequest>> SendAsync(std::shared_ptr<WebRequest> request);

}  // namespace Engine
