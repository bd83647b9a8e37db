/*
 * Plays scripted answers back to requests without touching a network. Begin chooses the reply at
 * the moment of sending, records a copy of the request and parks both under a fresh id; a later
 * Poll passes the due replies to WebRequest::Finish. Requests are held as raw pointers, so one
 * that dies early has to leave through Cancel first, as its destructor sees to.
 */
#include "engine/net/FakeWebTransport.h"

#include <algorithm>

namespace Engine {

FakeWebReply FakeWebReply::Json(std::string body, int64_t code) {
    FakeWebReply reply;
    reply.responseCode = code;
    if (code >= 400) {
        reply.result = WebRequestResult::ProtocolError;
        reply.error = "HTTP/1.1 " + std::to_string(code);
    }
    reply.headers = {{"Content-Type", "application/json"}};
    reply.body = std::move(body);
    return reply;
}

FakeWebReply FakeWebReply::Timeout() {
    FakeWebReply reply;
    reply.result = WebRequestResult::ConnectionError;
    reply.responseCode = 0;
    reply.error = std::string(WebRequest::kTimeoutError);
    return reply;
}

FakeWebReply FakeWebReply::ConnectionFailure(std::string error) {
    FakeWebReply reply;
    reply.result = WebRequestResult::ConnectionError;
    reply.responseCode = 0;
    reply.error = std::move(error);
    return reply;
}

const std::string* FakeSentRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (WebRequest::HeaderNameEquals(key, name)) return &value;
    return nullptr;
}

FakeWebTransport::~FakeWebTransport() {
    auto pending = std::move(m_pending);
    for (Pending& p : pending) p.request->Detach();
}

void FakeWebTransport::Begin(WebRequest& request) {
    FakeSentRequest sent{request.Url(), request.Method(), request.RequestHeaders(),
                         std::string(request.RequestBody().begin(), request.RequestBody().end()), request.Timeout()};
    FakeWebReply reply;
    if (!m_replies.empty()) {
        reply = std::move(m_replies.front());
        m_replies.pop_front();
    } else if (m_responder) {
        // Runs inside Send and before the request is recorded, so a responder that reads Sent()
        // does not find this request there yet.
        reply = m_responder(sent);
    }
    m_sent.push_back(std::move(sent));
    m_pending.push_back({&request, m_nextId++, std::move(reply)});
}

void FakeWebTransport::Cancel(WebRequest& request) {
    std::erase_if(m_pending, [&](const Pending& p) { return p.request == &request; });
}

void FakeWebTransport::ReleaseHeld() {
    for (Pending& pending : m_pending) pending.reply.hold = false;
}

size_t FakeWebTransport::Poll() {
    // Decide what is due first: completion handlers may send or cancel.
    std::vector<uint64_t> due;
    for (Pending& pending : m_pending) {
        if (pending.reply.hold) continue;
        // Counts down once per poll: a delay of 2 is seen as 2, 1, 0 and delivered on the third
        // poll. Held replies skip the countdown.
        if (pending.reply.delayPolls-- <= 0) due.push_back(pending.id);
    }
    size_t finished = 0;
    for (uint64_t id : due) {
        // Looked up again by id because an earlier handler may have cancelled this request, and a
        // new one could sit at the same address.
        auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& p) { return p.id == id; });
        if (it == m_pending.end()) continue;
        // Taken out before Finish, whose handler may call Begin and reallocate the vector.
        Pending pending = std::move(*it);
        m_pending.erase(it);
        FakeWebReply& r = pending.reply;
        pending.request->Finish(r.result, r.responseCode, std::move(r.error), std::move(r.headers),
                                std::vector<uint8_t>(r.body.begin(), r.body.end()));
        ++finished;
    }
    return finished;
}

size_t FakeWebTransport::WaitAndPoll(int) { return Poll(); }

}  // namespace Engine
