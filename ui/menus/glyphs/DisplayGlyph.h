#pragma once
// A binding glyph beside its text: refreshed whenever it is enabled and
// whenever the player's image-set group changes (a new device), sized to a
// fixed height, and placed by a layout group that runs once per change.
#include <memory>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/text/InlineImageSetGroup.h"
#include "ui/menus/glyphs/BindingSpriteComponent.h"
#include "ui/menus/widgets/MirrorLayoutGroupForRTL.h"

namespace Vitrel::UI {

class DisplayGlyph : public Engine::Cloneable<DisplayGlyph, BindingSpriteComponent>, public ILayoutRebuilder {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Activate();
    void SetNativeResolutionBasedOnHeight();
    void RebuildLayout() override;

    bool RebuildingLayout() const { return m_rebuildingLayout; }

    std::shared_ptr<Engine::InputActionAsset> m_inputActions;
    std::shared_ptr<Corvane::UI::InlineImageSetGroup> m_inlineImageSetGroup;
    Engine::Ref<Engine::RectTransform> m_imageRectTransform;
    Engine::Ref<Engine::HorizontalLayoutGroup> m_horizontalLayoutGroup;
    float m_originalHeight = 5.74f;

private:
    Base::Delegate<void()> Handler() { return {this, &DisplayGlyph::Activate}; }

    bool m_rebuildingLayout = false;
};

}  // namespace Vitrel::UI
