#pragma once
// A component of the first scene; Enter removes its scene object. Nothing
// calls it today.
#include "engine/runtime/Component.h"

namespace Vitrel {

class Entry : public Engine::Cloneable<Entry> {
public:
    void Enter();
};

}  // namespace Vitrel
