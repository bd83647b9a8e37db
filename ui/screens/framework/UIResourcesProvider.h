#pragma once
// What content and item assets hold instead of the icon table itself
// ("UI/Data/UIResourcesProvider"), so the table can load on its own; the UI
// start-up task points it at the table once both are loaded.
#include <memory>

#include "engine/content/Asset.h"
#include "ui/screens/framework/IUIResources.h"

namespace Vitrel::Resources {

class UIResourcesProvider final : public Engine::DataAsset,
                                  public IUIResources,
                                  public ::Vitrel::IUIResourcesProvider {
public:
    void Initialize(std::shared_ptr<IUIResources> resources) { _uiResources = std::move(resources); }
    // Forwards to the table. Asked before the table is set it answers null
    // with an error: start-up does not finish before both are loaded.
    std::shared_ptr<Engine::Sprite> GetIcon(UI::Data::IconType icon) override;

    // The start-up's call; the table must be an icon table.
    void SetResources(std::shared_ptr<::Vitrel::IUIResources> resources) override;

    const std::shared_ptr<IUIResources>& Resources() const { return _uiResources; }

    static void RegisterContentType();

private:
    std::shared_ptr<IUIResources> _uiResources;
};

}  // namespace Vitrel::Resources
