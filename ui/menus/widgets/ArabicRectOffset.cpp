/*
 * Picks one of two pairs of vertical insets by language and writes them into the rectangle's
 * offsets, leaving the horizontal ones alone.
 */
#include "ui/menus/widgets/ArabicRectOffset.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

void ArabicRectOffset::OnLanguageChanged() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    using Corvane::Localisation::LocalisationManager;
    const bool arabic = LocalisationManager::Exists() && LocalisationManager::Instance()->CurrentLanguage() == ARABIC;
    const float top = arabic ? m_arabicTop : m_defaultTop;
    const float bottom = arabic ? m_arabicBottom : m_defaultBottom;
    // A positive inset lowers the top edge, hence the sign: 4 gives y = -4, while -3.8 gives 3.8.
    rect->SetOffsetMax(Engine::Vector2(rect->offsetMax().x, -top));
    rect->SetOffsetMin(Engine::Vector2(rect->offsetMin().x, bottom));
}

}  // namespace Vitrel::UI
