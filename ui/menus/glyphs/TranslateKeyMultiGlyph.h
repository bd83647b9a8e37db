#pragma once
// A header built from a localised text that names a button with one image
// tag ("Press <img=Button_Submit/> to join"): the text before the tag goes
// to the left label, the text after it to the right one, and the row of
// controller pictures takes the tag's place.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/glyphs/DisplayGlyphsForConnectedControllers.h"

namespace Vitrel::UI {

class TranslateKeyMultiGlyph : public Engine::Cloneable<TranslateKeyMultiGlyph> {
public:
    struct Pieces {
        std::string left;
        std::string glyphKey;  // empty when the text holds no whole tag
        std::string right;
    };
    // Splits the text at its first "<img=" ... "/>". A text without a whole
    // tag is all left text and shows no pictures.
    static Pieces Split(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;

    void Translate(const std::string& key, int playerIndex, bool ignoreInput);
    void Localise() { Translate(m_key, m_playerIndex, m_ignoreInput); }
    void Hide();

    // The row when none is given: the one on the same object.
    DisplayGlyphsForConnectedControllers* Glyph();

    Engine::Ref<Corvane::UI::SmartText> m_headerLeft;
    Engine::Ref<Corvane::UI::SmartText> m_headerRight;
    Engine::Ref<DisplayGlyphsForConnectedControllers> m_glyph;
    std::string m_key;
    int m_playerIndex = 0;
    bool m_ignoreInput = false;
};

}  // namespace Vitrel::UI
