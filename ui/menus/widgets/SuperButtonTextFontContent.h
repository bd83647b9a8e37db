#pragma once
// A button label's font as typed button content: code hands a button the
// font of its text the same way it hands it the text. A global font name,
// when set, wins over the font in the label.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "engine/text/Font.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/widgets/SuperButtonHandlers.h"

namespace Vitrel::UI {

class SuperButtonTextFontContent : public Corvane::UI::ISuperButtonContent {
public:
    SuperButtonTextFontContent() = default;
    SuperButtonTextFontContent(std::string globalFont, std::shared_ptr<Engine::Font> font)
        : GlobalFont(std::move(globalFont)), Font(std::move(font)) {}
    std::string GlobalFont;
    std::shared_ptr<Engine::Font> Font;
};

class SuperButtonTextFontHandler
    : public Engine::Cloneable<SuperButtonTextFontHandler,
                               Corvane::UI::SuperButtonContentHandler<SuperButtonTextFontContent>> {
public:
    Engine::Ref<Corvane::UI::SmartText> m_text;

    using Corvane::UI::SuperButtonContentHandler<SuperButtonTextFontContent>::ApplyContent;
    void ApplyContent(const SuperButtonTextFontContent& content) override;
};

}  // namespace Vitrel::UI
