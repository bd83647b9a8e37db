#pragma once
// Sends Requests to one server and hands back a completed or aborted
// response: attempts with growing time-outs, at most one request per path
// for OneAtATime calls, a fresh nonce and an HMAC signature on every
// attempt, and the error policy's verdict after each one.
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "backend/ErrorHandling.h"
#include "backend/KeyedHash.h"
#include "backend/RequestManagerLogID.h"
#include "backend/ResponseHandlerRegistry.h"
#include "backend/SecureRandom.h"
#include "core/Log.h"
#include "core/json/JSON.h"
#include "engine/net/IWebTransport.h"

namespace Corvane::RequestManager {

// Some system headers (the resolver's) define DELETE as a macro.
#pragma push_macro("DELETE")
#undef DELETE
enum class HttpMethod : int32_t { GET = 0, POST = 1, PUT = 2, PATCH = 3, CREATE = 4, DELETE = 5, HEAD = 6 };
#pragma pop_macro("DELETE")

std::string_view VerbText(HttpMethod method);
bool ArgumentsGoInQuery(HttpMethod method);
// The whole-second time-out of attempt n (from 0) for a base of T seconds:
// ceil(T + T/2 * n), no more than ceil(T + T/2 * 10).
int AttemptTimeoutSeconds(float requestTimeout, int attempt);
// Appends "key=value&..." with keys and values percent-escaped; answers
// whether there were arguments.
bool BuildQueryString(const Core::JSONObject& arguments, std::string& builder);

template <typename TErrorEnum>
class ARequestManager {
public:
    using ResponsePtr = std::shared_ptr<IResponse<TErrorEnum>>;

    static constexpr const char* HEADER_HASH = "rhash";
    static constexpr const char* HEADER_NONCE = "nonce";
    static constexpr const char* SEQUENCE_ID = "sequence-id";
    static constexpr int MAX_TIMEOUT_INCREASES = 10;
    static constexpr int NonceLength = 32;

    // The key-mixing constant and the secret come from the connection
    // settings; they are never logged.
    ARequestManager(Engine::IWebTransport& transport, std::string gameServerURL, std::vector<uint8_t> appSecret,
                    std::vector<uint8_t> controlBytes, std::shared_ptr<IRequestErrorHandler<TErrorEnum>> errorHandler,
                    std::unique_ptr<ResponseHandlerRegistry<TErrorEnum>> responseHandlerRegistry, std::string appVersion)
        : m_gameServerURL(std::move(gameServerURL)),
          m_errorHandler(std::move(errorHandler)),
          m_responseHandler(std::move(responseHandlerRegistry)),
          m_transport(transport),
          m_appSecret(std::move(appSecret)),
          m_controlBytes(std::move(controlBytes)),
          m_appVersion(std::move(appVersion)) {}

    virtual ~ARequestManager() {
        // Attempts under way end now; their sends see the manager gone.
        m_alive.reset();
        std::vector<std::shared_ptr<Request>> inflight = std::move(m_inflightRequests);
        for (auto& request : inflight)
            if (request->WebRequest()) request->WebRequest()->Abort();
    }

    float RequestTimeout = 1.0f;

    const std::string& GameServerURL() const { return m_gameServerURL; }
    size_t InflightCount() const { return m_inflightRequests.size(); }
    // What the calls travel over; services fetch their downloads through it too.
    Engine::IWebTransport& Transport() const { return m_transport; }

    // A new server address; a given secret also remakes the signing key.
    void UpdateServerConfig(std::string gameServerURL, const std::vector<uint8_t>* appSecret) {
        m_gameServerURL = std::move(gameServerURL);
        if (appSecret != nullptr) {
            m_appSecret = *appSecret;
            m_hasher.reset();
        }
    }

    Base::Task<ResponsePtr> PostAsync(std::shared_ptr<Request> request) {
        return SendRequestAsync(HttpMethod::POST, std::move(request));
    }

    Base::Task<ResponsePtr> SendRequestAsync(HttpMethod method, std::shared_ptr<Request> request) {
        if (HasFlag(request->Flags(), Request::Options::OneAtATime) && IsInFlight(request->URL())) co_return nullptr;
        m_inflightRequests.push_back(request);
        const std::weak_ptr<bool> alive = m_alive;
        ResponsePtr result;
        std::exception_ptr failure;
        try {
            for (int attempt = 0;; ++attempt) {
                const int seconds = AttemptTimeoutSeconds(RequestTimeout, attempt);
                Core::Log::Info(LogID::SERVER_API(), "Attempt #{0} for {1} (Timeout: {2}s)", attempt + 1,
                                request->URL(), seconds);
                std::shared_ptr<Engine::WebRequest> web = CreateWebRequest(method, *request, seconds);
                const bool isTimedOut = co_await request->BeginAsync(web, m_transport);
                if (alive.expired()) co_return nullptr;
                ResponsePtr response = m_responseHandler->HandleResponse(web, isTimedOut, request->RunTime());
                const ErrorResponses verdict = co_await m_errorHandler->HandleRequestErrorsAsync(*request, *response);
                if (alive.expired()) co_return nullptr;
                if (verdict == ErrorResponses::Continue) {
                    response->Complete();
                    result = std::move(response);
                    break;
                }
                if (verdict == ErrorResponses::Fatal) {
                    response->Abort();
                    result = std::move(response);
                    break;
                }
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive.expired()) std::erase(m_inflightRequests, request);
        if (failure) std::rethrow_exception(failure);
        co_return result;
    }

    std::shared_ptr<Engine::WebRequest> CreateWebRequest(HttpMethod method, Request& request, int timeoutSeconds) {
        Engine::WebHeaderList headers = ConstructRequestHeaders(request);
        std::string url = m_gameServerURL + request.URL();
        const std::string nonce = CreateRandomNonce(NonceLength);
        auto web = std::make_shared<Engine::WebRequest>(std::string(), std::string(VerbText(method)));
        web->SetTimeout(timeoutSeconds);
        headers.emplace_back(HEADER_NONCE, nonce);
        const std::span<const uint8_t> nonceBytes(reinterpret_cast<const uint8_t*>(nonce.data()), nonce.size());

        std::vector<uint8_t> signedBytes;
        if (ArgumentsGoInQuery(method)) {
            std::string withQuery = url + "?";
            if (BuildQueryString(request.RequestData(), withQuery)) url = std::move(withQuery);
            const std::string path = url.substr(m_gameServerURL.size());
            signedBytes.assign(path.begin(), path.end());
            signedBytes.insert(signedBytes.end(), nonceBytes.begin(), nonceBytes.end());
        } else {
            web->SetRequestBody(CreateRequestBody(request, nonce, nonceBytes, signedBytes));
        }
        web->SetUrl(std::move(url));
        headers.emplace_back(HEADER_HASH, CreateRequestHash(signedBytes));
        for (const auto& [name, value] : headers) web->SetRequestHeader(name, value);
        return web;
    }

    std::string CreateRequestHash(std::span<const uint8_t> bytes) { return Hasher().ComputeHashHex(bytes); }

    // `length` random bytes, none of them zero, as lower-case hexadecimal.
    virtual std::string CreateRandomNonce(int length) {
        std::vector<uint8_t> bytes(static_cast<size_t>(std::max(length, 0)));
        m_cryptoRNG.GetNonZeroBytes(bytes);
        return KeyedHash::ToLowerHex(bytes);
    }

protected:
    virtual std::vector<uint8_t> ControlBytes() const { return m_controlBytes; }

    // The arguments as compact JSON (UTF-8 kept as is); signed: the body
    // followed by the nonce.
    virtual std::vector<uint8_t> CreateRequestBody(Request& request, const std::string& /*nonce*/,
                                                   std::span<const uint8_t> nonceBytes,
                                                   std::vector<uint8_t>& signedBytes) {
        std::vector<uint8_t> body = Core::JSON::SerialiseToUtf8(Core::JSONValue(request.RequestData()), false, true);
        signedBytes = body;
        signedBytes.insert(signedBytes.end(), nonceBytes.begin(), nonceBytes.end());
        return body;
    }

    // "content-type", "game-version", then "sequence-id".
    virtual Engine::WebHeaderList ConstructRequestHeaders(Request& request) {
        return {{"content-type", "application/json"},
                {"game-version", m_appVersion.empty() ? std::string("1.0") : m_appVersion},
                {SEQUENCE_ID, std::to_string(request.SequenceId())}};
    }

    // HMAC-SHA256 keyed with the secret XOR the constant (bytes past the
    // constant's length stay 0).
    virtual std::unique_ptr<KeyedHash> GetHasher(const std::vector<uint8_t>& secret,
                                                 const std::vector<uint8_t>& constant) {
        std::vector<uint8_t> key(secret.size(), 0);
        for (size_t i = 0; i < secret.size() && i < constant.size(); ++i) key[i] = secret[i] ^ constant[i];
        return std::make_unique<KeyedHash>(KeyedHash::Algorithm::SHA256, std::move(key));
    }

    const std::string& AppVersionText() const { return m_appVersion; }

private:
    bool IsInFlight(const std::string& url) const {
        return std::any_of(m_inflightRequests.begin(), m_inflightRequests.end(),
                           [&](const std::shared_ptr<Request>& r) { return r->URL() == url; });
    }

    // Made on first use, after construction, so a subclass's key
    // derivation applies from the first request on.
    const KeyedHash& Hasher() {
        if (!m_hasher) m_hasher = GetHasher(m_appSecret, ControlBytes());
        return *m_hasher;
    }

    std::string m_gameServerURL;
    std::unique_ptr<KeyedHash> m_hasher;
    std::shared_ptr<IRequestErrorHandler<TErrorEnum>> m_errorHandler;
    std::vector<std::shared_ptr<Request>> m_inflightRequests;
    SecureRandom m_cryptoRNG;
    std::unique_ptr<ResponseHandlerRegistry<TErrorEnum>> m_responseHandler;

    Engine::IWebTransport& m_transport;
    std::vector<uint8_t> m_appSecret;
    std::vector<uint8_t> m_controlBytes;
    std::string m_appVersion;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Corvane::RequestManager
