/*
 * Connects the typed analytics cache to PlayerPrefs, using the type held in the variant to pick
 * the call: the default's type when loading, the cached value's when flushing. Doubles pass
 * through text in both directions, so RoundTrip and the parsing in LoadValue must agree on the
 * format.
 */
#include "platform/analytics/StoredSettingsAnalyticsStorage.h"

#include <cstdlib>
#include <type_traits>

#include "base/Format.h"
#include "engine/storage/PlayerPrefs.h"

namespace Corvane::Analytics {

namespace {
std::string RoundTrip(double value) { return Base::Format("{0:R}", value); }
}  // namespace

AAnalyticsStorage::CachedValue StoredSettingsAnalyticsStorage::LoadValue(const std::string& key,
                                                                          const CachedValue& defaultValue) {
    return std::visit(
        [&](const auto& d) -> CachedValue {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, int32_t>) {
                return Engine::PlayerPrefs::GetInt(key, d);
            } else if constexpr (std::is_same_v<D, float>) {
                return Engine::PlayerPrefs::GetFloat(key, d);
            } else if constexpr (std::is_same_v<D, double>) {
                // The default is passed as text too, so an absent key goes through the same
                // parsing and comes back as the default.
                const std::string text = Engine::PlayerPrefs::GetString(key, RoundTrip(d));
                char* end = nullptr;
                const double parsed = std::strtod(text.c_str(), &end);
                // The whole text must be a number: "2.5" gives 2.5, while "2.5x" or empty text
                // gives 0.0, not the default.
                return text.empty() || *end != '\0' ? 0.0 : parsed;
            } else if constexpr (std::is_same_v<D, std::string>) {
                return Engine::PlayerPrefs::GetString(key, d);
            } else {
                // Checked first so that an absent key stays null and can be told from a stored
                // empty string.
                if (!Engine::PlayerPrefs::HasKey(key)) return std::monostate{};
                return Engine::PlayerPrefs::GetString(key);
            }
        },
        defaultValue);
}

void StoredSettingsAnalyticsStorage::Flush() {
    for (const auto& entry : Cache()) {
        // Named references: a lambda cannot capture a structured binding.
        const auto& key = entry.first;
        const auto& value = entry.second;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Null has no branch, so such an entry leaves the stored setting untouched.
                if constexpr (std::is_same_v<V, int32_t>) Engine::PlayerPrefs::SetInt(key, v);
                if constexpr (std::is_same_v<V, float>) Engine::PlayerPrefs::SetFloat(key, v);
                if constexpr (std::is_same_v<V, double>) Engine::PlayerPrefs::SetString(key, RoundTrip(v));
                if constexpr (std::is_same_v<V, std::string>) Engine::PlayerPrefs::SetString(key, v);
            },
            value);
    }
}

}  // namespace Corvane::Analytics
