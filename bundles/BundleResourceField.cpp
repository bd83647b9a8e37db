/*
 * Mixes text byte by byte into one number for the fields' GetHashCode; unsigned arithmetic wraps,
 * so overflow is well defined.
 */
#include "bundles/BundleResourceField.h"

namespace Corvane::AssetBundleManager::ResourceFieldDetail {

uint32_t StringHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace Corvane::AssetBundleManager::ResourceFieldDetail
