#pragma once
// A small typed key-value store for the analytics library (the session
// record, call-to-action totals, purchase totals), as a component on the
// analytics object. Values are read through one write-back cache shared by
// every store of the process: sets touch only the cache, and Flush writes
// the whole cache to the backing store. The cache is never cleared, so it
// outlives the analytics object, a profile switch and a change of store.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/runtime/Component.h"

namespace Corvane::Analytics {

class AAnalyticsStorage : public Engine::Behaviour {
public:
    // monostate is a string read as null.
    using CachedValue = std::variant<int32_t, float, double, std::string, std::monostate>;

    virtual int32_t GetInt(const std::string& key, int32_t defaultValue);
    virtual float GetFloat(const std::string& key, float defaultValue);
    virtual double GetDouble(const std::string& key, double defaultValue);
    // None when the value is null.
    virtual std::optional<std::string> GetString(const std::string& key, const std::optional<std::string>& defaultValue);
    virtual void SetInt(const std::string& key, int32_t value);
    virtual void SetFloat(const std::string& key, float value);
    virtual void SetDouble(const std::string& key, double value);
    virtual void SetString(const std::string& key, const std::string& value);
    // The current value (0 when absent) plus `value`; returns the new value.
    virtual int32_t IncrementInt(const std::string& key, int32_t value);
    virtual float IncrementFloat(const std::string& key, float value);
    virtual double IncrementDouble(const std::string& key, double value);
    virtual void Flush() = 0;

protected:
    // One key from the backing store, with the default when absent.
    virtual CachedValue LoadValue(const std::string& key, const CachedValue& defaultValue) = 0;
    // The cached value, else the loaded one (cached from then on, a default
    // for an absent key included).
    CachedValue GetValue(const std::string& key, const CachedValue& defaultValue);

    static std::map<std::string, CachedValue>& Cache();
};

}  // namespace Corvane::Analytics
