/*
 * Measures an item on first request; a negative stored size means not yet measured, and stays so
 * without a rect transform.
 */
#include "ui/framework/grids/ScrollGridObject.h"

namespace Corvane::UI {

float ScrollGridObject::Width() {
    if (m_width < 0.0f)
        if (Engine::RectTransform* rt = rectTransform()) m_width = rt->rect().width;
    return m_width;
}

float ScrollGridObject::Height() {
    if (m_height < 0.0f)
        if (Engine::RectTransform* rt = rectTransform()) m_height = rt->rect().height;
    return m_height;
}

}  // namespace Corvane::UI
