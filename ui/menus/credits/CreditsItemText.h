#pragma once
// A line of the credits list: a title, a name, a text or the id line.
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/framework/text/SmartText.h"

namespace Vitrel::UI {

class CreditsItemText : public Engine::Cloneable<CreditsItemText, Corvane::UI::ScrollGridObject> {
public:
    // Authored.
    Engine::Ref<Corvane::UI::SmartText> m_text;

    // The text as it is shown, markup included.
    void Populate(const std::string& text);
};

}  // namespace Vitrel::UI
