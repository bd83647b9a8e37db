/*
 * Holds one exchange from set-up to result. The setters work until Send, which marks the request
 * as sent and hands it to a transport; the exchange then ends through Finish, or through Detach
 * when the transport goes away. Leaving InProgress is what marks the end, and it happens once.
 * Completion handlers may hold the last reference to their request, so both endings move the
 * handler into a local before letting it go.
 */
#include "engine/net/WebRequest.h"

#include "base/Assert.h"
#include "base/Exceptions.h"
#include "engine/net/IWebTransport.h"
#include "engine/net/WebRequestSystem.h"

namespace Engine {

namespace {
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool HasLineBreakOrNul(std::string_view text) {
    // The explicit length keeps the NUL in the set; built from the bare literal, the view would
    // stop before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}
}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : m_url(std::move(url)), m_method(std::move(method)) {}

WebRequest::~WebRequest() {
    // m_transport stays set after Finish, so the IsDone test keeps a finished request from calling
    // a transport that may be gone by now.
    if (m_transport != nullptr && !IsDone()) m_transport->Cancel(*this);
}

void WebRequest::CheckNotSent() const {
    if (m_sent) throw Base::InvalidOperationException("The web request has already been sent");
}

void WebRequest::SetUrl(std::string url) {
    CheckNotSent();
    m_url = std::move(url);
}

void WebRequest::SetMethod(std::string method) {
    CheckNotSent();
    m_method = std::move(method);
}

void WebRequest::SetRequestBody(std::vector<uint8_t> body) {
    CheckNotSent();
    m_requestBody = std::move(body);
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    CheckNotSent();
    if (name.empty()) throw Base::ArgumentException("Cannot set a request header with an empty name");
    if (HasLineBreakOrNul(name) || HasLineBreakOrNul(value) || name.find(':') != std::string_view::npos)
        throw Base::ArgumentException("Cannot set request header " + std::string(name) +
                                      ": name or value contains invalid characters");
    for (auto& [key, existing] : m_requestHeaders) {
        if (HeaderNameEquals(key, name)) {
            // Only the value changes: setting "accept" after "Accept" keeps the first spelling and
            // position.
            existing = std::string(value);
            return;
        }
    }
    m_requestHeaders.emplace_back(std::string(name), std::string(value));
}

void WebRequest::SetTimeout(int seconds) {
    CheckNotSent();
    // Negative values become 0, which means no limit.
    m_timeoutSeconds = seconds < 0 ? 0 : seconds;
}

void WebRequest::SetMaxAnswerBytes(size_t bytes) {
    CheckNotSent();
    m_maxAnswerBytes = bytes;
}

void WebRequest::Send(IWebTransport& transport, CompletedHandler onCompleted) {
    CheckNotSent();
    // State and handler are in place before Begin, so the transport meets a complete request. The
    // flag is not cleared afterwards: a finished request cannot be sent again.
    m_sent = true;
    m_transport = &transport;
    m_onCompleted = std::move(onCompleted);
    transport.Begin(*this);
}

void WebRequest::Abort() {
    if (!m_sent || IsDone() || m_transport == nullptr) return;
    // The transport must forget the pointer before Finish, because the handler run there may
    // destroy this request.
    m_transport->Cancel(*this);
    Finish(WebRequestResult::ConnectionError, 0, std::string(kAbortedError), {}, {});
}

void WebRequest::Detach() {
    // The handler may own this request: it is released last.
    CompletedHandler handler = std::move(m_onCompleted);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    m_onCompleted = nullptr;
    // Cleared so that neither the destructor nor a later Abort calls back into the departing
    // transport.
    m_transport = nullptr;
    if (!IsDone()) {
        m_result = WebRequestResult::ConnectionError;
        m_error = std::string(kAbortedError);
    }
}

const std::string* WebRequest::GetResponseHeader(std::string_view name) const {
    // The first match wins; further headers of the same name can be read through
    // ResponseHeaders().
    for (const auto& [key, value] : m_responseHeaders)
        if (HeaderNameEquals(key, name)) return &value;
    return nullptr;
}

std::string WebRequest::DownloadedText() const { return std::string(m_downloadedData.begin(), m_downloadedData.end()); }

void WebRequest::Finish(WebRequestResult result, int64_t responseCode, std::string error, WebHeaderList headers,
                        std::vector<uint8_t> data) {
    // The first ending stands: a second one returns here without changing the result or running a
    // handler.
    if (!VITREL_CHECK(result != WebRequestResult::InProgress && !IsDone())) return;
    // Everything is stored before the handler runs, so it sees IsDone() and the full answer.
    m_result = result;
    m_responseCode = responseCode;
    m_error = std::move(error);
    m_responseHeaders = std::move(headers);
    m_downloadedData = std::move(data);
    // The handler may destroy this request; nothing is touched after it.
    CompletedHandler handler = std::move(m_onCompleted);
    m_onCompleted = nullptr;
    if (handler) handler(*this);
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, because a negative char would give a negative index into kHex. Each byte is
        // encoded on its own: "/" is 0x2F and becomes "%2F", a space becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

bool WebRequest::HeaderNameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Not a coroutine: a null or already sent request throws from the call itself, not through the
// task. The stored handler owns the request that stores it, a cycle that lasts until Finish or
// Detach moves the handler out.
Base::Task<std::shared_ptr<WebRequest>> SendAsync(std::shared_ptr<WebRequest> request, IWebTransport& transport) {
    if (!request) throw Base::ArgumentNullException("Value cannot be null. (Parameter 'request')");
    Base::TaskCompletionSource<std::shared_ptr<WebRequest>> done;
    Base::Task<std::shared_ptr<WebRequest>> task = done.Task();
    // The handler keeps the request until it runs (it is released then), or
    // until the transport detaches it unfinished, which drops the source.
    request->Send(transport, [done, request](WebRequest&) { done.TrySetResult(request); });
    return task;
}

Base::Task<std::shared_ptr<WebRequest>> SendAsync(std::shared_ptr<WebRequest> request) {
    WebRequestSystem* system = WebRequestSystem::Current();
    if (!system) throw Base::InvalidOperationException("No WebRequestSystem is running to send the request");
    return SendAsync(std::move(request), system->transport());
}

}  // namespace Engine
