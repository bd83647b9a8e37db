/*
 * Moves a machine along its graph by polling. Begin starts the first step, and each Update reads
 * the current step's state and follows OnSuccess or OnFailure. A step that ends inside Start
 * therefore waits for the next Update before its link is followed. Links are raw pointers kept
 * valid by m_allTasks, so a linked step must also be added.
 */
#include "backend/services/tasks/ServerTaskMachine.h"

#include "backend/services/tasks/ServerTaskMachineRunner.h"
#include "base/Assert.h"

namespace Corvane::Zephron::Tasks {

void ServerTaskMachine::AddServerTask(TaskPtr task) {
    if (!VITREL_CHECK(task != nullptr)) return;
    if (m_firstTask == nullptr) m_firstTask = task.get();
    m_allTasks.push_back(std::move(task));
}

void ServerTaskMachine::AddServerTasks(const std::vector<TaskPtr>& tasks) {
    for (const TaskPtr& task : tasks) AddServerTask(task);
}

void ServerTaskMachine::AddLinearSuccessServerTasks(const std::vector<TaskPtr>& tasks) {
    AddServerTasks(tasks);
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < tasks.size(); ++i)
        if (tasks[i]) tasks[i]->OnSuccess = tasks[i + 1].get();
}

void ServerTaskMachine::LinkServerTask(ServerTask& source, ServerTask* success, ServerTask* failure) {
    source.OnSuccess = success;
    source.OnFailure = failure;
}

void ServerTaskMachine::Begin(EndCallback taskMachineResult, std::optional<MetaData> machineMetaData, bool systemRun) {
    if (!VITREL_CHECK(m_firstTask != nullptr)) return;
    m_endCallback = std::move(taskMachineResult);
    TaskResult = Result::Undetermined;
    MachineMetaData = machineMetaData ? std::move(*machineMetaData) : MetaData{};
    m_firstTask->Start(*this);
    m_currentTask = m_firstTask;
    if (systemRun) ServerTaskMachineRunner::Instance()->RunTaskMachine(shared_from_this());
}

void ServerTaskMachine::Update() {
    ServerTask* current = m_currentTask;
    if (current == nullptr) return;
    if (current->CurrentState() == ServerTask::State::Active) current->Update(*this);
    // Read after Update, so a step that ends there moves on in the same call, and kept because
    // Finish resets it to Inactive.
    const ServerTask::State state = current->CurrentState();
    if (state != ServerTask::State::Success && state != ServerTask::State::Failure) return;

    ServerTask* next = state == ServerTask::State::Failure ? current->OnFailure : current->OnSuccess;
    if (next != nullptr) {
        // Finish comes before the next Start because it writes the metadata that the next step
        // reads there.
        current->Finish(*this);
        m_currentTask = next;
        next->Start(*this);
        return;
    }
    TaskResult = state == ServerTask::State::Failure ? Result::Failure : Result::Success;
    current->Finish(*this);
    m_currentTask = nullptr;
    if (m_endCallback) m_endCallback(*this);
}

}  // namespace Corvane::Zephron::Tasks
