#pragma once
// Walks a graph of ServerTasks one step per update while the steps share a
// metadata dictionary. The machine's result is the outcome of the last step
// run.
//
//   auto machine = std::make_shared<ServerTaskMachine>();
//   machine->AddLinearSuccessServerTasks({first, second});
//   machine->Begin([](ServerTaskMachine& m) { ... m.TaskResult ... }, {}, true);  // the runner ticks it
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Error.h"
#include "backend/ResponseStatus.h"
#include "backend/services/tasks/ServerTask.h"

namespace Corvane::Zephron::Tasks {

class ServerTaskMachine : public std::enable_shared_from_this<ServerTaskMachine> {
public:
    enum class Result : int32_t { Success = 0, Failure = 1, Undetermined = 2 };
    using MetaData = std::map<std::string, std::any>;
    using TaskPtr = std::shared_ptr<ServerTask>;
    using EndCallback = std::function<void(ServerTaskMachine&)>;

    // The first task added becomes the first task.
    void AddServerTask(TaskPtr task);
    void AddServerTasks(const std::vector<TaskPtr>& tasks);
    // Each task's success leads to the next; any failure ends the machine.
    void AddLinearSuccessServerTasks(const std::vector<TaskPtr>& tasks);
    static void LinkServerTask(ServerTask& source, ServerTask* success, ServerTask* failure);

    // Starts the first task (the machine must have one). With `systemRun`
    // the runner updates the machine every frame; otherwise its owner does.
    void Begin(EndCallback taskMachineResult, std::optional<MetaData> machineMetaData, bool systemRun);
    // One step of the walk: at most one task further per call.
    void Update();

    const std::vector<TaskPtr>& AllTasks() const { return m_allTasks; }
    ServerTask* CurrentTask() const { return m_currentTask; }

    Result TaskResult = Result::Undetermined;
    MetaData MachineMetaData;
    // The status of the last backend answer a step recorded.
    std::optional<RequestManager::ResponseStatus<Error>> RelevantResponseStatus;

    // A metadata value of type T, or none.
    template <typename T>
    std::optional<T> Get(const std::string& key) const {
        auto it = MachineMetaData.find(key);
        if (it == MachineMetaData.end()) return std::nullopt;
        if (const T* value = std::any_cast<T>(&it->second)) return *value;
        return std::nullopt;
    }

private:
    ServerTask* m_firstTask = nullptr;
    std::vector<TaskPtr> m_allTasks;
    ServerTask* m_currentTask = nullptr;
    EndCallback m_endCallback;
};

}  // namespace Corvane::Zephron::Tasks
