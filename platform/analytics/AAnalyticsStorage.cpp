#include "platform/analytics/AAnalyticsStorage.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "base/Format.h"

namespace Corvane::Analytics {

namespace {

// A cached value as a number of kind N: numbers convert (a fraction to an
// integer rounds half to even), text parses, anything else gives `fallback`.
template <typename N>
N AsNumber(const AAnalyticsStorage::CachedValue& value, N fallback) {
    return std::visit(
        [fallback](const auto& v) -> N {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return fallback;
            } else if constexpr (std::is_same_v<V, std::string>) {
                char* end = nullptr;
                const double parsed = std::strtod(v.c_str(), &end);
                if (v.empty() || *end != '\0' || !std::isfinite(parsed)) return fallback;
                return AsNumber<N>(AAnalyticsStorage::CachedValue(parsed), fallback);
            } else if constexpr (std::is_integral_v<N> && std::is_floating_point_v<V>) {
                const double rounded = std::nearbyint(static_cast<double>(v));
                if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) return fallback;
                return static_cast<N>(rounded);
            } else {
                return static_cast<N>(v);
            }
        },
        value);
}

}  // namespace

std::map<std::string, AAnalyticsStorage::CachedValue>& AAnalyticsStorage::Cache() {
    static std::map<std::string, CachedValue> cache;
    return cache;
}

AAnalyticsStorage::CachedValue AAnalyticsStorage::GetValue(const std::string& key, const CachedValue& defaultValue) {
    auto& cache = Cache();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    CachedValue loaded = LoadValue(key, defaultValue);
    cache[key] = loaded;
    return loaded;
}

int32_t AAnalyticsStorage::GetInt(const std::string& key, int32_t defaultValue) {
    return AsNumber<int32_t>(GetValue(key, defaultValue), defaultValue);
}

float AAnalyticsStorage::GetFloat(const std::string& key, float defaultValue) {
    return AsNumber<float>(GetValue(key, defaultValue), defaultValue);
}

double AAnalyticsStorage::GetDouble(const std::string& key, double defaultValue) {
    return AsNumber<double>(GetValue(key, defaultValue), defaultValue);
}

std::optional<std::string> AAnalyticsStorage::GetString(const std::string& key, const std::optional<std::string>& defaultValue) {
    const CachedValue value = GetValue(key, defaultValue ? CachedValue(*defaultValue) : CachedValue(std::monostate{}));
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return Base::Format("{0}", v);
            }
        },
        value);
}

void AAnalyticsStorage::SetInt(const std::string& key, int32_t value) { Cache()[key] = value; }
void AAnalyticsStorage::SetFloat(const std::string& key, float value) { Cache()[key] = value; }
void AAnalyticsStorage::SetDouble(const std::string& key, double value) { Cache()[key] = value; }
void AAnalyticsStorage::SetString(const std::string& key, const std::string& value) { Cache()[key] = value; }

int32_t AAnalyticsStorage::IncrementInt(const std::string& key, int32_t value) {
    const int32_t next = GetInt(key, 0) + value;
    SetInt(key, next);
    return next;
}

float AAnalyticsStorage::IncrementFloat(const std::string& key, float value) {
    const float next = GetFloat(key, 0.0f) + value;
    SetFloat(key, next);
    return next;
}

double AAnalyticsStorage::IncrementDouble(const std::string& key, double value) {
    const double next = GetDouble(key, 0.0) + value;
    SetDouble(key, next);
    return next;
}

}  // namespace Corvane::Analytics
