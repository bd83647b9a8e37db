#pragma once
// The analytics store over the program-wide key-value save, chunk 0.
#include "platform/analytics/AAnalyticsStorage.h"

namespace Corvane::Analytics {

class KVSAnalyticsStorage : public Engine::Cloneable<KVSAnalyticsStorage, AAnalyticsStorage> {
public:
    // Writes every integer, float, double and string of the shared cache,
    // then saves the file once.
    void Flush() override;

protected:
    CachedValue LoadValue(const std::string& key, const CachedValue& defaultValue) override;
};

}  // namespace Corvane::Analytics
