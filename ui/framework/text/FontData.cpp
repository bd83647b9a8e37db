#include "ui/framework/text/FontData.h"

#include <algorithm>
#include <cmath>

namespace Corvane::UI {

void FontData::Clamp() {
    m_FontSize = std::clamp(m_FontSize, 0, MaxFontSize);
    m_MinSize = std::clamp(m_MinSize, 0, MaxFontSize);
    m_MaxSize = std::clamp(m_MaxSize, 0, MaxFontSize);
    // NaN reads as no ratio at all.
    m_UnruntRatio = std::isnan(m_UnruntRatio) ? 0.0f : std::clamp(m_UnruntRatio, 0.0f, 0.9f);
}

}  // namespace Corvane::UI
