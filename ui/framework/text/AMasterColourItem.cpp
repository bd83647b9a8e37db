/*
 * Resolves the palette key to a colour and passes it to the subclass's UpdateColour overload.
 * m_subscribed remembers which palette holds the callback between OnEnable and OnDisable.
 */
#include "ui/framework/text/AMasterColourItem.h"

namespace Corvane::UI {

void MasterColourItemBase::UpdateColour() {
    if (!HasTarget()) return;
    auto palette = MasterColourList::Instance();
    if (!palette) return;
    const auto entry = palette->GetColour(m_masterColour);
    Engine::Color colour = entry.Colour();
    // With a default alpha of 0.5, an entry of (1, 0, 0, 1) that does not override alpha is
    // applied as (1, 0, 0, 0.5).
    if (!entry.OverrideAlpha()) colour.a = m_defaultAlpha;
    UpdateColour(colour);
}

void MasterColourItemBase::OnEnable() {
    auto palette = MasterColourList::Instance();
    if (!palette) return;
    UpdateColour();
    palette->OverrideSetChanged().Add({this, &MasterColourItemBase::OnOverrideSetChanged});
    m_subscribed = palette;
}

void MasterColourItemBase::OnDisable() {
    // The palette we subscribed to, even if the registry has moved on since.
    if (m_subscribed) m_subscribed->OverrideSetChanged().Remove({this, &MasterColourItemBase::OnOverrideSetChanged});
    m_subscribed.reset();
}

}  // namespace Corvane::UI
