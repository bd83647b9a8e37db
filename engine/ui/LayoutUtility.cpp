/*
 * Works out a rect's layout sizes from the components on its object. The width and height getters
 * hand GetLayoutProperty a small function that reads one size, with 0 as the fallback, and the
 * preferred ones then raise the result to the minimum. The axis versions take 0 as width and
 * anything else as height.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                                       const ILayoutElement** source) {
    if (source) *source = nullptr;
    // Without a rect or an object the result is 0, whatever defaultValue says.
    if (!rect || !rect->gameObject()) return 0.0f;
    GameObject* go = rect->gameObject();
    float min = defaultValue;
    int maxPriority = INT32_MIN;
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(c);
        if (!element) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        float value = property(*element);
        // Skipped before maxPriority changes, so an element with no opinion does not block lower
        // ones. If priority 1 gives -1 and priority 0 gives 80, the result is 80; if priority 1
        // gives 50 instead, the result is 50 although 80 is larger.
        if (value < 0.0f) continue;
        if (priority > maxPriority) {
            min = value;
            maxPriority = priority;
            if (source) *source = element;
        } else if (value > min) {
            // At equal priority the larger value wins, and on a tie the earlier component stays
            // the source.
            min = value;
            if (source) *source = element;
        }
    }
    return min;
}

float LayoutUtility::GetMinWidth(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}
float LayoutUtility::GetMinHeight(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* r) {
    // The two lookups are separate, so the minimum may come from another element: a preferred 40
    // with a minimum of 60 gives 60.
    return std::max(GetMinWidth(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}
float LayoutUtility::GetPreferredHeight(const RectTransform* r) {
    return std::max(GetMinHeight(r),
                    GetLayoutProperty(r, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

float LayoutUtility::GetMinSize(const RectTransform* r, int axis) { return axis == 0 ? GetMinWidth(r) : GetMinHeight(r); }
float LayoutUtility::GetPreferredSize(const RectTransform* r, int axis) {
    return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* r, int axis) {
    return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r);
}

}  // namespace Engine
