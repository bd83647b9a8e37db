#pragma once
// Small rectangle helpers of the masks. Rectangles are four-vectors
// (xMin, yMin, xMax, yMax); borders are (left, bottom, right, top).
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector4.h"

namespace Corvane::UI {

struct Mathr {
    using Vector2 = Engine::Vector2;
    using Vector4 = Engine::Vector4;

    static Vector4 ToVector(const Engine::Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }
    static Vector4 Div(Vector4 v, Vector2 s) { return {v.x / s.x, v.y / s.y, v.z / s.x, v.w / s.y}; }
    static Vector2 Div(Vector2 a, Vector2 s) { return {a.x / s.x, a.y / s.y}; }
    static Vector4 Mul(Vector4 v, Vector2 s) { return {v.x * s.x, v.y * s.y, v.z * s.x, v.w * s.y}; }
    static Vector2 Size(Vector4 r) { return {r.z - r.x, r.w - r.y}; }
    static Vector4 Move(Vector4 r, Vector2 o) { return {r.x + o.x, r.y + o.y, r.z + o.x, r.w + o.y}; }
    static Vector4 BorderOf(Vector4 outer, Vector4 inner) {
        return {inner.x - outer.x, inner.y - outer.y, outer.z - inner.z, outer.w - inner.w};
    }
    static Vector4 ApplyBorder(Vector4 r, Vector4 b) { return {r.x + b.x, r.y + b.y, r.z - b.z, r.w - b.w}; }
    static Vector2 Min(Vector4 r) { return {r.x, r.y}; }
    static Vector2 Max(Vector4 r) { return {r.z, r.w}; }
    // Maps c from the rect `from` into the rect `to`, per axis.
    static Vector2 Remap(Vector2 c, Vector4 from, Vector4 to) {
        return {to.x + (c.x - from.x) / (from.z - from.x) * (to.z - to.x),
                to.y + (c.y - from.y) / (from.w - from.y) * (to.w - to.y)};
    }
    static bool Inside(Vector2 p, Vector4 r) { return r.x <= p.x && p.x <= r.z && r.y <= p.y && p.y <= r.w; }
};

}  // namespace Corvane::UI
