#pragma once
// Hands the authored log settings of the configuration registry to the
// logging hub when it is created, so they take over the code-made
// placeholder categories. It keeps no record of having run.
#include "engine/runtime/Component.h"

namespace Corvane::Core {

class AutoConsoleLogInitializer : public Engine::Cloneable<AutoConsoleLogInitializer> {
public:
    void Awake() override;
};

}  // namespace Corvane::Core
