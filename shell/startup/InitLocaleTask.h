#pragma once
// A start-up task kept out of the order: it belongs to the dormant locale
// layer of the plug-in framework, which this build does not carry, so
// starting it does nothing but end a frame later.
#include "shell/startup/InitTask.h"

namespace Vitrel {

class InitLocaleTask : public Mirel::Initialize::InitTask {
public:
    int Weight() override { return 1; }
    float Progress() override { return 1.0f; }

protected:
    Base::Routine DoStart() override { return {}; }
};

}  // namespace Vitrel
