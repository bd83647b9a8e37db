#pragma once
// The content handlers for the two built-in records: text shown in a plain
// text, a rich text or both, and an image shown as an override sprite.
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/widgets/SuperButtonHandlers.h"

namespace Corvane::UI {

class SuperButtonTextHandler : public Engine::Cloneable<SuperButtonTextHandler, SuperButtonContentHandler<SuperButtonText>> {
public:
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<SmartText> m_smartText;

    using SuperButtonContentHandler<SuperButtonText>::ApplyContent;
    void ApplyContent(const SuperButtonText& content) override;
};

class SuperButtonImageHandler
    : public Engine::Cloneable<SuperButtonImageHandler, SuperButtonContentHandler<SuperButtonImage>> {
public:
    Engine::Ref<Engine::UI::Image> m_image;

    using SuperButtonContentHandler<SuperButtonImage>::ApplyContent;
    // Sets the image's override sprite to the content's sprite.
    void ApplyContent(const SuperButtonImage& content) override;
};

}  // namespace Corvane::UI
