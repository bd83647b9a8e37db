/*
 * Supplies the default state changes of a step and the path by which an exception from a detached
 * action becomes a logged Failure.
 */
#include "backend/services/tasks/ServerTask.h"

#include <stdexcept>

#include "backend/ZephronLogID.h"
#include "core/Log.h"

namespace Corvane::Zephron::Tasks {

void ServerTask::Start(ServerTaskMachine&) { m_currentState = State::Active; }

void ServerTask::Update(ServerTaskMachine&) {}

void ServerTask::Finish(ServerTaskMachine&) { m_currentState = State::Inactive; }

// Expects a non-null failure: the message can only be read by rethrowing, and rethrowing null is
// undefined.
void ServerTask::FailWith(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Core::Log::Error(LogID::ZEPHRON(), "A login step failed: {0}", e.what());
    } catch (...) {
        Core::Log::Error(LogID::ZEPHRON(), "A login step failed.");
    }
    m_currentState = State::Failure;
}

}  // namespace Corvane::Zephron::Tasks
