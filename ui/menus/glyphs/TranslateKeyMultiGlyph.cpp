/*
 * Turns a localisation key into a header of up to three parts. Translate fetches the text, Split
 * cuts it around its image tag, and the pieces go to the two labels and the picture row. The last
 * request is stored, so Localise can repeat it on a language change while the component is
 * enabled.
 */
#include "ui/menus/glyphs/TranslateKeyMultiGlyph.h"

#include "input/InputManager.h"
#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

namespace {

constexpr std::string_view TAG_OPEN = "<img=";
constexpr std::string_view TAG_CLOSE = "/>";

}  // namespace

TranslateKeyMultiGlyph::Pieces TranslateKeyMultiGlyph::Split(const std::string& text) {
    const size_t open = text.find(TAG_OPEN);
    // The closing mark is searched for only past the opening one. In "Press <img=Button_Submit/>
    // to join" open is 6 and close is 24, so the key is the 24 - 6 - 5 = 13 characters from 11 on,
    // and both texts keep their space beside the tag.
    const size_t close = open == std::string::npos ? std::string::npos : text.find(TAG_CLOSE, open + TAG_OPEN.size());
    if (close == std::string::npos) return {text, {}, {}};
    Pieces pieces;
    pieces.left = text.substr(0, open);
    pieces.glyphKey = text.substr(open + TAG_OPEN.size(), close - open - TAG_OPEN.size());
    // The text after the tag, up to any further '>'.
    const size_t after = close + TAG_CLOSE.size();
    const size_t end = text.find('>', after);
    pieces.right = text.substr(after, end == std::string::npos ? std::string::npos : end - after);
    return pieces;
}

DisplayGlyphsForConnectedControllers* TranslateKeyMultiGlyph::Glyph() {
    // Looked up on first need and then kept; the result stays null when the object has no row.
    if (!m_glyph && gameObject())
        m_glyph = Engine::Ref<DisplayGlyphsForConnectedControllers>(GetComponent<DisplayGlyphsForConnectedControllers>());
    return m_glyph.get();
}

void TranslateKeyMultiGlyph::OnEnable() {
    const Base::Delegate<void()> handler(this, &TranslateKeyMultiGlyph::Localise);
    // Removing first keeps a repeated enable from registering the handler twice.
    Corvane::Localisation::LocalisationManager::OnLanguageChangedEvent.Remove(handler);
    Corvane::Localisation::LocalisationManager::OnLanguageChangedEvent.Add(handler);
}

void TranslateKeyMultiGlyph::OnDisable() {
    Corvane::Localisation::LocalisationManager::OnLanguageChangedEvent.Remove(
        Base::Delegate<void()>(this, &TranslateKeyMultiGlyph::Localise));
}

void TranslateKeyMultiGlyph::Translate(const std::string& key, int playerIndex, bool ignoreInput) {
    // Localise passes m_key itself as key, so this may be a self-assignment, which std::string
    // allows.
    m_key = key;
    m_playerIndex = playerIndex;
    m_ignoreInput = ignoreInput;
    const auto* manager = Corvane::Localisation::LocalisationManager::Instance();
    // Without a manager the header shows the key behind a "#", for example "#MENU_JOIN".
    const Pieces pieces = Split(manager ? manager->Translate(key) : "#" + key);
    if (Corvane::UI::SmartText* left = m_headerLeft.get()) left->SetTextUtf8(pieces.left);
    if (Corvane::UI::SmartText* right = m_headerRight.get()) right->SetTextUtf8(pieces.right);
    DisplayGlyphsForConnectedControllers* row = Glyph();
    if (!row) return;
    if (pieces.glyphKey.empty()) {
        row->SetActive(false, nullptr, "");
        return;
    }
    // Stays null when input is ignored or the player has no entry; the row is switched on either
    // way.
    IInputVariant* input = nullptr;
    if (!ignoreInput) {
        const auto& variants = Input::InputManager::ActiveInputVariants;
        if (auto it = variants.find(playerIndex); it != variants.end()) input = it->second;
    }
    row->SetActive(true, input, pieces.glyphKey);
}

void TranslateKeyMultiGlyph::Hide() {
    if (DisplayGlyphsForConnectedControllers* row = Glyph()) row->SetActive(false, nullptr, "");
}

}  // namespace Vitrel::UI
