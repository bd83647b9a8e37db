/*
 * Converts the formatted version string to UTF-16 and puts it on the label, if one is set.
 */
#include "ui/menus/widgets/VersionLabel.h"

#include "base/Unicode.h"
#include "core/platform/Parameters.h"

namespace Vitrel::UI::Components {

void VersionLabel::Start() {
    if (m_text) m_text->SetText(Base::Utf8ToUtf16(Corvane::Core::Parameters::GetFormattedVersionString()));
}

}  // namespace Vitrel::UI::Components
