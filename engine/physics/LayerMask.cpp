/*
 * Builds a layer mask from names, with the lookups themselves left to PhysicsLayers.
 */
#include "engine/physics/LayerMask.h"

#include "base/Format.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Debug.h"

namespace Engine {

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = PhysicsLayers::NameToLayer(name);
        if (layer < 0) {
            Debug::LogWarning(Base::Format("LayerMask: no layer is named \"{0}\"", std::string(name)));
            // Skipping also keeps a negative number out of the shift below, where it would be
            // undefined.
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9, and a repeated name changes nothing.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) { return PhysicsLayers::NameToLayer(layerName); }

std::string LayerMask::LayerToName(int layer) { return PhysicsLayers::LayerToName(layer); }

}  // namespace Engine
