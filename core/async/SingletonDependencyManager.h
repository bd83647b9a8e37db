#pragma once
// A component that starts a set of services in dependency order: a subclass
// registers its entries in OnSetupInitialiser and Run starts them.
#include <memory>

#include "base/Task.h"
#include "core/async/SingletonDependencyInitialiser.h"
#include "engine/runtime/Component.h"

namespace Corvane::Core {

class SingletonDependencyManager : public Engine::Behaviour {
public:
    // Builds a fresh initialiser, has the subclass register its entries (a
    // duplicate throws here) and runs it. The run keeps its initialiser, so a
    // later Run or the component's destruction does not cut it short.
    Base::Task<bool> Run(SingletonDependencyInitialiser::ProgressChangedDelegate onProgressChanged = {});

protected:
    virtual void OnSetupInitialiser(SingletonDependencyInitialiser& initialiser) = 0;

private:
    std::shared_ptr<SingletonDependencyInitialiser> m_initialiser;
};

}  // namespace Corvane::Core
