#pragma once
// The game's own placeholder shaders for walls and effects, registered
// beside the engine's built-in ones so materials can name them:
//   "Vitrel/Gameplay/Wall"          "_Colour", "_RimLightColour", "_Fade";
//                                   keyword "LOW_QUALITY" (a hard rim)
//   "Vitrel/Gameplay/WallSparks"    "Math_color_abs_1_input" (tint),
//                                   "Particle_1_Scroll" (u scroll)
//   "Vitrel/Gameplay/EffectScroll"  "_TintColor", "TexturedOffset_1_offset_u",
//                                   "TexturedOffset_1_alpha", "m_animation_time"
//   "Vitrel/Gameplay/AmbientDust"   "m_Texture_lookup_2d_1_tex" and its offset,
//                                   "_TintColor"
//   "Vitrel/Gameplay/GustVortex"    "_MainTex", "_TintColor",
//                                   "GustVortex_1_alpha" (fade, all four channels)
#include <vector>

#include "engine/render/Shader.h"

namespace Vitrel::Gameplay {

class GameShaders {
public:
    static constexpr const char* kWall = "Vitrel/Gameplay/Wall";
    static constexpr const char* kWallSparks = "Vitrel/Gameplay/WallSparks";
    static constexpr const char* kEffectScroll = "Vitrel/Gameplay/EffectScroll";
    static constexpr const char* kAmbientDust = "Vitrel/Gameplay/AmbientDust";
    static constexpr const char* kGustVortex = "Vitrel/Gameplay/GustVortex";

    static std::vector<Engine::ShaderDefinition> Definitions();
    // Registers every definition (again, replacing earlier ones).
    static void Register();
};

}  // namespace Vitrel::Gameplay
