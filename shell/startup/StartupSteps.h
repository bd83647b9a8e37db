#pragma once
// Small helpers shared by the start-up tasks: authored assets that must
// exist, and awaited steps driven from a task's routine.
#include <memory>
#include <string>

#include "base/Routine.h"
#include "base/Task.h"

namespace Engine {
class GameObject;
}

namespace Vitrel::StartupSteps {

// Throws, naming the asset, when a load answered nothing; the task's
// routine turns that into its Error, so start-up reports the missing asset.
void ThrowMissingAsset(const std::string& path);

template <typename T>
std::shared_ptr<T> Require(std::shared_ptr<T> loaded, const std::string& path) {
    if (!loaded) ThrowMissingAsset(path);
    return loaded;
}

// A copy of the template at `path` as a root of the active scene.
Engine::GameObject* InstantiateTemplate(const std::string& path);

// Waits frame by frame until `task` has ended; a failed task's exception is
// rethrown into the routine that waits.
template <typename T>
Base::Routine Await(Base::Task<T> task) {
    auto ended = [task] { return task.IsCompleted(); };
    co_yield Base::WaitUntil{ended};
    if (task.IsFaulted()) std::rethrow_exception(task.Exception());
}

}  // namespace Vitrel::StartupSteps

namespace Mirel::Initialize::Tasks {
class IInitTask;
}

namespace Vitrel::StartupSteps {

// A task's text form: its class's full name with dots ("Vitrel.InitUITask").
std::string TypeName(const Mirel::Initialize::Tasks::IInitTask& task);

}  // namespace Vitrel::StartupSteps
