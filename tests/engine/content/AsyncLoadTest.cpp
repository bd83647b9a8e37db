#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestTypes.h"
#include "base/Task.h"
#include "engine/content/ContentScenes.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/OperationTask.h"
#include "engine/runtime/Time.h"

namespace ContentTest {
namespace {

using Engine::ResourceRequest;
using Engine::Resources;

class AsyncLoads : public TempContent {
protected:
    // A large file takes far longer to read and parse than a small one.
    void WriteLarge(const std::string& file, const std::string& name) {
        std::string text = "{\"$type\": \"TestTuning\", \"m_name\": \"" + name + "\", \"m_list\": [";
        for (int i = 0; i < 40000; ++i) text += (i ? ",":"") + std::to_string(i);
        Write(file, text + "]}");
    }
    void WriteSmall(const std::string& file, const std::string& name) {
        Write(file, "{\"$type\": \"TestTuning\", \"m_name\": \"" + name + "\"}");
    }
    std::shared_ptr<ResourceRequest> Request(const std::string& path) {
        auto r = Resources::LoadAsync<Tuning>(path);
        r->completed += [this](ResourceRequest& done) { order.push_back(done.path()); };
        requests.push_back(r);
        return r;
    }
    // Completion is a prefix of the request order at every moment.
    void ExpectPrefixDone() {
        bool seenPending = false;
        for (const auto& r : requests) {
            if (!r->isDone()) seenPending = true;
            else EXPECT_FALSE(seenPending) << r->path() << " completed before an earlier request";
        }
    }
    std::vector<std::string> order;
    std::vector<std::shared_ptr<ResourceRequest>> requests;
};

TEST_F(AsyncLoads, CompleteInRequestOrderWhenLaterOnesAreSmaller) {
    WriteLarge("A.json", "a");
    WriteSmall("B.json", "b");
    WriteSmall("C.json", "c");
    Request("A");
    Request("B");
    Request("C");
    // Nothing completes outside the pump.
    EXPECT_FALSE(requests[1]->isDone());
    for (int i = 0; i < 3; ++i) {
        Resources::PumpAsyncLoads();
        ExpectPrefixDone();
    }
    Resources::WaitForAsyncLoads();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(requests[0]->Get<Tuning>()->m_list.size(), 40000u);
    EXPECT_EQ(requests[1]->Get<Tuning>()->m_name, "b");
    EXPECT_EQ(requests[2]->Get<Tuning>()->m_name, "c");
}

TEST_F(AsyncLoads, AnAlreadyCachedAssetStillWaitsForEarlierRequests) {
    WriteLarge("A.json", "a");
    WriteSmall("B.json", "b");
    auto cached = Resources::Load<Tuning>("B");
    ASSERT_NE(cached, nullptr);
    Request("A");
    Request("B");
    Resources::PumpAsyncLoads();
    ExpectPrefixDone();
    Resources::WaitForAsyncLoads();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(requests[1]->asset(), cached);  // the cached asset, not a second copy
}

TEST_F(AsyncLoads, FailuresAndWrongTypesCompleteInTurnWithNull) {
    WriteSmall("A.json", "a");
    Write("Other.json", "{\"$type\": \"TestOtherAsset\"}");
    Engine::ScopedLogCapture log;
    Request("A");
    Request("Missing");
    Request("../Outside");
    Request("Other");
    Resources::WaitForAsyncLoads();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "Missing", "../Outside", "Other"}));
    EXPECT_NE(requests[0]->asset(), nullptr);
    EXPECT_EQ(requests[1]->asset(), nullptr);
    EXPECT_EQ(requests[2]->asset(), nullptr);
    EXPECT_EQ(requests[3]->asset(), nullptr);
    EXPECT_NE(log.Text().find("Content 'Missing' is missing"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("Content path '../Outside' is refused"), std::string::npos) << log.Text();
    // The asset of the other type was loaded and is cached for those who ask for it.
    EXPECT_NE(Resources::Load<OtherAsset>("Other"), nullptr);
}

TEST_F(AsyncLoads, AnAwaitedLoadReturnsItsResultInTheFrameItCompletes) {
    WriteSmall("A.json", "a");
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    Engine::ScopedLogCapture log;
    int completedAt = -1, resumedAt = -1;
    std::string name = "?";
    bool missingIsNull = false;
    auto load = [&]() -> Base::Task<void> {
        auto request = Request("A");
        request->completed += [&](ResourceRequest&) { completedAt = Engine::Time::frameCount(); };
        auto done = co_await Engine::ToTask(request);
        resumedAt = Engine::Time::frameCount();
        name = done->Get<Tuning>()->m_name;
        std::shared_ptr<Tuning> missing = co_await Resources::LoadAsTask<Tuning>("Missing");
        missingIsNull = missing == nullptr;
    };
    Base::Task<void> task = load();
    // The files are read on worker threads: run frames until both loads are in.
    for (int i = 0; i < 100000 && !task.IsCompleted(); ++i) app.Frame(0.02);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_GT(completedAt, 0);
    EXPECT_EQ(resumedAt, completedAt);
    EXPECT_EQ(name, "a");
    EXPECT_TRUE(missingIsNull);
}

// Under the simulated clock a load ends in the frame after the one it was
// asked for, however long its reader takes (a large file here), and one
// asked for by a completion handler in the frame after that: the frames a
// run goes through follow from its inputs alone.
TEST_F(AsyncLoads, UnderTheSimulatedClockEachLoadEndsInTheNextFrame) {
    WriteLarge("A.json", "a");
    WriteLarge("B.json", "b");
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    int firstAt = -1, secondAt = -1;
    std::shared_ptr<ResourceRequest> second;
    auto first = Request("A");
    first->completed += [&](ResourceRequest&) {
        firstAt = Engine::Time::frameCount();
        second = Request("B");
        second->completed += [&](ResourceRequest&) { secondAt = Engine::Time::frameCount(); };
    };
    app.RunFrames(1, 0.02);
    EXPECT_EQ(firstAt, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isDone()) << "asked for in this frame's pump";
    app.RunFrames(1, 0.02);
    EXPECT_EQ(secondAt, 2);
    EXPECT_EQ(second->Get<Tuning>()->m_list.size(), 40000u);
}

TEST_F(AsyncLoads, ACompletionHandlerMayRequestMore) {
    WriteSmall("A.json", "a");
    WriteSmall("B.json", "b");
    auto first = Resources::LoadAsync<Tuning>("A");
    std::shared_ptr<ResourceRequest> second;
    first->completed += [&](ResourceRequest&) {
        second = Resources::LoadAsync<Tuning>("B");
        Resources::WaitForAsyncLoads();  // ignored inside a completion
    };
    Resources::WaitForAsyncLoads();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(second->Get<Tuning>()->m_name, "b");
}

}  // namespace
}  // namespace ContentTest
