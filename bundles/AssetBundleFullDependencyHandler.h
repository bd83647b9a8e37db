#pragma once
// An authored marker asset of the bundle tools; it carries no data and does
// nothing at run time, but bundles may hold one.
#include "engine/content/Asset.h"

namespace Corvane::AssetBundleManager {

class AssetBundleFullDependencyHandler : public Engine::DataAsset {};

}  // namespace Corvane::AssetBundleManager
