#pragma once
#include <memory>

#include "shell/startup/IInitTask.h"

namespace Mirel::Initialize {

class InitializerCreator {
public:
    // Queue gives a QueueInitializer; Graph is not implemented.
    static std::shared_ptr<IInitializer<IInitTask>> Create(InitType type);
};

}  // namespace Mirel::Initialize
