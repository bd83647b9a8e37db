// The task-graph walk with steps that end at once: one step per update,
// the result of the last step, and the runner dropping ended machines.
#include "backend/services/tasks/ServerTaskMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/services/tasks/ServerTaskMachineRunner.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

using namespace Corvane::Zephron::Tasks;

namespace {

// Ends in `outcome` within Start and notes its calls.
class InstantTask : public ServerTask {
public:
    InstantTask(std::string name, std::vector<std::string>& calls, State outcome = State::Success)
        : m_name(std::move(name)), m_calls(calls), m_outcome(outcome) {}
    void Start(ServerTaskMachine& runner) override {
        ServerTask::Start(runner);
        m_calls.push_back("start " + m_name);
        SetState(m_outcome);
    }
    void Finish(ServerTaskMachine& runner) override {
        ServerTask::Finish(runner);
        m_calls.push_back("finish " + m_name);
    }

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
    State m_outcome;
};

TEST(ServerTaskMachine, TwoInstantStepsEndAtTheSecondUpdate) {
    std::vector<std::string> calls;
    int ended = 0;
    auto machine = std::make_shared<ServerTaskMachine>();
    machine->AddLinearSuccessServerTasks(
        {std::make_shared<InstantTask>("a", calls), std::make_shared<InstantTask>("b", calls)});
    machine->Begin([&](ServerTaskMachine&) { ++ended; }, std::nullopt, false);
    EXPECT_EQ(machine->TaskResult, ServerTaskMachine::Result::Undetermined);
    machine->Update();
    EXPECT_EQ(ended, 0);
    machine->Update();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(machine->TaskResult, ServerTaskMachine::Result::Success);
    EXPECT_EQ(calls, (std::vector<std::string>{"start a", "finish a", "start b", "finish b"}));
    machine->Update();  // ended: nothing more
    EXPECT_EQ(ended, 1);
}

TEST(ServerTaskMachine, TheLastStepRunDecidesTheResult) {
    std::vector<std::string> calls;
    auto fails = std::make_shared<InstantTask>("fails", calls, ServerTask::State::Failure);
    auto recovers = std::make_shared<InstantTask>("recovers", calls);
    auto skipped = std::make_shared<InstantTask>("skipped", calls);
    auto machine = std::make_shared<ServerTaskMachine>();
    machine->AddServerTasks({fails, recovers, skipped});
    ServerTaskMachine::LinkServerTask(*fails, skipped.get(), recovers.get());
    machine->Begin({}, std::nullopt, false);
    for (int i = 0; i < 3; ++i) machine->Update();
    EXPECT_EQ(machine->TaskResult, ServerTaskMachine::Result::Success);
    EXPECT_EQ(calls, (std::vector<std::string>{"start fails", "finish fails", "start recovers", "finish recovers"}));

    // A single linear task has no links: its failure is the machine's.
    auto alone = std::make_shared<InstantTask>("alone", calls, ServerTask::State::Failure);
    auto single = std::make_shared<ServerTaskMachine>();
    single->AddLinearSuccessServerTasks({alone});
    EXPECT_EQ(alone->OnSuccess, nullptr);
    EXPECT_EQ(alone->OnFailure, nullptr);
    single->Begin({}, std::nullopt, false);
    single->Update();
    EXPECT_EQ(single->TaskResult, ServerTaskMachine::Result::Failure);
}

TEST(ServerTaskMachineRunner, RunsStartedMachinesAndDropsThemWhenTheyEnd) {
    Engine::Application app;
    std::vector<std::string> calls;
    int ended = 0;
    auto first = std::make_shared<ServerTaskMachine>();
    first->AddServerTask(std::make_shared<InstantTask>("first", calls));
    // Its callback starts a second machine, which the runner updates in the same frame.
    auto second = std::make_shared<ServerTaskMachine>();
    second->AddServerTask(std::make_shared<InstantTask>("second", calls));
    first->Begin(
        [&](ServerTaskMachine&) {
            ++ended;
            second->Begin([&](ServerTaskMachine&) { ++ended; }, std::nullopt, true);
        },
        std::nullopt, true);
    ServerTaskMachineRunner* runner = ServerTaskMachineRunner::Instance();
    EXPECT_EQ(runner->gameObject()->name(), ServerTaskMachineRunner::ObjectName);
    EXPECT_EQ(runner->RunningCount(), 1u);
    app.RunFrames(1, 0.02);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(runner->RunningCount(), 0u);
    EXPECT_EQ(ServerTaskMachineRunner::Instance(), runner);
}

}  // namespace
