#pragma once
// Loads a scene held by a bundle once the bundle and its dependencies are
// in; a recorded failure of any of them is logged and the operation ends
// without loading.
#include <memory>
#include <string>

#include "bundles/AssetBundleLoadOperation.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

namespace Corvane::AssetBundleManager {

class AssetBundleLoadLevelOperationFull final : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperationFull(std::string assetBundleName, std::string levelName, Engine::LoadSceneMode mode);

    Base::Task<void> BeginAsync() override;
    // The scene load; none before it started or when the bundle failed.
    const std::shared_ptr<Engine::SceneOperation>& Request() const { return m_request; }

private:
    std::string m_assetBundleName;
    std::string m_levelName;
    Engine::LoadSceneMode m_mode;
    std::shared_ptr<Engine::SceneOperation> m_request;
};

}  // namespace Corvane::AssetBundleManager
