#pragma once
// The one-byte number of a screen. The screen framework knows nothing of
// which screens exist; the game's vocabulary (VitrelUIId) converts to and
// from it byte for byte.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace Mirel::UI::Data {

class UIId {
public:
    constexpr UIId() = default;
    constexpr explicit UIId(uint8_t id) : _id(id) {}

    constexpr operator uint8_t() const { return _id; }

    friend constexpr bool operator==(UIId a, UIId b) { return a._id == b._id; }
    friend constexpr bool operator!=(UIId a, UIId b) { return a._id != b._id; }

    // Equal only to another screen id of the same byte; a bare number of the
    // same value is a different thing.
    template <typename T>
    constexpr bool Equals(const T& other) const {
        if constexpr (std::is_same_v<T, UIId>) {
            return other._id == _id;
        } else {
            return false;
        }
    }

    // The byte plus a fixed offset, wrapping at 32 bits (the value saved
    // lookups have always been keyed by).
    constexpr int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(_id) + static_cast<uint32_t>(HashOffset));
    }

    static constexpr int32_t HashOffset = -1939223833;

private:
    uint8_t _id = 0;
};

}  // namespace Mirel::UI::Data

template <>
struct std::hash<Mirel::UI::Data::UIId> {
    size_t operator()(Mirel::UI::Data::UIId id) const noexcept { return static_cast<size_t>(id.GetHashCode()); }
};
