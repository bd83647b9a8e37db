/*
 * Runs WebRequest over CurlWebTransport against local servers and checks what goes out on the
 * wire, how each kind of ending is reported, and what happens to handlers, lifetimes and memory. A
 * request is sent on a transport and moves forward only while the test polls that transport; its
 * handler runs inside a poll, or inside Abort(). The servers answer from other threads or from a
 * child process, so state shared with their handlers is guarded by a mutex, and the child hands
 * over its port through a pipe. Several tests hold an answer back on the server to fix the moment
 * at which a request is still under way.
 */
#include "engine/net/CurlWebTransport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/net/RawEchoServer.h"
#include "engine/net/WebRequest.h"
#include "support/LocalHttpServer.h"

using Engine::CurlWebTransport;
using Engine::WebRequest;
using Engine::WebRequestResult;

namespace {

// Polls until the request is done, waiting on the sockets between polls;
// bounded so a broken transport fails the test instead of hanging it.
void RunUntilDone(CurlWebTransport& transport, const WebRequest& request) {
    for (int i = 0; i < 400 && !request.IsDone(); ++i) transport.WaitAndPoll(25);
    // A fatal assertion leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_TRUE(request.IsDone());
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A local server whose "/slow" answer is held until the test lets it go
// (for time-outs).
class LocalServer {
public:
    LocalServer() {
        auto& server = m_http.Server();
        // The digits in the path become the status, so "/status/502" answers 502. The header and
        // the JSON body are the same for any status.
        server.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_header("X-Mixed-Case", "value");
            res.set_content("{\"error\":\"nope\"}", "application/json");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // The predicate makes this return at once if Release() came before the request did.
            m_released.wait(lock, [this] { return m_release; });
            res.set_content("late", "text/plain");
        });
        m_http.Start();
    }
    ~LocalServer() {
        // A handler may still be waiting in "/slow", so it is let go before the server is stopped.
        Release();
        m_http.Stop();
    }
    void Release() {
        // The flag changes under the lock, so a handler cannot miss the wake-up between testing
        // the flag and going to sleep. It is not reset, so later "/slow" requests are answered at
        // once.
        std::lock_guard lock(m_mutex);
        m_release = true;
        m_released.notify_all();
    }
    std::string Url(const std::string& path) const { return m_http.Url(path); }

private:
    // Declared first and so destroyed last: the destructor has to stop the server itself, while
    // the mutex and the condition that the handler uses still exist.
    Vitrel::Tests::LocalHttpServer m_http;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
};

// One row of the verb table. Where bodyGoesOut is set, the echoed request must end with the body;
// the other rows have an empty body and skip that check.
struct VerbCase {
    const char* verb;
    const char* body;
    bool bodyGoesOut;
};

}  // namespace

TEST(CurlWebTransport, SendsEveryVerbWithItsBodyAndHeadersInOrder) {
    RawEchoServer server;
    CurlWebTransport transport;
    const VerbCase cases[] = {
        {"GET", "", false},          {"POST", "{\"a\":1}", true}, {"PUT", "put-body", true},
        {"PATCH", "patch-body", true}, {"CREATE", "{\"c\":2}", true}, {"DELETE", "", false},
    };
    for (const VerbCase& c : cases) {
        SCOPED_TRACE(c.verb);
        WebRequest request(server.Url("/echo?x=1"), c.verb);
        request.SetRequestBody(Bytes(c.body));
        request.SetRequestHeader("content-type", "application/json");
        request.SetRequestHeader("zeta", "1");
        request.SetRequestHeader("alpha", "2");
        request.SetTimeout(5);
        int completions = 0;
        request.Send(transport, [&](WebRequest&) { ++completions; });
        RunUntilDone(transport, request);

        EXPECT_EQ(completions, 1);
        EXPECT_EQ(request.Result(), WebRequestResult::Success);
        EXPECT_EQ(request.ResponseCode(), 200);
        const std::string echoed = request.DownloadedText();
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the echo begins with the request line.
        EXPECT_EQ(echoed.rfind(std::string(c.verb) + " /echo?x=1 HTTP/1.1\r\n", 0), 0u) << echoed;
        const size_t type = echoed.find("content-type: application/json\r\n");
        const size_t zeta = echoed.find("zeta: 1\r\n");
        const size_t alpha = echoed.find("alpha: 2\r\n");
        ASSERT_NE(type, std::string::npos);
        // The headers were set as content-type, zeta, alpha, which is not alphabetical, so a
        // transport that sorted them would fail here.
        EXPECT_LT(type, zeta);
        EXPECT_LT(zeta, alpha);
        // libcurl can add "Expect: 100-continue" to an upload on its own; no such header may go
        // out.
        EXPECT_EQ(echoed.find("Expect:"), std::string::npos);
        if (c.bodyGoesOut) {
            EXPECT_EQ(echoed.substr(echoed.size() - std::string(c.body).size()), c.body);
        }
        // The header is asked for in lower and in upper case, because the lookup must ignore case.
        ASSERT_NE(request.GetResponseHeader("x-echo"), nullptr);
        EXPECT_EQ(*request.GetResponseHeader("X-ECHO"), "yes");
    }
    EXPECT_EQ(transport.ActiveCount(), 0u);
}

TEST(CurlWebTransport, HeadGetsHeadersWithoutBody) {
    RawEchoServer server;
    CurlWebTransport transport;
    WebRequest request(server.Url("/h"), "HEAD");
    request.Send(transport);
    RunUntilDone(transport, request);
    EXPECT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_TRUE(request.DownloadedData().empty());
    // An answer to HEAD may announce the length of a body that it does not carry.
    EXPECT_NE(request.GetResponseHeader("content-length"), nullptr);
}

TEST(CurlWebTransport, ErrorStatusIsProtocolErrorWithBodyKept) {
    LocalServer server;
    CurlWebTransport transport;
    WebRequest request(server.Url("/status/502"), "GET");
    request.Send(transport);
    RunUntilDone(transport, request);
    EXPECT_EQ(request.Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request.ResponseCode(), 502);
    // For a protocol error the error text is the status line, while the body stays readable beside
    // it.
    EXPECT_EQ(request.Error(), "HTTP/1.1 502 Bad Gateway");
    EXPECT_EQ(request.DownloadedText(), "{\"error\":\"nope\"}");
    ASSERT_NE(request.GetResponseHeader("x-mixed-case"), nullptr);
}

TEST(CurlWebTransport, RefusedConnectionIsConnectionErrorWithoutStatus) {
    Vitrel::Tests::RefusingPort refusing;
    CurlWebTransport transport;
    WebRequest request("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/", "GET");
    request.Send(transport);
    RunUntilDone(transport, request);
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    // No answer arrived, so there is no status and the code stays 0.
    EXPECT_EQ(request.ResponseCode(), 0);
    EXPECT_EQ(request.Error(), "Cannot connect to destination host");
}

TEST(CurlWebTransport, ExceededTimeoutReportsRequestTimeout) {
    LocalServer server;
    CurlWebTransport transport;
    WebRequest request(server.Url("/slow"), "GET");
    // The server holds "/slow" until it is destroyed, so only the time-out can end this request.
    request.SetTimeout(1);
    request.Send(transport);
    RunUntilDone(transport, request);
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Error(), "Request timeout");
    EXPECT_EQ(request.ResponseCode(), 0);
}

TEST(CurlWebTransport, OnlyHttpAndHttpsAreSpoken) {
    CurlWebTransport transport;
    // libcurl can read file URLs by itself, so the transport has to restrict the protocols for
    // this to fail without data.
    WebRequest request("file:///etc/passwd", "GET");
    request.Send(transport);
    RunUntilDone(transport, request);
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request.DownloadedData().empty());
}

TEST(CurlWebTransport, AbortAndDestructionStopARequestUnderWay) {
    LocalServer server;
    CurlWebTransport transport;
    WebRequest aborted(server.Url("/slow"), "GET");
    int completions = 0;
    aborted.Send(transport, [&](WebRequest& r) {
        ++completions;
        EXPECT_EQ(r.Error(), "Request aborted");
    });
    auto dropped = std::make_unique<WebRequest>(server.Url("/slow"), "GET");
    dropped->Send(transport, [&](WebRequest&) { ADD_FAILURE() << "a destroyed request must not complete"; });
    // Gets both requests under way; the server holds both answers, so neither can finish here.
    transport.Poll();
    EXPECT_EQ(transport.ActiveCount(), 2u);

    // Abort() calls the handler before it returns, as the count is checked without a poll in
    // between. Destroying a request calls no handler, and both ways take it off the transport.
    aborted.Abort();
    dropped.reset();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(aborted.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(transport.ActiveCount(), 0u);
    // An aborted request must not be completed a second time by a later poll.
    transport.Poll();
    EXPECT_EQ(completions, 1);
}

TEST(CurlWebTransport, CompletionHandlerMayStartTheNextRequest) {
    LocalServer server;
    CurlWebTransport transport;
    WebRequest first(server.Url("/status/200"), "GET");
    WebRequest second(server.Url("/status/201"), "GET");
    // The second Send() happens while the transport is still inside the poll that finished the
    // first request, so its bookkeeping must allow additions at that point.
    first.Send(transport, [&](WebRequest&) { second.Send(transport); });
    RunUntilDone(transport, first);
    RunUntilDone(transport, second);
    EXPECT_EQ(second.ResponseCode(), 201);
}

TEST(CurlWebTransport, RequestsOutlivingTheTransportEndAsAborted) {
    LocalServer server;
    WebRequest request(server.Url("/slow"), "GET");
    {
        // The inner scope ends the transport while the request lives on. The request then counts
        // as aborted, but unlike after Abort() its handler is not called.
        CurlWebTransport transport;
        request.Send(transport, [](WebRequest&) { ADD_FAILURE() << "no handler runs once the transport is gone"; });
        transport.Poll();
    }
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Error(), "Request aborted");
    request.Abort();  // nothing left to cancel
}

// Requests that end together are finished in one poll; a handler that
// throws there must not strand the others, which libcurl reports only once.
TEST(CurlWebTransport, AThrowingHandlerDoesNotStrandRequestsEndingWithIt) {
    // Guards the two counters and the release flag, which the server's threads and the test share.
    // They are declared before the server so that they outlive it.
    std::mutex mutex;
    std::condition_variable changed;
    int entered = 0, written = 0;
    bool release = false;
    Vitrel::Tests::LocalHttpServer http;
    http.Server().Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        // Counted before waiting, so the test can tell when both requests are held on the server.
        ++entered;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        res.set_content("done", "text/plain");
    });
    // Runs once an answer has been written out.
    http.Server().set_logger([&](const httplib::Request&, const httplib::Response&) {
        std::lock_guard lock(mutex);
        ++written;
        changed.notify_all();
    });
    http.Start();

    CurlWebTransport transport;
    WebRequest first(http.Url("/held"), "GET");
    WebRequest second(http.Url("/held"), "GET");
    first.Send(transport, [](WebRequest&) { throw std::runtime_error("handler failed"); });
    second.Send(transport);
    // Reads a counter under the lock, since server threads may be changing it.
    auto count = [&](const int& value) {
        std::lock_guard lock(mutex);
        return value;
    };
    // The requests only go out while the transport is polled, so this keeps polling until both
    // have reached the handler.
    for (int i = 0; i < 400 && count(entered) < 2; ++i) transport.WaitAndPoll(25);
    {
        std::unique_lock lock(mutex);
        ASSERT_EQ(entered, 2);
        // Both answers are let go while nobody polls, and the test waits until both are written.
        // The next poll can then find the two requests finished together, which is the case under
        // test.
        release = true;
        changed.notify_all();
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return written == 2; }));
    }

    int failures = 0;
    // Written out instead of using RunUntilDone() because the handler's exception comes out of
    // WaitAndPoll(). The loop goes on after it, and exactly one such exception is expected.
    for (int i = 0; i < 400 && !(first.IsDone() && second.IsDone()); ++i) {
        try {
            transport.WaitAndPoll(25);
        } catch (const std::runtime_error&) {
            ++failures;
        }
    }
    EXPECT_EQ(failures, 1);
    // A request counts as done even if its own handler threw.
    EXPECT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.DownloadedText(), "done");
}

namespace {

// The process's resident memory in KiB: now, or the peak since the last
// ResetPeakMemory().
int64_t StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon stops a field from matching a longer name that starts the same way. The number
    // parser skips the blanks and stops at the unit, so "VmRSS:   5124 kB" gives 5124.
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
    // Reached when the field is not found or the file cannot be read.
    return -1;
}
// On Linux this sets the recorded peak, VmHWM, back to the current resident size. The temporary
// stream is flushed and closed at the end of the statement.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Serves `bytes` bytes of 'x' at "/sized" (announced length) and at
// "/chunked" (no length, sent in pieces), produced as they are sent.
class LargeAnswerServer {
public:
    explicit LargeAnswerServer(size_t bytes) {
        auto& server = m_http.Server();
        server.Get("/sized", [this, bytes](const httplib::Request&, httplib::Response& res) {
            // The offset is ignored because all bytes are alike. httplib asks again until the
            // announced length is sent: 300 KiB goes out as four pieces of 64 KiB and one of 44.
            res.set_content_provider(bytes, "application/json", [this](size_t, size_t length, httplib::DataSink& sink) {
                return sink.write(m_piece.data(), std::min(length, m_piece.size()));
            });
        });
        server.Get("/chunked", [this, bytes](const httplib::Request&, httplib::Response& res) {
            // Each request gets its own count. It is shared by pointer because httplib stores the
            // lambda, and copies of it must go on with the same count.
            auto sent = std::make_shared<size_t>(0);
            res.set_chunked_content_provider("application/json", [this, bytes, sent](size_t, httplib::DataSink& sink) {
                // The end is signalled in a call of its own, after the last piece has gone out.
                if (*sent >= bytes) {
                    sink.done();
                    return true;
                }
                const size_t length = std::min(bytes - *sent, m_piece.size());
                *sent += length;
                // Handing back the result of the write ends the transfer once the client has hung
                // up.
                return sink.write(m_piece.data(), length);
            });
        });
        m_http.Start();
    }
    std::string Url(const std::string& path) const { return m_http.Url(path); }
    int Port() const { return m_http.Port(); }

private:
    // One piece for every write, so the server allocates nothing per piece.
    const std::string m_piece = std::string(64 * 1024, 'x');
    // Declared after m_piece and so destroyed before it, because the handlers send from m_piece.
    Vitrel::Tests::LocalHttpServer m_http;
};

// The same server in a child process, so that the memory the test measures
// is the client's alone.
class LargeAnswerProcess {
public:
    explicit LargeAnswerProcess(size_t bytes) {
        int pipeEnds[2];
        // Without a pipe the port stays 0 and no child exists, so Serving() is false and the
        // destructor does nothing.
        if (::pipe(pipeEnds) != 0) return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(pipeEnds[0]);
            LargeAnswerServer server(bytes);
            const int port = server.Port();
            // Leaves without running the exit handlers and static destructors that the child
            // inherited from the test process.
            if (::write(pipeEnds[1], &port, sizeof port) != sizeof port) std::_Exit(1);
            // The child must not return from this constructor, or it would go on running the tests
            // as a second copy.
            for (;;) ::pause();  // until the test ends it
        }
        ::close(pipeEnds[1]);
        // Blocks until the child has started its server and sent the port. The parent has closed
        // its own writing end, so if the child dies first the read returns 0 bytes instead of
        // hanging, and the port becomes 0.
        if (m_child < 0 || ::read(pipeEnds[0], &m_port, sizeof m_port) != sizeof m_port) m_port = 0;
        ::close(pipeEnds[0]);
    }
    ~LargeAnswerProcess() {
        // A process id of 0 or -1 must not reach kill(), which would signal a whole group or every
        // process it may. A real child is killed and then waited for, so that no zombie remains.
        if (m_child <= 0) return;
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    bool Serving() const { return m_port != 0; }

private:
    pid_t m_child = -1;
    int m_port = 0;
};

}  // namespace

// A 64 MiB answer against a cap of 4 MiB, with its length announced and
// without: the request fails with its own text, keeps no bytes, and the
// process never holds much more than the cap. (A small cap keeps the
// sanitizers' own bookkeeping of what was read well below the answer.)
TEST(CurlWebTransport, AnAnswerLargerThanTheCapFailsWithoutTakingTheMemory) {
    constexpr size_t huge = size_t{64} << 20;
    LargeAnswerProcess server(huge);
    ASSERT_TRUE(server.Serving());
    CurlWebTransport transport;
    for (const char* path : {"/sized", "/chunked"}) {
        SCOPED_TRACE(path);
        WebRequest request(server.Url(path), "GET");
        EXPECT_EQ(request.MaxAnswerBytes(), WebRequest::kDefaultMaxAnswerBytes);
        request.SetMaxAnswerBytes(size_t{4} << 20);
        // The starting size is read and the peak reset right before sending, so the growth belongs
        // to this path and not to the one before.
        const int64_t before = StatusKiB("VmRSS");
        ResetPeakMemory();
        request.Send(transport);
        RunUntilDone(transport, request);
        const int64_t grown = StatusKiB("VmHWM") - before;
        EXPECT_EQ(request.Result(), WebRequestResult::DataProcessingError);
        EXPECT_EQ(request.Error(), "Answer too large");
        EXPECT_TRUE(request.DownloadedData().empty());
        // Never the answer itself: taken whole it alone is 64 MiB. What is
        // measured is the cap's 4 MiB, the buffers the vector outgrew on
        // the way, and what a sanitizer keeps of them (its quarantine, or
        // its shadow of every byte written).
        EXPECT_LT(grown, int64_t{64} * 1024) << "KiB grown while the answer arrived";
    }
}

TEST(CurlWebTransport, AnAnswerUpToTheCapArrivesWhole) {
    constexpr size_t size = 300 * 1024;
    // Memory is not measured here, so the server can run inside the test process.
    LargeAnswerServer server(size);
    CurlWebTransport transport;
    for (const char* path : {"/sized", "/chunked"}) {
        // Tests both sides of the limit: 307200 bytes pass a cap of 307200 and fail one of 307199,
        // so the cap itself is still allowed.
        for (size_t cap : {size, size - 1}) {
            SCOPED_TRACE(std::string(path) + " cap " + std::to_string(cap));
            WebRequest request(server.Url(path), "GET");
            request.SetMaxAnswerBytes(cap);
            request.Send(transport);
            RunUntilDone(transport, request);
            if (cap >= size) {
                EXPECT_EQ(request.Result(), WebRequestResult::Success) << request.Error();
                EXPECT_EQ(request.DownloadedData().size(), size);
            } else {
                EXPECT_EQ(request.Error(), "Answer too large");
            }
        }
    }
}
