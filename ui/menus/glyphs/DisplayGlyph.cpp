/*
 * Keeps one button picture sized and laid out while its component is enabled. Enabling runs
 * Activate, which refreshes the picture, fits it to the remembered height and starts a layout
 * rebuild, in that order, since the layout has to place the new size. A change of the image-set
 * group runs the same path until the component is disabled.
 */
#include "ui/menus/glyphs/DisplayGlyph.h"

#include "engine/runtime/GameObject.h"
#include "ui/menus/glyphs/GlyphLayout.h"

namespace Vitrel::UI {

void DisplayGlyph::Awake() {
    Engine::UI::Image* image = m_glyphImage.get();
    if (!m_imageRectTransform && image)
        m_imageRectTransform = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(image->transform()));
    if (!m_horizontalLayoutGroup)
        m_horizontalLayoutGroup = Engine::Ref<Engine::HorizontalLayoutGroup>(GetComponent<Engine::HorizontalLayoutGroup>());
    // Read before the first fit overwrites the rectangle: an authored height of -6 is kept as 6,
    // and without an image the field keeps its own value.
    m_originalHeight = GlyphLayout::AuthoredHeight(image, m_originalHeight);
}

void DisplayGlyph::OnEnable() {
    // A flag left true by a routine that never reached its end would make every later
    // RebuildLayout return at once.
    m_rebuildingLayout = false;
    Activate();
    if (m_inlineImageSetGroup) m_inlineImageSetGroup->OnImageSetChanged().Add(Handler());
}

void DisplayGlyph::OnDisable() {
    if (m_inlineImageSetGroup) m_inlineImageSetGroup->OnImageSetChanged().Remove(Handler());
}

void DisplayGlyph::Activate() {
    Refresh(m_inputActions);
    SetNativeResolutionBasedOnHeight();
    RebuildLayout();
}

void DisplayGlyph::SetNativeResolutionBasedOnHeight() {
    Engine::UI::Image* image = m_glyphImage.get();
    if (!image || !image->sprite()) return;
    GlyphLayout::FitToHeight(*image, image->sprite().get(), m_originalHeight);
}

void DisplayGlyph::RebuildLayout() {
    if (m_rebuildingLayout) return;
    m_rebuildingLayout = true;
    Engine::Ref<Engine::RectTransform> root;
    if (Engine::RectTransform* rect = m_imageRectTransform.get())
        root = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(rect->parent()));
    // A routine that did not start cannot clear the flag, so it is cleared here.
    if (!StartCoroutine(GlyphLayout::RebuildOnce(m_horizontalLayoutGroup, root, m_rebuildingLayout)))
        m_rebuildingLayout = false;
}

}  // namespace Vitrel::UI
