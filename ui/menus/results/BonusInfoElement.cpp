/*
 * Writes one bonus line, the name through its localised text and the points grouped by commas,
 * skipping a text that is not set.
 */
#include "ui/menus/results/BonusInfoElement.h"

#include "ui/framework/text/SmartText.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace Vitrel::UI {

void BonusInfoElement::Populate(const std::string& key, int64_t value) {
    if (VitrelLocaliseTextBase* name = m_name.get()) name->SetText(key);
    if (Corvane::UI::SmartText* text = m_value.get()) text->SetTextUtf8(VitrelFormatter::ToCommaSeparatedThousands(value));
}

}  // namespace Vitrel::UI
