/*
 * Registers entries directly in the caller's stack, then leaves the waiting to a coroutine.
 */
#include "core/async/SingletonDependencyManager.h"

#include <utility>

namespace Corvane::Core {
namespace {
// The by-value pointer is copied into the coroutine frame, keeping the initialiser alive across
// the await; a reference to the member could dangle.
Base::Task<bool> RunHeld(std::shared_ptr<SingletonDependencyInitialiser> initialiser,
                         SingletonDependencyInitialiser::ProgressChangedDelegate onProgressChanged) {
    co_return co_await initialiser->Run(std::move(onProgressChanged));
}
}  // namespace

Base::Task<bool> SingletonDependencyManager::Run(
    SingletonDependencyInitialiser::ProgressChangedDelegate onProgressChanged) {
    m_initialiser = std::make_shared<SingletonDependencyInitialiser>();
    OnSetupInitialiser(*m_initialiser);
    return RunHeld(m_initialiser, std::move(onProgressChanged));
}

}  // namespace Corvane::Core
