/*
 * Sends requests for local paths through the file transport and checks that the outcome reads like
 * a web server's: result, status code, body and error text. The fixture writes one small file into
 * a temporary folder before each test and removes the folder afterwards. A request started with
 * Send stays active until the transport is polled, directly or through the main thread pump, and
 * its handler runs during that poll.
 */
#include "engine/net/FileWebTransport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/MainThreadDispatcher.h"
#include "engine/net/WebRequest.h"

namespace {

using Engine::FileWebTransport;
using Engine::WebRequest;
using Engine::WebRequestResult;

class FileTransport : public ::testing::Test {
protected:
    FileTransport() {
        // The process id keeps test processes that run side by side out of each other's folder.
        m_root = std::filesystem::temp_directory_path() / ("vitrel-file-transport-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root);
        // The temporary stream is flushed and closed at the end of this statement, so a test body
        // finds the file complete.
        std::ofstream(m_root / "definition", std::ios::binary) << R"({"CRC": 7})";
    }
    ~FileTransport() override {
        // With an error_code a failed removal is reported here instead of thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    std::filesystem::path m_root;
};

TEST_F(FileTransport, AnswersLikeAWebServer) {
    struct Case {
        std::string url;
        std::string method;
        WebRequestResult result;
        int64_t code;
        std::string body;
    };
    const std::string file = (m_root / "definition").string();
    // A missing path gives 404, while a folder gives no status at all (code 0). The method counts
    // too: a POST to the file that exists gives 405.
    const Case cases[] = {
        {file, "GET", WebRequestResult::Success, 200, R"({"CRC": 7})"},
        {"file://" + file, "GET", WebRequestResult::Success, 200, R"({"CRC": 7})"},
        {(m_root / "missing").string(), "GET", WebRequestResult::ProtocolError, 404, ""},
        {m_root.string(), "GET", WebRequestResult::ConnectionError, 0, ""},  // a folder
        {file, "POST", WebRequestResult::ProtocolError, 405, ""},
        {"http://127.0.0.1/definition", "GET", WebRequestResult::ProtocolError, 404, ""},  // not a local file
    };
    FileWebTransport transport;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " " + c.method);
        WebRequest request(c.url, c.method);
        bool handled = false;
        request.Send(transport, [&](WebRequest&) { handled = true; });
        // Never answered inside Send.
        EXPECT_FALSE(handled);
        EXPECT_EQ(transport.ActiveCount(), 1u);
        transport.Poll();
        ASSERT_TRUE(handled);
        EXPECT_EQ(request.Result(), c.result);
        EXPECT_EQ(request.ResponseCode(), c.code);
        EXPECT_EQ(request.DownloadedText(), c.body);
        EXPECT_EQ(request.Error().empty(), c.result == WebRequestResult::Success) << request.Error();
    }
}

TEST_F(FileTransport, TheMainThreadPumpFinishesRequestsAndACancelledOneNeverAnswers) {
    FileWebTransport transport;
    WebRequest kept((m_root / "definition").string(), "GET");
    bool keptHandled = false;
    kept.Send(transport, [&](WebRequest&) { keptHandled = true; });
    bool cancelledHandled = false;
    {
        WebRequest cancelled((m_root / "definition").string(), "GET");
        cancelled.Send(transport, [&](WebRequest&) { cancelledHandled = true; });
    }  // destroyed under way: cancelled
    // The pump stands in for transport.Poll(), which this test does not call.
    Base::MainThreadDispatcher::Pump();
    EXPECT_TRUE(keptHandled);
    EXPECT_FALSE(cancelledHandled);
    EXPECT_EQ(transport.ActiveCount(), 0u);
}

}  // namespace
