/*
 * Answers HTTP requests for tests after checking their signatures, and keeps a record of each. On
 * the server's side a request is copied, judged by Verify(), stored, and only if accepted passed
 * to NextAnswer() for a reply from a handler or script. Tests add scripts and read records from
 * their own thread, so scripts, handlers, nonces, records and the release flag are guarded by
 * m_mutex, while m_handlerMutex lets one handler run at a time.
 */
#include "support/FakeBackend.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace Vitrel::Tests {

namespace {
std::string Hex(const uint8_t* bytes, size_t length) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        // High half first, so 0x0f becomes "0f" and each byte gives two digits.
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

bool IsLowerHex(const std::string& text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Signatures are compared in constant time.
bool SameSignature(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Lower(std::string text) {
    // tolower() is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

FakeBackendAnswer FakeBackendAnswer::Error(int status, int code, const std::string& message) {
    FakeBackendAnswer answer;
    answer.status = status;
    answer.body = nlohmann::json{{"error", {{"code", code}, {"message", message}}}}.dump();
    return answer;
}

FakeBackend::FakeBackend(std::string appKey, std::vector<uint8_t> secret, std::vector<uint8_t> controlBytes)
    : m_appKey(std::move(appKey)), m_keyText(DerivedKeyText(secret, controlBytes)) {
    // One handler takes every path, and the choice by path is made later in NextAnswer(). The
    // routes are set before Start(), so no request arrives without one.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    httplib::Server& server = m_http.Server();
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Patch(".*", handler);
    server.Get(".*", handler);
    server.Delete(".*", handler);
    m_http.Start();
}

FakeBackend::~FakeBackend() {
    // A server thread may be waiting on a slow answer; it has to be let go before the server stops
    // and the members it uses are destroyed.
    ReleaseSlowAnswers();
    m_http.Stop();
}

void FakeBackend::Script(const std::string& path, FakeBackendAnswer answer) {
    std::lock_guard lock(m_mutex);
    m_scripts[path].push_back(std::move(answer));
}

void FakeBackend::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

void FakeBackend::ReleaseSlowAnswers() {
    std::lock_guard lock(m_mutex);
    // Nothing sets this back to false, so slow answers requested after the release are not held
    // either.
    m_releaseSlow = true;
    m_slowReleased.notify_all();
}

std::vector<FakeBackendRequest> FakeBackend::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string FakeBackend::DerivedKeyText(const std::vector<uint8_t>& secret, const std::vector<uint8_t>& controlBytes) {
    std::vector<uint8_t> mixed(secret.size(), 0);
    // 0x3c ^ 0xa5 is 0x99, which becomes the two characters "99". The HMAC key is this text, not
    // the raw bytes.
    for (size_t i = 0; i < secret.size() && i < controlBytes.size(); ++i) mixed[i] = secret[i] ^ controlBytes[i];
    return Hex(mixed.data(), mixed.size());
}

std::string FakeBackend::HmacSha1Hex(const std::string& key, const std::string& data) {
    uint8_t out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const uint8_t*>(data.data()),
         data.size(), out, &length);
    return Hex(out, length);
}

std::string FakeBackend::Verify(const httplib::Request& req, FakeBackendRequest& record) {
    const std::string nonce = req.get_header_value("nonce");
    const std::string rhash = req.get_header_value("rhash");
    if (!IsLowerHex(nonce, 64)) return "nonce is not 64 lower-case hexadecimal digits";
    if (!IsLowerHex(rhash, 40)) return "rhash is not 40 lower-case hexadecimal digits";
    {
        std::lock_guard lock(m_mutex);
        // insert() reports false for a nonce already held. The nonce is used up here, before the
        // signature is checked, so even a refused request needs a new one when it is sent again.
        if (!m_seenNonces.insert(nonce).second) return "nonce was used before";
    }
    if (req.method == "GET" || req.method == "DELETE" || req.method == "HEAD") {
        // target includes the query string, so changed parameters break the signature too.
        if (!SameSignature(rhash, HmacSha1Hex(m_keyText, req.target + nonce))) return "query signature mismatch";
        return {};
    }
    const std::string& body = req.body;
    static const std::string prefix = "{\"msg\":";
    // Searched from the end, because the message itself may hold a member named "key".
    const size_t keyAt = body.rfind(",\"key\":");
    if (body.rfind(prefix, 0) != 0 || keyAt == std::string::npos) {
        // An unsigned body: the signature covers no bytes.
        if (!SameSignature(rhash, HmacSha1Hex(m_keyText, ""))) return "unsigned body with a signature";
        record.msgText = body;
        record.msg = nlohmann::json::parse(body, nullptr, false);
        return {};
    }
    // Cut from the raw body and not dumped from the parsed JSON: the signature covers the exact
    // bytes, and dump() could change member order or spacing.
    const std::string msgText = body.substr(prefix.size(), keyAt - prefix.size());
    const nlohmann::json envelope = nlohmann::json::parse(body, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object() || !envelope.contains("key") || !envelope.contains("hash"))
        return "malformed envelope";
    if (envelope["key"] != m_appKey) return "unknown app key";
    const std::string expected = HmacSha1Hex(m_keyText, msgText);
    if (!envelope["hash"].is_string() || !SameSignature(envelope["hash"].get<std::string>(), expected))
        return "hash mismatch";
    // The header must carry the same HMAC as the envelope's hash; both cover msgText alone.
    if (!SameSignature(rhash, expected)) return "rhash mismatch";
    record.msgText = msgText;
    // With false, parse() returns a discarded value where it would otherwise throw, and the
    // is_object() check turns that into a refusal.
    record.msg = nlohmann::json::parse(msgText, nullptr, false);
    if (!record.msg.is_object() || record.msg.value("nonce", std::string()) != nonce) return "nonce not in message";
    return {};
}

FakeBackendAnswer FakeBackend::NextAnswer(const FakeBackendRequest& record, const std::string& path) {
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        auto found = m_handlers.find(path);
        // Copied under the lock, so it can run after the lock is gone even if a test replaces the
        // entry meanwhile.
        if (found != m_handlers.end()) handler = found->second;
    }
    if (handler) {
        // Outside m_mutex, so a handler may look at Requests().
        std::lock_guard lock(m_handlerMutex);
        return handler(record);
    }
    std::lock_guard lock(m_mutex);
    auto it = m_scripts.find(path);
    if (it == m_scripts.end() || it->second.empty()) return {};
    FakeBackendAnswer answer = it->second.front();
    // With A and B scripted for a path, requests get A, B, B and so on.
    if (it->second.size() > 1) it->second.pop_front();
    return answer;
}

void FakeBackend::Handle(const httplib::Request& req, httplib::Response& res) {
    FakeBackendRequest record;
    record.method = req.method;
    record.path = req.target;
    record.body = req.body;
    for (const auto& [name, value] : req.headers) record.headers[Lower(name)] = value;
    record.refusal = Verify(req, record);
    record.verified = record.refusal.empty();
    {
        // Stored before the reply and with refused requests included, so a test can see a request
        // whose answer is still held back.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(record);
    }
    if (!record.verified) {
        const FakeBackendAnswer refused = FakeBackendAnswer::Error(401, RefusedCode, "Refused: " + record.refusal);
        res.status = refused.status;
        res.set_content(refused.body, refused.contentType.c_str());
        return;
    }
    const FakeBackendAnswer answer = NextAnswer(record, req.path);
    if (answer.slow) {
        std::unique_lock lock(m_mutex);
        // wait() gives up m_mutex while it sleeps, so other requests and ReleaseSlowAnswers() can
        // get in. The flag also covers a release that came before the wait began.
        m_slowReleased.wait(lock, [this] { return m_releaseSlow; });
    }
    res.status = answer.status;
    res.set_content(answer.body, answer.contentType.c_str());
}

}  // namespace Vitrel::Tests
