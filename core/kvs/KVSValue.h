#pragma once
// The typed values a save dictionary holds. Each class carries the kind
// number it is written under; `Update` stores a value and says whether it
// changed, which is what the modification tracking is built on.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "core/kvs/Decimal.h"

namespace Corvane::Core::KVS {
class KVSFormatter;

// The date-time kind: 100-nanosecond ticks since 0001-01-01, stored in UTC.
using DateTime = Base::DateTime;
using DateTimeKind = Base::DateTimeKind;
}

namespace Corvane::Core::KVS::Data {

// Kind numbers of the save format.
enum class KVSKind : int32_t {
    Bool = 0, Byte = 1, Short = 2, UShort = 3, Int = 4, UInt = 5, Long = 6, ULong = 7,
    Float = 8, Double = 9, Decimal = 10, String = 11, DateTime = 12, Dictionary = 13, List = 14,
};

// Everything that can be stored under a key.
class IKVSValue {
public:
    virtual ~IKVSValue() = default;
    // The kind this class is written as; -1 for a class the format does not know.
    virtual int32_t KindNumber() const { return -1; }
};

class IKVSTrackModifications {
public:
    virtual ~IKVSTrackModifications() = default;
    virtual bool IsModified() const = 0;
    virtual void SetIsModified(bool value) = 0;
};

template <typename T>
class IUpdatableKVSValue {
public:
    virtual ~IUpdatableKVSValue() = default;
    virtual const T& Value() const = 0;
    // True when the stored value changed.
    virtual bool Update(const T& value) = 0;
};

namespace Detail {
template <typename T>
bool SameValue(const T& a, const T& b) { return a == b; }
// Numeric equality, and NaN over NaN is no change either.
inline bool SameValue(const float& a, const float& b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool SameValue(const double& a, const double& b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace Detail

template <typename T>
class AKVSValueType : public IKVSValue, public IUpdatableKVSValue<T> {
public:
    using ValueType = T;
    const T& Value() const override { return m_value; }
    bool Update(const T& value) override {
        if (Detail::SameValue(m_value, value)) return false;
        m_value = value;
        return true;
    }

protected:
    AKVSValueType() = default;

private:
    // The decoder stores values as read, bypassing the equality of Update
    // (so -0.0 and NaN payloads survive a load).
    friend class Corvane::Core::KVS::KVSFormatter;
    T m_value{};
};

#define VITREL_KVS_VALUE(Name, Type, KindValue)                                             \
    class Name final : public AKVSValueType<Type> {                                         \
    public:                                                                                 \
        static constexpr KVSKind Kind = KVSKind::KindValue;                                 \
        Name() = default;                                                                   \
        int32_t KindNumber() const override { return static_cast<int32_t>(Kind); }          \
    };

VITREL_KVS_VALUE(KVSValueBool, bool, Bool)
VITREL_KVS_VALUE(KVSValueByte, uint8_t, Byte)
VITREL_KVS_VALUE(KVSValueShort, int16_t, Short)
VITREL_KVS_VALUE(KVSValueUShort, uint16_t, UShort)
VITREL_KVS_VALUE(KVSValueInt, int32_t, Int)
VITREL_KVS_VALUE(KVSValueUInt, uint32_t, UInt)
VITREL_KVS_VALUE(KVSValueLong, int64_t, Long)
VITREL_KVS_VALUE(KVSValueULong, uint64_t, ULong)
VITREL_KVS_VALUE(KVSValueFloat, float, Float)
VITREL_KVS_VALUE(KVSValueDouble, double, Double)
VITREL_KVS_VALUE(KVSValueDecimal, Decimal, Decimal)
// A null string is an empty optional; null and "" are different values.
VITREL_KVS_VALUE(KVSValueString, std::optional<std::string>, String)

#undef VITREL_KVS_VALUE

class KVSValueDateTime final : public AKVSValueType<DateTime> {
public:
    static constexpr KVSKind Kind = KVSKind::DateTime;
    KVSValueDateTime() = default;
    int32_t KindNumber() const override { return static_cast<int32_t>(Kind); }
    // Only UTC values are stored; any other is refused with a console error.
    bool Update(const DateTime& value) override;
};

}  // namespace Corvane::Core::KVS::Data
