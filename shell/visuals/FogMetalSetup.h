#pragma once
// Writes the hue-rotation matrix of the metal fog: the material's hue (in
// degrees) turned into a rotation about the grey axis.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Matrix4x4.h"
#include "engine/runtime/Quaternion.h"

namespace Vitrel {

class FogMetalSetup : public Engine::Cloneable<FogMetalSetup> {
public:
    std::string _huePropertyName = "HueShiftingEnvironment_1_Hue";
    std::string _hueMatrixPropertyName = "HueShiftMatrix2";
    std::shared_ptr<Engine::Material> _material;

    void Start() override { CalculateHueMatrix(); }

    void CalculateHueMatrix();
    static Engine::Matrix4x4 CalculateHueShiftMatrix(float hue);
    // Only the upper 3 by 3 block is filled; the fourth row and column,
    // corner included, stay 0.
    static Engine::Matrix4x4 GenerateMatrixFromQuat(Engine::Quaternion q);
};

}  // namespace Vitrel
