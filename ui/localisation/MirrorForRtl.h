#pragma once
// Mirrors its object horizontally (negative x scale) while the language is
// written right to left; y and z scale stay as authored.
#include "engine/runtime/Component.h"

namespace Corvane::UI::Localisation {

class MirrorForRtl : public Engine::Cloneable<MirrorForRtl> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();
};

}  // namespace Corvane::UI::Localisation
