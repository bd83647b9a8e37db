#pragma once
// A yes-or-no question a tutorial asks to start, to be skipped, or to end a
// waiting step. A shared authored asset; asking must not change the runner.
#include "engine/content/Asset.h"

namespace Corvane::Tutorial {

class ATutorialCondition : public Engine::DataAsset {
public:
    virtual bool IsConditionMet() = 0;

protected:
    ATutorialCondition() = default;
};

}  // namespace Corvane::Tutorial
