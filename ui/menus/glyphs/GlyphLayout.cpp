/*
 * Shared sizing and one-time layout for the components that show button pictures.
 */
#include "ui/menus/glyphs/GlyphLayout.h"

#include <cmath>

#include "engine/ui/LayoutRebuilder.h"

namespace Vitrel::UI::GlyphLayout {

void FitToHeight(Engine::UI::Image& image, const Engine::Sprite* sprite, float height) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(image.transform())) {
        // With both anchors at one point, the size delta below is the size itself, not an addition
        // to the parent's stretch.
        rect->SetAnchorMax(rect->anchorMin());
        // A 128 by 64 sprite at height 5.74 becomes 11.48 wide; a missing sprite or one of zero
        // height gives a square.
        const float aspect = sprite && sprite->rect().height > 0 ? sprite->rect().width / sprite->rect().height : 1.0f;
        rect->SetSizeDelta({height * aspect, height});
    }
    image.SetVerticesDirty();
}

float AuthoredHeight(const Engine::UI::Image* image, float fallback) {
    if (!image) return fallback;
    auto* rect = dynamic_cast<Engine::RectTransform*>(image->transform());
    return rect ? std::abs(rect->sizeDelta().y) : fallback;
}

Base::Routine RebuildOnce(Engine::Ref<Engine::HorizontalLayoutGroup> group, Engine::Ref<Engine::RectTransform> root,
                          bool& rebuilding) {
    if (!group) {
        rebuilding = false;
        co_return;
    }
    group->SetEnabled(true);
    co_yield Base::WaitForEndOfFrame{};
    if (Engine::RectTransform* layoutRoot = root.get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layoutRoot);
    co_yield Base::WaitForEndOfFrame{};
    // The group is fetched again because it may have gone during the waits.
    if (Engine::HorizontalLayoutGroup* g = group.get()) g->SetEnabled(false);
    rebuilding = false;
}

}  // namespace Vitrel::UI::GlyphLayout
