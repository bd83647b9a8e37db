#pragma once
// The named layers (0..31) and the matrix of which layers collide. The table
// is process-wide, like a project setting: a content loader fills it at
// start-up; until then it holds the game's layer names and every pair
// collides.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class PhysicsLayers {
public:
    static constexpr int kLayerCount = 32;

    // The layer's name, empty for an unnamed layer or an index out of range.
    static const std::string& LayerToName(int layer);
    // The index of a named layer, -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // Names a layer (empty clears it); refuses indices out of range.
    static bool SetLayerName(int layer, std::string name);

    static bool GetCollision(int layerA, int layerB);
    // Symmetric: (a, b) and (b, a) change together.
    static void SetCollision(int layerA, int layerB, bool collide);
    // Bit i set when `layer` collides with layer i.
    static uint32_t CollisionMask(int layer);

    // Unnames every layer and lets every pair collide.
    static void Clear();
    // The game's layer names and a full matrix.
    static void ResetToDefaults();

    // Bumped on every matrix change so the world knows to refilter contacts.
    static uint32_t matrixRevision();
};

}  // namespace Engine
