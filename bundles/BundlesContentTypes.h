#pragma once
// Registers the asset-bundle library's authored types (the manager asset and
// its bundle list). Safe to call more than once.
namespace Corvane::AssetBundleManager {

void RegisterContentTypes();

}  // namespace Corvane::AssetBundleManager
