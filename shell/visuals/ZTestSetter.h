#pragma once
// Overrides a material's depth test while enabled and puts the previous
// value back when disabled.
#include <cstdint>
#include <memory>

#include "engine/render/Material.h"
#include "engine/runtime/Component.h"

namespace Vitrel {

class ZTestSetter : public Engine::Cloneable<ZTestSetter> {
public:
    enum class ZTestValues : int32_t {
        Disabled = 0,
        Never = 1,
        Less = 2,
        Equal = 3,
        LessEqual = 4,
        Greater = 5,
        NotEqual = 6,
        GreaterEqual = 7,
        Always = 8
    };

    std::shared_ptr<Engine::Material> m_material;
    ZTestValues m_value = ZTestValues::Disabled;
    float m_savedValue = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vitrel
