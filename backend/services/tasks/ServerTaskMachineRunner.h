#pragma once
// Updates every started machine once per frame and drops each in the frame
// it ends in (after its callback ran). One per application, kept across
// scene loads.
#include <memory>
#include <vector>

#include "engine/runtime/Component.h"

namespace Corvane::Zephron::Tasks {

class ServerTaskMachine;

class ServerTaskMachineRunner : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "Server Task Machine Runner";

    // The runner found in the loaded scenes, else a new one on its own object.
    static ServerTaskMachineRunner* Instance();

    void RunTaskMachine(std::shared_ptr<ServerTaskMachine> machine);
    size_t RunningCount() const { return m_machines.size(); }

    void Update() override;

private:
    std::vector<std::shared_ptr<ServerTaskMachine>> m_machines;
};

}  // namespace Corvane::Zephron::Tasks
