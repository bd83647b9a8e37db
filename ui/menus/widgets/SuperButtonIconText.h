#pragma once
// A button label with a picture in front of it: the content value, and the
// handler of a button visual that shows it in an image and a rich text.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/widgets/SuperButtonHandlers.h"

namespace Vitrel::UI {

class SuperButtonIconText : public Corvane::UI::ISuperButtonContent {
public:
    SuperButtonIconText() = default;
    SuperButtonIconText(std::shared_ptr<Engine::Sprite> icon, std::string text)
        : Icon(std::move(icon)), Text(std::move(text)) {}
    std::shared_ptr<Engine::Sprite> Icon;
    std::string Text;
};

class SuperButtonIconTextHandler
    : public Engine::Cloneable<SuperButtonIconTextHandler, Corvane::UI::SuperButtonContentHandler<SuperButtonIconText>> {
public:
    Engine::Ref<Engine::UI::Image> m_icon;
    Engine::Ref<Corvane::UI::SmartText> m_smartText;

    using Corvane::UI::SuperButtonContentHandler<SuperButtonIconText>::ApplyContent;
    // The icon becomes the image's sprite and the text the rich text's.
    void ApplyContent(const SuperButtonIconText& content) override;
};

}  // namespace Vitrel::UI
