/*
 * Keeps a list of running machines and ticks them each frame until their TaskResult leaves
 * Undetermined. The list shares ownership, so a machine begun with systemRun lives until it ends
 * even if its creator lets go of it.
 */
#include "backend/services/tasks/ServerTaskMachineRunner.h"

#include <algorithm>

#include "backend/services/tasks/ServerTaskMachine.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Corvane::Zephron::Tasks {

namespace {

Engine::Ref<ServerTaskMachineRunner> s_instance;

bool IsDone(const std::shared_ptr<ServerTaskMachine>& machine) {
    return machine->TaskResult != ServerTaskMachine::Result::Undetermined;
}

}  // namespace

ServerTaskMachineRunner* ServerTaskMachineRunner::Instance() {
    if (ServerTaskMachineRunner* kept = s_instance.get()) return kept;
    ServerTaskMachineRunner* runner = Engine::FindObjectOfType<ServerTaskMachineRunner>();
    if (runner == nullptr) runner = Engine::GameObject::Create(ObjectName)->AddComponent<ServerTaskMachineRunner>();
    Engine::Object::DontDestroyOnLoad(runner->gameObject());
    s_instance = runner;
    return runner;
}

void ServerTaskMachineRunner::RunTaskMachine(std::shared_ptr<ServerTaskMachine> machine) {
    if (machine) m_machines.push_back(std::move(machine));
}

void ServerTaskMachineRunner::Update() {
    bool anyDone = false;
    // By index: machines started during the walk are updated this frame too.
    for (size_t i = 0; i < m_machines.size(); ++i) {
        // A copy, not a reference: an end callback may begin another machine, and the push_back
        // can reallocate the list.
        const std::shared_ptr<ServerTaskMachine> machine = m_machines[i];
        machine->Update();
        anyDone = anyDone || IsDone(machine);
    }
    // Removal waits until the walk is over, so the indices stay valid and no machine is skipped.
    if (anyDone) m_machines.erase(std::remove_if(m_machines.begin(), m_machines.end(), IsDone), m_machines.end());
}

}  // namespace Corvane::Zephron::Tasks
