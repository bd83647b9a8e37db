#pragma once
// The named layers and which pairs of them collide, as a content asset. The
// game's table is "Physics/PhysicsLayers":
//   {"$type": "PhysicsLayerTable",
//    "layers": [{"index": 0, "name": "Default"}, {"index": 8, "name": "GameplayCore"}],
//    "ignoredPairs": [{"a": "GameplayBg", "b": "GameplayBricks"}]}
// Layers not listed are unnamed; every pair not listed collides (a layer may
// be paired with itself). Applying the table replaces PhysicsLayers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {

struct PhysicsLayerEntry {
    int index = -1;
    std::string name;
};

struct PhysicsLayerPair {
    std::string a;
    std::string b;
};

class PhysicsLayerTable : public DataAsset {
public:
    static constexpr const char* kResourcePath = "Physics/PhysicsLayers";

    std::vector<PhysicsLayerEntry> layers;
    std::vector<PhysicsLayerPair> ignoredPairs;

    // Replaces PhysicsLayers with this table. A bad entry (index out of
    // range, empty or repeated name, a pair naming no layer) is logged and
    // skipped; returns false when any was.
    bool Apply() const;

    // Loads the table at `path` and applies it; when it cannot be loaded the
    // layers stay as they were and false is returned.
    static bool LoadIntoPhysicsLayers(std::string_view path = kResourcePath);
};

}  // namespace Engine
