/*
 * Holds one process-wide table of 32 layer names and 32 collision masks, where bit b of mask a
 * says whether layers a and b collide. Both halves of the matrix are written together, and a
 * revision counter rises with each matrix write so that users can notice it. The table is built
 * with its defaults on first use.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {

struct LayerTable {
    std::array<std::string, PhysicsLayers::kLayerCount> names;
    std::array<uint32_t, PhysicsLayers::kLayerCount> masks;
    uint32_t revision = 0;

    LayerTable() { Defaults(); }

    void Defaults() {
        // Layers without a default name must lose any name they were given earlier.
        for (auto& n : names) n.clear();
        masks.fill(~0u);
        names[0] = "Default";
        names[8] = "GameplayCore";
        names[9] = "GameplayBricks";
        names[10] = "GameplayBats";
        names[11] = "GameplayBosses";
        names[12] = "GameplayBosses(Fragments collidable)";
        names[13] = "GameplayBg";
        names[14] = "GameplayPits";
        names[15] = "GameplayStormParts";
        names[16] = "GameplayFragments";
        ++revision;
    }
};

LayerTable& Table() {
    static LayerTable s_table;
    return s_table;
}

bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kLayerCount; }

}  // namespace

const std::string& PhysicsLayers::LayerToName(int layer) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string s_none;
    return InRange(layer) ? Table().names[static_cast<size_t>(layer)] : s_none;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

bool PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) {
        Debug::LogError(Base::Format("Layer index {0} is out of range [0...31]", layer));
        return false;
    }
    // Duplicate names are not refused here; NameToLayer then finds the lowest index. The revision
    // stays, as names do not affect the matrix.
    Table().names[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

bool PhysicsLayers::GetCollision(int layerA, int layerB) {
    if (!InRange(layerA) || !InRange(layerB)) return false;
    return (Table().masks[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

void PhysicsLayers::SetCollision(int layerA, int layerB, bool collide) {
    if (!InRange(layerA) || !InRange(layerB)) {
        Debug::LogError(Base::Format("Layer collision ({0}, {1}): layers must be in the range [0...31]", layerA, layerB));
        return;
    }
    LayerTable& t = Table();
    // Ignoring (9, 13) clears bit 13 in mask 9 and bit 9 in mask 13. For a layer paired with
    // itself both calls write the same bit.
    auto set = [&](int a, int b) {
        uint32_t bit = 1u << b;
        uint32_t& m = t.masks[static_cast<size_t>(a)];
        m = collide ? (m | bit) : (m & ~bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    ++t.revision;
}

uint32_t PhysicsLayers::CollisionMask(int layer) {
    // A mask of 0 means that an index out of range collides with nothing.
    return InRange(layer) ? Table().masks[static_cast<size_t>(layer)] : 0u;
}

void PhysicsLayers::Clear() {
    LayerTable& t = Table();
    for (auto& n : t.names) n.clear();
    t.masks.fill(~0u);
    ++t.revision;
}

void PhysicsLayers::ResetToDefaults() { Table().Defaults(); }

uint32_t PhysicsLayers::matrixRevision() { return Table().revision; }

}  // namespace Engine
