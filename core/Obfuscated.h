#pragma once
// Values held in memory only in masked form: the stored word is the value's
// bits XOR a random mask drawn on every assignment, kept beside it. Reading
// converts back, so a masked value is used like its plain type:
//
//   ObfuscatedInt lives = 3;
//   int n = lives;        // 3
//   lives = n - 1;        // a new mask
//
// Copies keep the mask of the original.
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <typeindex>

#include "core/ObsfucatedHelper.h"

namespace Corvane::Core {

namespace ObfuscatedDetail {

inline int64_t LongMask() {
    int64_t r1 = ObsfucatedHelper::Next();
    int64_t r2 = ObsfucatedHelper::Next();
    return (r1 << 32) | r2;
}

// How a plain type becomes a word and back, and how its mask is drawn.
template <typename T>
struct Traits;

template <>
struct Traits<bool> {
    using Word = uint8_t;
    static Word Mask() { return static_cast<Word>(ObsfucatedHelper::Next()); }
    static Word ToWord(bool v) { return v ? 1 : 0; }
    static bool FromWord(Word w) { return w == 1; }
    static bool Equal(bool a, bool b) { return a == b; }
};

template <>
struct Traits<uint8_t> {
    using Word = uint8_t;
    static Word Mask() { return static_cast<Word>(ObsfucatedHelper::Next()); }
    static Word ToWord(uint8_t v) { return v; }
    static uint8_t FromWord(Word w) { return w; }
    static bool Equal(uint8_t a, uint8_t b) { return a == b; }
};

template <>
struct Traits<char16_t> {
    using Word = uint16_t;
    static Word Mask() { return static_cast<Word>(ObsfucatedHelper::Next()); }
    static Word ToWord(char16_t v) { return static_cast<Word>(v); }
    static char16_t FromWord(Word w) { return static_cast<char16_t>(w); }
    static bool Equal(char16_t a, char16_t b) { return a == b; }
};

template <>
struct Traits<int32_t> {
    using Word = int32_t;
    static Word Mask() { return ObsfucatedHelper::Next(); }
    static Word ToWord(int32_t v) { return v; }
    static int32_t FromWord(Word w) { return w; }
    static bool Equal(int32_t a, int32_t b) { return a == b; }
};

template <>
struct Traits<int64_t> {
    using Word = int64_t;
    static Word Mask() { return LongMask(); }
    static Word ToWord(int64_t v) { return v; }
    static int64_t FromWord(Word w) { return w; }
    static bool Equal(int64_t a, int64_t b) { return a == b; }
};

// Floats by bit pattern; equality treats NaN as equal to NaN and the two
// zeros as equal.
template <>
struct Traits<float> {
    using Word = int32_t;
    static Word Mask() { return ObsfucatedHelper::Next(); }
    static Word ToWord(float v) { return std::bit_cast<Word>(v); }
    static float FromWord(Word w) { return std::bit_cast<float>(w); }
    static bool Equal(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <>
struct Traits<double> {
    using Word = int64_t;
    static Word Mask() { return LongMask(); }
    static Word ToWord(double v) { return std::bit_cast<Word>(v); }
    static double FromWord(Word w) { return std::bit_cast<double>(w); }
    static bool Equal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <typename E>
concept Enum32 = std::is_enum_v<E> && sizeof(std::underlying_type_t<E>) == 4;

template <Enum32 E>
struct Traits<E> {
    using Word = int32_t;
    static Word Mask() { return ObsfucatedHelper::Next(); }
    static Word ToWord(E v) { return std::bit_cast<Word>(v); }
    static E FromWord(Word w) { return std::bit_cast<E>(w); }
    static bool Equal(E a, E b) { return ToWord(a) == ToWord(b); }
};

}  // namespace ObfuscatedDetail

template <typename T>
class Obfuscated {
    using Traits = ObfuscatedDetail::Traits<T>;
    using Word = typename Traits::Word;

public:
    // Reads as the plain type's default.
    Obfuscated() = default;
    Obfuscated(T value) : m_mask(Traits::Mask()) { m_value = static_cast<Word>(Traits::ToWord(value) ^ m_mask); }

    operator T() const { return TypedValue(); }
    T TypedValue() const { return Traits::FromWord(static_cast<Word>(m_value ^ m_mask)); }
    bool Equals(T value) const { return Traits::Equal(TypedValue(), value); }
    static std::type_index ContainedType() { return typeid(T); }

    // The 32 bits of an enumeration value as a signed integer, and back.
    static int32_t EnumAsInt32(T value)
        requires ObfuscatedDetail::Enum32<T>
    {
        return Traits::ToWord(value);
    }
    static T Int32AsEnum(int32_t value)
        requires ObfuscatedDetail::Enum32<T>
    {
        return Traits::FromWord(value);
    }

private:
    Word m_value = 0;
    Word m_mask = 0;
};

using ObfuscatedBool = Obfuscated<bool>;
using ObfuscatedByte = Obfuscated<uint8_t>;
using ObfuscatedChar = Obfuscated<char16_t>;
using ObfuscatedInt = Obfuscated<int32_t>;
using ObfuscatedLong = Obfuscated<int64_t>;
using ObfuscatedFloat = Obfuscated<float>;
using ObfuscatedDouble = Obfuscated<double>;
template <ObfuscatedDetail::Enum32 E>
using ObfuscatedEnum32 = Obfuscated<E>;

// What every masked value offers over its plain type T.
template <typename V, typename T>
concept IObfuscatedValue = requires(const V& v, T t) {
    { v.TypedValue() } -> std::same_as<T>;
    { v.Equals(t) } -> std::same_as<bool>;
};

}  // namespace Corvane::Core
