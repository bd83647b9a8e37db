#pragma once
// The analytics store over the platform's stored settings. Doubles have no
// setting of their own: they are kept as round-trip text.
#include "platform/analytics/AAnalyticsStorage.h"

namespace Corvane::Analytics {

class StoredSettingsAnalyticsStorage : public Engine::Cloneable<StoredSettingsAnalyticsStorage, AAnalyticsStorage> {
public:
    // Writes every integer, float, double and string of the shared cache;
    // the settings store saves itself.
    void Flush() override;

protected:
    CachedValue LoadValue(const std::string& key, const CachedValue& defaultValue) override;
};

}  // namespace Corvane::Analytics
