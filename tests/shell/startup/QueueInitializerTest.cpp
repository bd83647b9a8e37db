/*
 * Checks the start-up queue: tasks run one after another in list order, contexts are handed out
 * before the first task starts, and either Done or Error reports the outcome. Each StepTask writes
 * what happens to it into one shared log string, so a whole run can be compared as text. The
 * fixture collects tasks in InitDependencies, starts the initializer with them and steps the
 * application frame by frame. Several tests also look for the "Initializer" object, which has to
 * be gone once the queue has ended or been disposed.
 */
#include "shell/startup/QueueInitializer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/Exceptions.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "shell/startup/InitTask.h"
#include "shell/startup/InitializerCreator.h"

namespace Mirel::Initialize {
namespace {

struct Environment : Common::IEnvironmental {
    std::string name;
};

// A task that waits `frames` frames, then optionally fails or throws.
class StepTask : public InitTask, public IContextable {
public:
    // RaiseError waits a frame after raising; RaiseErrorAndEnd ends its
    // routine in the same step.
    enum class Ending { Finish, RaiseError, RaiseErrorAndEnd, Throw };

    // Keeps only a reference to the log, so the string has to outlive the task.
    StepTask(std::string name, std::string& log, int frames = 1, Ending ending = Ending::Finish)
        : name(std::move(name)), m_log(log), m_frames(frames), m_ending(ending) {}

    int Weight() override { return 1; }
    float Progress() override { return m_done ? 1.0f : 0.0f; }
    // Writes "receiver<context", so "c<a " means that c was given a. A context that is not a
    // StepTask shows as "?".
    void SetContext(const TaskPtr& context) override {
        auto* other = dynamic_cast<StepTask*>(context.get());
        m_log += name + "<" + (other ? other->name : "?") + " ";
    }

    std::string name;

protected:
    Base::Routine DoStart() override { return Work(); }

private:
    // Runs as a coroutine: the start entry is written when the routine is first resumed, and each
    // co_yield gives up one frame. Only the Finish ending reaches the last lines, so an "end:"
    // entry and a Progress of 1 mean success.
    Base::Routine Work() {
        m_log += "start:" + name + " ";
        for (int i = 0; i < m_frames; ++i) co_yield Base::NextFrame{};
        if (m_ending == Ending::RaiseError) {
            RaiseError(std::make_exception_ptr(std::runtime_error(name + " failed")));
            co_yield Base::NextFrame{};  // the queue has already moved on
        }
        if (m_ending == Ending::RaiseErrorAndEnd)
            RaiseError(std::make_exception_ptr(std::runtime_error(name + " failed")));
        // Leaves the coroutine as an exception instead of going through RaiseError; the queue has
        // to report both in the same way.
        if (m_ending == Ending::Throw) throw std::runtime_error(name + " threw");
        m_done = true;
        m_log += "end:" + name + " ";
    }

    std::string& m_log;
    int m_frames;
    Ending m_ending;
    bool m_done = false;
};

class ProvidingTask : public StepTask, public Common::IDataProvider<Common::IEnvironmental*> {
public:
    using StepTask::StepTask;
    Environment environment;
    // Hands out the address of a member, so the pointer that reaches Done is valid only while this
    // task lives.
    Common::IEnvironmental* Data() override { return &environment; }
};

class NullTask : public InitTask {
public:
    int Weight() override { return 1; }
    float Progress() override { return 1; }

protected:
    // An empty routine has nothing to step; the queue has to treat that as a task that is
    // finished.
    Base::Routine DoStart() override { return {}; }
};

class StartUp : public ::testing::Test {
protected:
    Engine::Application app;
    // Declared before data, initializer and failedTask. Members are destroyed in reverse order, so
    // the tasks these hold are released while the string they refer to still exists.
    std::string log;
    InitDependencies data;
    std::shared_ptr<IInitializer<IInitTask>> initializer = InitializerCreator::Create(InitType::Queue);
    Common::IEnvironmental* done = nullptr;
    int doneCount = 0;
    std::string failure;
    TaskPtr failedTask;

    void SetUp() override {
        initializer->Done().Add([this](Common::IEnvironmental* e) {
            done = e;
            ++doneCount;
        });
        initializer->Error().Add([this](TaskPtr task, std::exception_ptr e) {
            failedTask = task;
            // An exception_ptr can only be read by rethrowing it, so this is how the message is
            // recovered.
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                failure = ex.what();
            }
        });
    }
    // Appends to the order list, so the sequence of calls in a test is the queue order.
    std::shared_ptr<StepTask> Task(const std::string& name, int frames = 1,
                                   StepTask::Ending ending = StepTask::Ending::Finish) {
        auto t = std::make_shared<StepTask>(name, log, frames, ending);
        data.m_order.push_back(t);
        return t;
    }
};

TEST_F(StartUp, RunsInQueueOrderAfterHandingEveryContext) {
    auto a = Task("a");
    auto b = Task("b", 2);
    auto c = std::make_shared<ProvidingTask>("c", log);
    data.m_order.push_back(c);
    // The table lists c before a; it changes who gets what, never the order.
    data.m_dependencies.push_back({c, {a, b}});
    // Each table entry is a receiver followed by its contexts. The two entries give "c<a c<b " and
    // then "a<c ", all written before "start:a".
    data.m_dependencies.push_back({a, {c}});
    initializer->Start(data);
    app.RunFrames(10, 0.02);
    EXPECT_EQ("c<a c<b a<c start:a end:a start:b end:b start:c end:c ", log);
    EXPECT_EQ(1, doneCount);
    // Done delivers the environment of the one task that provides data.
    EXPECT_EQ(&c->environment, done);
    EXPECT_EQ(nullptr, Engine::GameObject::Find("Initializer"));
}

TEST_F(StartUp, ProgressStepsByOneSeventh) {
    // Seven tasks of one frame each and equal weight, so each frame completes one: after 3 frames
    // the progress is 3/7, about 0.43. The seventh frame ends the queue and raises Done.
    for (int i = 0; i < 7; ++i) Task(std::string(1, static_cast<char>('a' + i)));
    initializer->Start(data);
    EXPECT_FLOAT_EQ(0.0f, initializer->GetProgress());
    for (int i = 1; i <= 6; ++i) {
        app.RunFrames(1, 0.02);
        EXPECT_NEAR(i / 7.0f, initializer->GetProgress(), 1e-6) << i;
    }
    app.RunFrames(1, 0.02);
    EXPECT_EQ(1, doneCount);
    EXPECT_FLOAT_EQ(1.0f, initializer->GetProgress());  // no queue left
}

struct FailureCase {
    StepTask::Ending ending;
    const char* message;
    // Becomes the last part of the generated test name, so it may hold only letters, digits and
    // underscores and has to be unique.
    const char* name;
};

class StartUpFailure : public StartUp, public ::testing::WithParamInterface<FailureCase> {};

// The failing task sits between two good ones: a completes, bad reports, and c must never start.
// Done stays silent after a failure.
TEST_P(StartUpFailure, StopsTheQueueAndReportsTheTask) {
    Task("a");
    auto bad = Task("bad", 1, GetParam().ending);
    Task("c");
    initializer->Start(data);
    app.RunFrames(5, 0.02);
    EXPECT_EQ(bad, failedTask);
    EXPECT_EQ(GetParam().message, failure);
    EXPECT_EQ(0, doneCount);
    EXPECT_EQ(std::string::npos, log.find("start:c"));
    // The extra frame lets the initializer's object be removed before the lookup.
    app.RunFrames(1, 0.02);
    EXPECT_EQ(nullptr, Engine::GameObject::Find("Initializer"));
}

INSTANTIATE_TEST_SUITE_P(Endings, StartUpFailure,
                         ::testing::Values(FailureCase{StepTask::Ending::RaiseError, "bad failed", "RaiseError"},
                                           FailureCase{StepTask::Ending::RaiseErrorAndEnd, "bad failed", "RaiseErrorAndEnd"},
                                           FailureCase{StepTask::Ending::Throw, "bad threw", "Throw"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, NullRoutineFinishesOneFrameLater) {
    data.m_order.push_back(std::make_shared<NullTask>());
    initializer->Start(data);
    // Done must not fire inside Start, even when the only task has nothing to do; it comes with
    // the next frame.
    EXPECT_EQ(0, doneCount);
    app.RunFrames(1, 0.02);
    EXPECT_EQ(1, doneCount);
    EXPECT_EQ(nullptr, done);  // no task provided an environment
}

TEST_F(StartUp, DisposeDropsTheQueue) {
    Task("a", 3);
    initializer->Start(data);
    // The task still has frames to wait when the queue is disposed, so neither it nor Done may
    // follow in the five frames after.
    initializer->Dispose();
    app.RunFrames(5, 0.02);
    EXPECT_EQ(0, doneCount);
    EXPECT_EQ(nullptr, Engine::GameObject::Find("Initializer"));
}

TEST(InitializerCreatorTest, OnlyTheQueueExists) {
    Engine::Application app;
    try {
        InitializerCreator::Create(InitType::Graph);
        FAIL();
    } catch (const Base::NotImplementedException& e) {
        EXPECT_STREQ("Not implemented yet", e.what());
    }
    try {
        // The value 7 names no case that Create handles and gives a different exception from
        // Graph, which is known but not implemented. FAIL returns from the test, so reaching it
        // cannot be mistaken for the expected throw.
        InitializerCreator::Create(static_cast<InitType>(7));
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ("Unhandled type 7", e.what());
    }
}

}  // namespace
}  // namespace Mirel::Initialize
