#pragma once
// Each time it is enabled, asks the pool to take its object back after
// `_time` seconds of scaled time (generic scope).
#include "engine/runtime/Component.h"

namespace Vitrel {

class AutoDestroyAfterTime : public Engine::Cloneable<AutoDestroyAfterTime> {
public:
    float _time = 0;

    void OnEnable() override;
};

}  // namespace Vitrel
