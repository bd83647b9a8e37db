#pragma once
// The placeholder shaders of the entity templates, registered beside the
// engine's built-in ones so materials can name them:
//   "Vitrel/Gameplay/BrickDamage"  an overlay over a brick's body: "_MainTex"
//                                  (its alpha masks the brick's shape),
//                                  "_Color" (the crack colour) and
//                                  "Brick_1_Damage" (0 whole .. 1 broken:
//                                  the body darkens and cracks widen)
//   "Vitrel/Gameplay/Trail"        a ball's ribbon: "m_Textured_1_tex",
//                                  "_TintColor"; the vertex alpha is the
//                                  sample's remaining life, fading it out
#include <vector>

#include "engine/render/Shader.h"

namespace Vitrel::Gameplay {

class EntityShaders {
public:
    static constexpr const char* kBrickDamage = "Vitrel/Gameplay/BrickDamage";
    static constexpr const char* kTrail = "Vitrel/Gameplay/Trail";

    static std::vector<Engine::ShaderDefinition> Definitions();
    // Registers every definition (again, replacing earlier ones).
    static void Register();
};

}  // namespace Vitrel::Gameplay
