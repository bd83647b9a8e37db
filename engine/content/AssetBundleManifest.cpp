/*
 * Answers questions about a list of bundles by scanning it by name, and follows dependencies from
 * bundle to bundle. An unlisted name yields an empty result rather than an error.
 */
#include "engine/content/AssetBundleManifest.h"

#include <algorithm>
#include <deque>

#include "engine/content/ContentType.h"

namespace Engine {

const AssetBundleManifest::Bundle* AssetBundleManifest::Find(std::string_view name) const {
    // The first match wins if a name is listed twice.
    for (const auto& b : m_bundles)
        if (b.name == name) return &b;
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& b : m_bundles) names.push_back(b.name);
    return names;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const Bundle* b = Find(name);
    return b ? Hash128::Parse(b->hash) : Hash128();
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
    const Bundle* b = Find(name);
    return b ? b->dependencies : std::vector<std::string>{};
}

// Walks breadth first through a queue. With A needing B and C, both needing D, and D needing A,
// the result for A is B, C, D: the second D and the A are skipped when they leave the queue, which
// also ends the cycle. A dependency that the manifest does not list is still returned.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> all;
    std::deque<std::string> queue;
    for (auto& d : GetDirectDependencies(name)) queue.push_back(std::move(d));
    while (!queue.empty()) {
        std::string next = std::move(queue.front());
        queue.pop_front();
        if (next == name || std::find(all.begin(), all.end(), next) != all.end()) continue;
        for (auto& d : GetDirectDependencies(next)) queue.push_back(std::move(d));
        all.push_back(std::move(next));
    }
    return all;
}

void AssetBundleManifest::Register() {
    // These strings are the keys in the manifest's JSON, so renaming one breaks manifests already
    // packed.
    ContentType<Bundle>("AssetBundleManifestEntry")
        .Field("name", &Bundle::name)
        .Field("hash", &Bundle::hash)
        .Field("dependencies", &Bundle::dependencies);
    ContentType<AssetBundleManifest>("AssetBundleManifest").Field("bundles", &AssetBundleManifest::m_bundles);
}

}  // namespace Engine
