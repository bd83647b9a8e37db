/*
 * Turns a loaded layer table into the live state of PhysicsLayers. Apply clears the old names and
 * matrix, names the layers, then switches off the ignored pairs, logging and skipping each bad
 * entry.
 */
#include "engine/physics/PhysicsLayerTable.h"

#include <array>

#include "base/Format.h"
#include "engine/content/Resources.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Debug.h"

namespace Engine {

bool PhysicsLayerTable::Apply() const {
    const std::string where = resourcePath().empty() ? std::string("PhysicsLayerTable") : "Content '" + resourcePath() + "'";
    bool clean = true;
    auto problem = [&](const std::string& message) {
        Debug::LogError(where + ": " + message);
        clean = false;
    };

    // Clearing first also removes the built-in names, so the duplicate check below only sees names
    // set by this table.
    PhysicsLayers::Clear();
    std::array<bool, PhysicsLayers::kLayerCount> named{};
    for (const PhysicsLayerEntry& e : layers) {
        if (e.index < 0 || e.index >= PhysicsLayers::kLayerCount) {
            problem(Base::Format("layer index {0} is out of range [0...31]", e.index));
        } else if (e.name.empty()) {
            problem(Base::Format("layer {0} has no name", e.index));
        } else if (named[static_cast<size_t>(e.index)]) {
            // The first entry for an index wins. After {8, "A"}, an entry {8, "B"} is dropped
            // here, and {9, "A"} is dropped by the next check.
            problem(Base::Format("layer {0} is named twice; '{1}' is ignored", e.index, e.name));
        } else if (PhysicsLayers::NameToLayer(e.name) >= 0) {
            problem(Base::Format("the name '{0}' is already layer {1}", e.name, PhysicsLayers::NameToLayer(e.name)));
        } else {
            PhysicsLayers::SetLayerName(e.index, e.name);
            named[static_cast<size_t>(e.index)] = true;
        }
    }
    // Pairs come after all the layers because they are looked up by name; a pair naming a skipped
    // layer is reported too.
    for (const PhysicsLayerPair& p : ignoredPairs) {
        int a = PhysicsLayers::NameToLayer(p.a);
        int b = PhysicsLayers::NameToLayer(p.b);
        if (a < 0 || b < 0) {
            problem(Base::Format("ignored pair ('{0}', '{1}') names no layer '{2}'", p.a, p.b, a < 0 ? p.a : p.b));
            continue;
        }
        PhysicsLayers::SetCollision(a, b, false);
    }
    return clean;
}

bool PhysicsLayerTable::LoadIntoPhysicsLayers(std::string_view path) {
    auto table = Resources::Load<PhysicsLayerTable>(path);
    if (!table) {
        Debug::LogError(Base::Format("Physics layers: '{0}' could not be loaded; the layers are unchanged", path));
        return false;
    }
    // False from here can mean a partly applied table, unlike the failure above.
    return table->Apply();
}

}  // namespace Engine
