/*
 * Generates constexpr bitwise operators and two tests for an enum, so its values can be combined
 * without casts at the call site. The binary operators and ~ go through the underlying integer
 * type, and the compound assignments and HasFlag are built on them.
 */
#pragma once
// Bitwise operators for flags enums: VITREL_FLAGS(LogLevel) after the enum.
#include <type_traits>

// Use it at namespace scope, in the enum's own namespace, so that the free functions are found by
// argument-dependent lookup. HasFlag needs all bits of flag: with value 1 and flag 3 it gives 1 ==
// 3, false, while a zero flag gives true for any value. Operator~ flips the full underlying width,
// so its result can hold bits that no enumerator names; mask it with & before comparing.
#define VITREL_FLAGS(E)                                                                         \
    constexpr E operator|(E a, E b) {                                                           \
        using U = std::underlying_type_t<E>;                                                    \
        return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));                           \
    }                                                                                           \
    constexpr E operator&(E a, E b) {                                                           \
        using U = std::underlying_type_t<E>;                                                    \
        return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));                           \
    }                                                                                           \
    constexpr E operator^(E a, E b) {                                                           \
        using U = std::underlying_type_t<E>;                                                    \
        return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b));                           \
    }                                                                                           \
    constexpr E operator~(E a) {                                                                \
        using U = std::underlying_type_t<E>;                                                    \
        return static_cast<E>(~static_cast<U>(a));                                              \
    }                                                                                           \
    constexpr E& operator|=(E& a, E b) { return a = a | b; }                                    \
    constexpr E& operator&=(E& a, E b) { return a = a & b; }                                    \
    constexpr E& operator^=(E& a, E b) { return a = a ^ b; }                                    \
    constexpr bool HasFlag(E value, E flag) { return (value & flag) == flag; }                  \
    constexpr bool Any(E value) { return static_cast<std::underlying_type_t<E>>(value) != 0; }
