#pragma once
// The authored per-category log settings, one of the configuration assets.
#include <vector>

#include "core/ConsoleLogConfig.h"
#include "engine/content/Asset.h"

namespace Corvane::Core {

class LogConfigCollectionSO : public Engine::DataAsset {
public:
    const std::vector<ConsoleLogConfig>& AllConfigs() const { return m_allConfigs; }

    std::vector<ConsoleLogConfig> m_allConfigs;
};

}  // namespace Corvane::Core
