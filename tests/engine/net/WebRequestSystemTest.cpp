// Requests advance from the frame loop alone: the system polls its
// transport in frame step 1, so a completion and the task awaiting it are
// handled in the same frame, on the main thread, with no poll by the caller.
#include "engine/net/WebRequestSystem.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/Task.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/runtime/Time.h"
#include "support/LocalHttpServer.h"

using Engine::WebRequest;
using Engine::WebRequestSystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Frame numbers noted along one fetch. -1 means that the step was not reached.
struct Seen {
    int begunFrame = -1;
    int completedFrame = -1;
    int resumedFrame = -1;
    std::thread::id resumedThread;
};

// Runs up to the co_await at once and finishes when the request's handler fires. The url is taken
// by value so the coroutine owns it while suspended; seen is a reference and must outlive the
// task.
Base::Task<std::string> FetchText(Engine::IWebTransport& transport, std::string url, Seen& seen) {
    // The coroutine holds the request across the await. Destroying a WebRequest under way cancels
    // it, and then the handler would not run and the await would not end.
    auto web = std::make_shared<WebRequest>(std::move(url), std::string(WebRequest::kHttpVerbGET));
    Base::TaskCompletionSource<bool> ended;
    seen.begunFrame = Engine::Time::frameCount();
    // The completion source is captured by copy, and setting the copy's result completes the task
    // awaited below.
    web->Send(transport, [ended, &seen](WebRequest&) {
        seen.completedFrame = Engine::Time::frameCount();
        ended.TrySetResult(true);
    });
    co_await ended.Task();
    seen.resumedFrame = Engine::Time::frameCount();
    seen.resumedThread = std::this_thread::get_id();
    co_return web->DownloadedText();
}

// Begins one fetch in step 4 of the first frame, after that frame's poll,
// as game code in Update or a routine would.
class FetchStarter final : public Engine::IFrameSystem {
public:
    FetchStarter(Engine::Application& app, std::string url) : m_app(app), m_url(std::move(url)) {
        app.AddFrameSystem(this);
    }
    // Unregistering here means the application has to outlive the starter; the tests declare it
    // first for that reason.
    ~FetchStarter() override { m_app.RemoveFrameSystem(this); }

    void AnimationUpdate() override {
        // The optional is filled on the first frame, so later frames do not start a second fetch.
        // A WebRequestSystem must exist by then, since its current transport is used.
        if (!task) task = FetchText(WebRequestSystem::Current()->transport(), m_url, seen);
    }

    std::optional<Base::Task<std::string>> task;
    Seen seen;

private:
    Engine::Application& m_app;
    std::string m_url;
};

}  // namespace

TEST(WebRequestSystem, RequestsCompleteFromTheFrameLoopOverHttp) {
    Vitrel::Tests::LocalHttpServer http;
    http.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello from the server", "text/plain");
    });
    http.Start();

    Engine::Application app;
    // No transport is passed, so the system brings its own and the request really goes over HTTP
    // to the local server.
    WebRequestSystem web(app);
    ASSERT_EQ(WebRequestSystem::Current(), &web);
    FetchStarter starter(app, http.Url("/hello"));

    app.RunFrames(1, kFrame);
    ASSERT_TRUE(starter.task.has_value());
    // Frames never wait on the network, so a local answer spans many of
    // them; the bound only stops a broken transport from hanging the test.
    for (int i = 0; i < 1'000'000 && !starter.task->IsCompleted(); ++i) app.RunFrames(1, kFrame);

    ASSERT_TRUE(starter.task->IsCompleted());
    EXPECT_EQ(starter.task->Result(), "hello from the server");
    // The fetch begins after its frame's poll, so a later frame is the earliest that can complete
    // it.
    EXPECT_GT(starter.seen.completedFrame, starter.seen.begunFrame);
    EXPECT_EQ(starter.seen.resumedFrame, starter.seen.completedFrame);
    EXPECT_EQ(starter.seen.resumedThread, std::this_thread::get_id());
}

TEST(WebRequestSystem, AnAnswerReadyByAFrameIsHandledInThatFrame) {
    Engine::FakeWebTransport transport;
    // The reply comes from this queue, so nothing has to listen at the address used below.
    transport.Enqueue(Engine::FakeWebReply::Json("{}"));
    Engine::Application app;
    WebRequestSystem web(app, transport);
    FetchStarter starter(app, "http://127.0.0.1:9/any");

    // Frame 1 polls first and starts the fetch afterwards, so the ready reply has to wait. The
    // poll at the start of frame 2 delivers it, and the coroutine resumes inside that same frame.
    app.RunFrames(1, kFrame);
    EXPECT_FALSE(starter.task->IsCompleted());
    app.RunFrames(1, kFrame);

    ASSERT_TRUE(starter.task->IsCompleted());
    EXPECT_EQ(starter.task->Result(), "{}");
    EXPECT_EQ(starter.seen.begunFrame, 1);
    EXPECT_EQ(starter.seen.completedFrame, 2);
    EXPECT_EQ(starter.seen.resumedFrame, 2);
}

TEST(WebRequestSystem, StopsPollingOnceGone) {
    Engine::FakeWebTransport transport;
    Engine::Application app;
    WebRequest request("http://127.0.0.1:9/any", std::string(WebRequest::kHttpVerbGET));
    {
        // The inner scope destroys the system while the request is under way; the transport, the
        // application and the request all live on.
        WebRequestSystem web(app, transport);
        request.Send(transport);
    }
    EXPECT_EQ(WebRequestSystem::Current(), nullptr);
    // A single poll would be enough for this transport to answer, so a request still open after
    // three frames shows that nobody polled it.
    app.RunFrames(3, kFrame);
    EXPECT_FALSE(request.IsDone());
}

namespace {

TEST(WebRequestSystem, AnAwaitedSendEndsWithTheRequestInTheFrameItCompletes) {
    Engine::FakeWebTransport transport;
    Engine::FakeWebReply reply = Engine::FakeWebReply::Json("{\"ok\":1}");
    // Two polls pass without an answer and the third delivers it, so a fetch begun before frame 1
    // resumes in frame 3.
    reply.delayPolls = 2;
    transport.Enqueue(reply);
    transport.Enqueue(Engine::FakeWebReply::ConnectionFailure("Cannot resolve destination host"));
    Engine::Application app;
    WebRequestSystem web(app, transport);
    int resumedAt = -1;
    // The closure needs a name that lives as long as the task, because a coroutine lambda reaches
    // its captures through the closure object.
    auto fetch = [&]() -> Base::Task<std::string> {
        auto request = std::make_shared<WebRequest>("http://127.0.0.1:9/a", std::string(WebRequest::kHttpVerbGET));
        // Without a transport argument the current system's transport is used, which is how this
        // request receives the first queued reply.
        std::shared_ptr<WebRequest> done = co_await Engine::SendAsync(request);
        resumedAt = Engine::Time::frameCount();
        auto failing = std::make_shared<WebRequest>("http://127.0.0.1:9/b", std::string(WebRequest::kHttpVerbGET));
        // A failed connection does not throw out of the await; the request comes back and carries
        // its error text.
        std::shared_ptr<WebRequest> failed = co_await Engine::SendAsync(failing, transport);
        co_return done->DownloadedText() + " " + failed->Error();
    };
    Base::Task<std::string> task = fetch();
    // The first request takes three frames and the second is sent in the third, so five leave room
    // for its answer.
    app.RunFrames(5, kFrame);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(resumedAt, 3);  // the third poll delivers the reply
    EXPECT_EQ(task.Result(), "{\"ok\":1} Cannot resolve destination host");
}

TEST(WebRequestSystem, SendingAsyncWithoutASystemIsRefused) {
    Engine::Application app;
    auto request = std::make_shared<WebRequest>("http://127.0.0.1:9/a", std::string(WebRequest::kHttpVerbGET));
    // The exception comes straight from the call, not through a task that would have to be
    // awaited.
    EXPECT_THROW(Engine::SendAsync(request), Base::InvalidOperationException);
}

}  // namespace
