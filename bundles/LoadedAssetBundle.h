#pragma once
// A loaded bundle and how many requesters hold it. The bundle may be null:
// a bundle that could not be opened is still recorded, so waiting loads end.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetBundle.h"

namespace Corvane::AssetBundleManager {

class LoadedAssetBundle {
public:
    // The count starts at the number of requesters seen while it downloaded.
    LoadedAssetBundle(std::shared_ptr<Engine::AssetBundle> bundle, const std::string& name,
                      const std::vector<const void*>& scopes)
        : AssetBundle(std::move(bundle)), ReferencedCount(static_cast<int>(scopes.size())) {
        (void)name;
    }

    void _IncrementReference(const void* /*scope*/) { ++ReferencedCount; }
    // True when this was the last reference: the bundle and everything made
    // from it are unloaded.
    bool _DecrementReference(const void* /*scope*/) {
        if (--ReferencedCount != 0) return false;
        if (AssetBundle) AssetBundle->Unload(true);
        return true;
    }

    std::shared_ptr<Engine::AssetBundle> AssetBundle;
    int ReferencedCount = 0;
};

}  // namespace Corvane::AssetBundleManager
