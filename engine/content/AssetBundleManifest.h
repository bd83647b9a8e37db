#pragma once
// The manifest of a set of bundles, a content asset packed into the
// platform's manifest bundle as "AssetBundleManifest":
//   {"$type": "AssetBundleManifest", "bundles": [
//     {"name": "logos.lumora", "hash": "<32 hex digits>", "dependencies": ["shared"]}]}
// Each bundle's hash is its version (the MD5 of its packed bytes); its
// dependencies are the bundles its entries refer into.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Hash128.h"

namespace Engine {

class AssetBundleManifest : public DataAsset {
public:
    struct Bundle {
        std::string name;
        std::string hash;  // 32 hexadecimal digits
        std::vector<std::string> dependencies;  // direct, as listed
    };

    // The bundle names, in manifest order.
    std::vector<std::string> GetAllAssetBundles() const;
    // The invalid hash for a name the manifest does not list.
    Hash128 GetAssetBundleHash(std::string_view name) const;
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    // Direct and indirect dependencies, nearest first, each once, never the
    // bundle itself (a cycle in the manifest ends there).
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

    const std::vector<Bundle>& bundles() const { return m_bundles; }
    void SetBundles(std::vector<Bundle> bundles) { m_bundles = std::move(bundles); }

    static void Register();

private:
    const Bundle* Find(std::string_view name) const;

    std::vector<Bundle> m_bundles;
};

}  // namespace Engine
