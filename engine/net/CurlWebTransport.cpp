/*
 * Runs HTTP requests through one libcurl multi handle without blocking, on whichever thread calls
 * Poll. Begin builds a Transfer for the request and files it under the request's address; Poll
 * moves data, gathers the transfers that have ended and passes each result to WebRequest::Finish.
 * Cancel and the destructor drop transfers without calling Finish. libcurl keeps raw pointers into
 * each Transfer, so it stays at one heap address until Release has let go of its handles.
 */
#include "engine/net/CurlWebTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/Assert.h"
#include "base/Exceptions.h"
#include "engine/net/WebRequest.h"

namespace Engine {

namespace {

void GlobalInitOnce() {
    // libcurl's global setup must precede its other calls; the flag makes it run once however many
    // transports are created.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\r' || text[begin] == '\n'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' ||
                           text[end - 1] == '\n'))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// The error class and text of a transfer that curl ended with an error.
std::pair<WebRequestResult, std::string> DescribeCurlError(CURLcode code, const char* details) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return {WebRequestResult::ConnectionError, std::string(WebRequest::kTimeoutError)};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return {WebRequestResult::ConnectionError, "Cannot resolve destination host"};
        case CURLE_COULDNT_CONNECT:
            return {WebRequestResult::ConnectionError, "Cannot connect to destination host"};
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
            return {WebRequestResult::ConnectionError, "Unable to complete SSL connection"};
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return {WebRequestResult::ConnectionError, "Malformed URL"};
        // Answers over the size cap do not get this text: FinishTransfer catches them before
        // asking for a description.
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_FILESIZE_EXCEEDED:
            return {WebRequestResult::DataProcessingError, "Failed to process the downloaded data"};
        default:
            break;
    }
    // The transfer's own buffer is more specific than the generic text for the code, but curl may
    // leave it empty.
    std::string text = (details != nullptr && details[0] != '\0') ? std::string(details) : curl_easy_strerror(code);
    return {WebRequestResult::ConnectionError, Trim(text)};
}

}  // namespace

struct CurlWebTransport::Impl {
    // One request in flight. The easy handle refers to this object, its error buffer and its body
    // bytes, so none of them may move or be freed while the handle is in use.
    struct Transfer {
        WebRequest* request = nullptr;
        // Tells apart two transfers for the same request address, for instance when a handler
        // cancels a request and begins it again.
        uint64_t id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::vector<uint8_t> body;
        std::string statusLine;
        WebHeaderList responseHeaders;
        std::vector<uint8_t> data;
        size_t maxAnswerBytes = 0;
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    CURLM* multi = nullptr;
    std::map<WebRequest*, std::unique_ptr<Transfer>> transfers;
    uint64_t nextId = 1;

    struct Ended {
        WebRequest* request;
        uint64_t id;
        CURLcode code;
    };

    static size_t OnData(char* ptr, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // An answer that grows past the cap stops here: curl ends the
        // transfer when fewer bytes are taken than it offered.
        if (bytes > transfer->maxAnswerBytes - transfer->data.size()) {
            // The flag is what later separates this stop from other write errors. Swapping with an
            // empty vector gives the memory back at once, which clear would not. The test above
            // subtracts rather than adds, so it cannot overflow: with a cap of 1000 and 900 held,
            // 100 more bytes pass and 101 do not.
            transfer->tooLarge = true;
            std::vector<uint8_t>().swap(transfer->data);
            return 0;
        }
        transfer->data.insert(transfer->data.end(), ptr, ptr + bytes);
        return bytes;
    }

    // curl calls this once per header line, and the text is not null-terminated. Only the first
    // colon splits, so "Host: a:80" gives the value "a:80". Repeated names stay as separate
    // entries, and the blank end line has no colon and is skipped.
    static size_t OnHeader(char* ptr, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::string_view line(ptr, size * count);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new header block (after a redirect or an interim answer)
            // replaces the previous one.
            transfer->statusLine = Trim(line);
            transfer->responseHeaders.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            transfer->responseHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return size * count;
    }

    // The order matters: the easy handle leaves the multi handle before it is destroyed, and the
    // header list is freed only when nothing uses it any more.
    void Release(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        curl_slist_free_all(transfer.headers);
    }

    void Configure(Transfer& t, const WebRequest& request) {
        CURL* e = t.easy;
        // Lets Poll get from a finished easy handle back to its Transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(&t));
        curl_easy_setopt(e, CURLOPT_URL, request.Url().c_str());
        // Keeps curl from using signals for timeouts, which do not mix with threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes, so an answer cannot steer the transfer to
        // another protocol.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // In whole seconds for the entire transfer; 0 means no limit to curl.
        curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(request.Timeout()));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        // An answer that announces a larger size is refused before its body.
        t.maxAnswerBytes = request.MaxAnswerBytes();
        // Works only when the size is announced; OnData counts the bytes of the others. size_t can
        // exceed the signed curl_off_t, so the cap is limited before the cast.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<size_t>(
                                                           t.maxAnswerBytes, std::numeric_limits<curl_off_t>::max())));
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

        const std::string& verb = request.Method();
        t.body = request.RequestBody();
        // A POST counts as having a body even when it is empty, so that it is sent with a length
        // of 0.
        const bool hasBody = !t.body.empty() || verb == WebRequest::kHttpVerbPOST;
        if (verb == WebRequest::kHttpVerbHEAD) {
            // Tells curl not to wait for a body that a HEAD answer never brings.
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (verb == WebRequest::kHttpVerbGET && t.body.empty()) {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else {
            if (hasBody) {
                // With an explicit size curl does not look for a terminating zero, so binary
                // bodies go out whole. The bytes are not copied, hence the copy in t.body. An
                // empty body passes "" because a null pointer would make curl ask a read callback
                // for data.
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.empty() ? "" : reinterpret_cast<char*>(t.body.data()));
            }
            // Setting post fields turns the request into a POST; this puts the real verb back, as
            // for a PUT or a GET with a body. A DELETE without a body needs only this line.
            if (verb != WebRequest::kHttpVerbPOST) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, verb.c_str());
        }

        bool hasExpect = false, hasContentType = false;
        for (const auto& [name, value] : request.RequestHeaders()) {
            hasExpect = hasExpect || WebRequest::HeaderNameEquals(name, "Expect");
            hasContentType = hasContentType || WebRequest::HeaderNameEquals(name, "Content-Type");
            // In curl's syntax "Name;" sends a header with an empty value, whereas "Name:" removes
            // the header. The lines added below use that second form on purpose.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // No "100-continue" round trip, and no form encoding claimed for a
        // raw body the caller did not type.
        if (!hasExpect) t.headers = curl_slist_append(t.headers, "Expect:");
        if (!hasContentType && hasBody) t.headers = curl_slist_append(t.headers, "Content-Type:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    }

    void FinishTransfer(const Ended& ended) {
        auto it = transfers.find(ended.request);
        // Example: transfer 5 has ended, but an earlier handler cancelled it and began the same
        // request as 7. The ids differ, so the new transfer is left alone.
        if (it == transfers.end() || it->second->id != ended.id) return;  // cancelled meanwhile
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        // Off the map before Finish runs, so a completion handler can begin the same request again
        // without failing Begin's check.
        transfers.erase(it);
        CURL* easy = transfer->easy;
        const CURLcode code = ended.code;

        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        WebRequestResult result = WebRequestResult::Success;
        std::string error;
        // Must come before the general error branch: a stop in OnData reaches us as a plain write
        // error and would lose its specific message.
        if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            result = WebRequestResult::DataProcessingError;
            error = std::string(WebRequest::kAnswerTooLargeError);
            transfer->data.clear();
        } else if (code != CURLE_OK) {
            std::tie(result, error) = DescribeCurlError(code, transfer->errorBuffer);
        } else if (status >= 400) {
            result = WebRequestResult::ProtocolError;
            // The answer's data is kept for an error status. Without a status line, 404 becomes
            // "HTTP/1.1 404".
            error = transfer->statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : transfer->statusLine;
        }
        // The curl handles go first, so they are freed even if a handler throws from Finish.
        Release(*transfer);
        transfer->request->Finish(result, status, std::move(error), std::move(transfer->responseHeaders),
                                  std::move(transfer->data));
    }
};

CurlWebTransport::CurlWebTransport() : m_impl(std::make_unique<Impl>()) {
    GlobalInitOnce();
    m_impl->multi = curl_multi_init();
    if (m_impl->multi == nullptr) throw Base::InvalidOperationException("Could not create the web transport");
}

CurlWebTransport::~CurlWebTransport() {
    // Requests still under way end as aborted, without their handlers: the
    // owners are being torn down with us.
    auto transfers = std::move(m_impl->transfers);
    for (auto& [request, transfer] : transfers) {
        m_impl->Release(*transfer);
        request->Detach();
    }
    // Every easy handle has been removed by now, as curl requires before the multi handle is
    // cleaned up.
    curl_multi_cleanup(m_impl->multi);
}

void CurlWebTransport::Begin(WebRequest& request) {
    if (!VITREL_CHECK(m_impl->transfers.count(&request) == 0)) return;
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->request = &request;
    transfer->id = m_impl->nextId++;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        // This finishes the request before Begin returns, so a caller must be ready for completion
        // during the call.
        request.Finish(WebRequestResult::ConnectionError, 0, "Could not create the transfer", {}, {});
        return;
    }
    m_impl->Configure(*transfer, request);
    // Only registers the transfer; it makes progress when Poll runs.
    curl_multi_add_handle(m_impl->multi, transfer->easy);
    m_impl->transfers.emplace(&request, std::move(transfer));
}

// A request that is not under way is ignored. Finish is not called, so the caller gets no
// completion from here.
void CurlWebTransport::Cancel(WebRequest& request) {
    auto it = m_impl->transfers.find(&request);
    if (it == m_impl->transfers.end()) return;
    m_impl->Release(*it->second);
    m_impl->transfers.erase(it);
}

size_t CurlWebTransport::Poll() {
    if (m_impl->transfers.empty()) return 0;
    int running = 0;
    curl_multi_perform(m_impl->multi, &running);
    // Collect first: completion handlers may start or cancel transfers, so
    // each ended one is found again by its id before it is finished.
    std::vector<Impl::Ended> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_impl->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* data = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &data);
        auto* transfer = reinterpret_cast<Impl::Transfer*>(data);
        // The values are copied because curl's message becomes invalid once its easy handle is
        // removed, which FinishTransfer does.
        if (transfer != nullptr) done.push_back({transfer->request, transfer->id, message->data.result});
    }
    // These ended transfers are no longer reported by libcurl, so a handler
    // that throws must not keep the rest from finishing: the first failure
    // is passed on once every one has run.
    std::exception_ptr failure;
    for (const Impl::Ended& ended : done) {
        try {
            m_impl->FinishTransfer(ended);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    // Counts all transfers that curl reported as ended, including those a handler cancelled before
    // their turn.
    return done.size();
}

size_t CurlWebTransport::WaitAndPoll(int timeoutMs) {
    // Waits up to timeoutMs for network activity. With no transfers it skips the wait, so a loop
    // around this call should check ActiveCount.
    if (!m_impl->transfers.empty()) curl_multi_poll(m_impl->multi, nullptr, 0, timeoutMs, nullptr);
    return Poll();
}

size_t CurlWebTransport::ActiveCount() const { return m_impl->transfers.size(); }

}  // namespace Engine
