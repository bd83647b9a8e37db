/*
 * Reads a hue from the material, builds a quaternion from it, expands that into a matrix and
 * stores the matrix on the same material.
 */
#include "shell/visuals/FogMetalSetup.h"

#include <cmath>

namespace Vitrel {

void FogMetalSetup::CalculateHueMatrix() {
    if (!_material) return;
    const float hue = _material->GetFloat(_huePropertyName);
    _material->SetMatrix(_hueMatrixPropertyName, CalculateHueShiftMatrix(hue));
}

Engine::Matrix4x4 FogMetalSetup::CalculateHueShiftMatrix(float hue) {
    // Degrees become radians, then are halved for the quaternion. A hue of 120 gives all four
    // components 0.5, and the matrix then turns (r, g, b) into (b, r, g).
    const float h = hue * 0.017453292f * 0.5f;
    const float s = std::sin(h);
    const float axis = s * 0.57735026f;  // 1 / sqrt(3): the grey axis
    return GenerateMatrixFromQuat(Engine::Quaternion(axis, axis, axis, std::cos(h)));
}

Engine::Matrix4x4 FogMetalSetup::GenerateMatrixFromQuat(Engine::Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Engine::Matrix4x4 m = Engine::Matrix4x4::zero();
    // The diagonal relies on x, y and z having equal squares, as they do for the grey axis.
    m(0, 0) = 1 - 4 * y * y;
    m(0, 1) = 2 * (x * y - w * z);
    m(0, 2) = 2 * (x * z + w * y);
    m(1, 0) = 2 * (x * y + w * z);
    m(1, 1) = 1 - 4 * z * z;
    m(1, 2) = 2 * (y * z - w * x);
    m(2, 0) = 2 * (x * z - w * y);
    m(2, 1) = 2 * (y * z + w * x);
    m(2, 2) = 1 - 4 * x * x;
    return m;
}

}  // namespace Vitrel
