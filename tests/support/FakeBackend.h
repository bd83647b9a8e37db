#pragma once
// A stand-in for the game's backend on 127.0.0.1, for tests. It checks
// every request the way the real service does — the signature over the
// "msg" text (or the path and nonce for query requests) with the shared
// secret and key-mixing constant, the app key, and a fresh 64-digit nonce
// that matches the message — and answers scripted bodies at any status.
// A refused request gets 401 with a backend error body. A path can be
// answered from a handler instead, so a test can answer from state (a
// login that issues a session, later calls checked for it).
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/LocalHttpServer.h"

namespace Vitrel::Tests {

struct FakeBackendAnswer {
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    // Held until ReleaseSlowAnswers() (or the server stops): for time-outs.
    bool slow = false;

    static FakeBackendAnswer Error(int status, int code, const std::string& message);
};

struct FakeBackendRequest {
    std::string method;
    std::string path;  // with the query, as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    nlohmann::json msg;  // the verified message (null for a query request)
    std::string msgText;  // the message as sent, members in their order
    bool verified = false;
    std::string refusal;  // why it was refused, empty when verified
};

class FakeBackend {
public:
    static constexpr int RefusedCode = 1000;

    // Runs on the server's thread, one call at a time across all handlers,
    // with a verified request; whatever it touches besides its captures
    // needs its own lock.
    using Handler = std::function<FakeBackendAnswer(const FakeBackendRequest&)>;

    FakeBackend(std::string appKey, std::vector<uint8_t> secret, std::vector<uint8_t> controlBytes);
    ~FakeBackend();

    std::string Url() const { return m_http.Url(); }
    // Answers for a path (without query), used in order; the last one stays
    // for later requests. Paths without a script answer {}.
    void Script(const std::string& path, FakeBackendAnswer answer);
    // Answers every verified request for a path (without query); takes
    // precedence over a script for that path.
    void Handle(const std::string& path, Handler handler);
    void ReleaseSlowAnswers();
    std::vector<FakeBackendRequest> Requests() const;

    // The signing key text the server derives (hex of secret XOR constant).
    static std::string DerivedKeyText(const std::vector<uint8_t>& secret, const std::vector<uint8_t>& controlBytes);
    static std::string HmacSha1Hex(const std::string& key, const std::string& data);

private:
    void Handle(const httplib::Request& req, httplib::Response& res);
    std::string Verify(const httplib::Request& req, FakeBackendRequest& record);
    FakeBackendAnswer NextAnswer(const FakeBackendRequest& record, const std::string& path);

    std::string m_appKey;
    std::string m_keyText;
    LocalHttpServer m_http;

    mutable std::mutex m_mutex;
    std::condition_variable m_slowReleased;
    bool m_releaseSlow = false;
    std::map<std::string, std::deque<FakeBackendAnswer>> m_scripts;
    std::map<std::string, Handler> m_handlers;
    std::mutex m_handlerMutex;
    std::set<std::string> m_seenNonces;
    std::vector<FakeBackendRequest> m_requests;
};

}  // namespace Vitrel::Tests
