/*
 * Four-float value type with component-wise arithmetic that converts implicitly to and from
 * Vector3, so either one can be passed where the other is expected.
 */
#pragma once
// A 4D vector of floats (shader parameters, homogeneous points).
#include "engine/runtime/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    // Drops w, and the way back sets it to 0: (1, 2, 3, 4) returns from a Vector3 as (1, 2, 3, 0).
    constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    // Compares the squared distance, so vectors closer than about 0.00001 count as equal; a NaN
    // component makes the result false.
    bool operator==(Vector4 o) const { return Dot(*this - o, *this - o) < 1e-10f; }
};

}  // namespace Engine
