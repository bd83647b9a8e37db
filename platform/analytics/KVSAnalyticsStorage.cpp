/*
 * Connects the typed analytics cache to the shared default save. The type held in a variant picks
 * the save call in both directions: LoadValue goes by the type of the default, Flush by the type
 * of the cached value.
 */
#include "platform/analytics/KVSAnalyticsStorage.h"

#include <type_traits>

#include "core/kvs/DefaultSave.h"

namespace Corvane::Analytics {

namespace {
// Reads and writes must name the same chunk, or a flushed value would not be found again.
constexpr uint16_t Chunk = 0;
}

AAnalyticsStorage::CachedValue KVSAnalyticsStorage::LoadValue(const std::string& key, const CachedValue& defaultValue) {
    auto& save = Core::KVS::DefaultSave::Instance();
    return std::visit(
        [&](const auto& d) -> CachedValue {
            using D = std::decay_t<decltype(d)>;
            // The default's type chooses the getter, so an int32_t default of 0 leads to GetInt
            // and one of 0.0f to GetFloat.
            if constexpr (std::is_same_v<D, int32_t>) {
                return save.GetInt(key, d, Chunk);
            } else if constexpr (std::is_same_v<D, float>) {
                return save.GetFloat(key, d, Chunk);
            } else if constexpr (std::is_same_v<D, double>) {
                return save.GetDouble(key, d, Chunk);
            } else if constexpr (std::is_same_v<D, std::string>) {
                return save.GetString(key, d, Chunk).value_or("");
            } else {
                // A null default reads as the empty string.
                return save.GetString(key, std::string(), Chunk).value_or("");
            }
        },
        defaultValue);
}

void KVSAnalyticsStorage::Flush() {
    auto& save = Core::KVS::DefaultSave::Instance();
    for (const auto& entry : Cache()) {
        // Named references: a lambda cannot capture a structured binding.
        const auto& key = entry.first;
        const auto& value = entry.second;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // There is no branch for null, so a null entry writes nothing and whatever the
                // save holds for that key stays.
                if constexpr (std::is_same_v<V, int32_t>) save.SetInt(key, v, Chunk);
                if constexpr (std::is_same_v<V, float>) save.SetFloat(key, v, Chunk);
                if constexpr (std::is_same_v<V, double>) save.SetDouble(key, v, Chunk);
                if constexpr (std::is_same_v<V, std::string>) save.SetString(key, v, Chunk);
            },
            value);
    }
    save.Save();
}

}  // namespace Corvane::Analytics
