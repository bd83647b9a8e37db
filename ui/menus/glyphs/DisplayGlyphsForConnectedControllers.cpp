/*
 * Fills a row of images from either one player's device or the controllers nobody has paired.
 * SetActive is the entry point: it turns the object on, readies the key, glyph handler and layout
 * group, picks one of the two ways to fill the row, then has the layout rebuilt. Both ways find
 * pictures through GetInlineImageInfo and size them to one shared height. The image list grows as
 * needed and is not shortened; spare images are hidden instead.
 */
#include "ui/menus/glyphs/DisplayGlyphsForConnectedControllers.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "ui/menus/glyphs/GlyphKeys.h"
#include "ui/menus/glyphs/GlyphLayout.h"

namespace Vitrel::UI {

namespace {

void Show(Engine::UI::Image* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void DisplayGlyphsForConnectedControllers::Awake() {
    if (!m_buttonImages.empty()) m_originalHeight = GlyphLayout::AuthoredHeight(m_buttonImages.front().get(), m_originalHeight);
}

void DisplayGlyphsForConnectedControllers::SetActive(bool activeState, IInputVariant* input,
                                                      const std::string& glyphKey) {
    // Done first because enabling the object runs OnEnable, which clears the rebuild flag that
    // RebuildLayout tests at the end. Hiding stops here and leaves the key and images as they
    // were.
    gameObject()->SetActive(activeState);
    if (!activeState) return;
    if (!glyphKey.empty()) m_defaultKey = glyphKey;
    if (!m_inputGlyphHandler)
        m_inputGlyphHandler = Engine::Resources::Load<InputGlyphHandler>(InputGlyphHandler::RESOURCE_PATH);
    if (!m_horizontalLayoutGroup)
        m_horizontalLayoutGroup = Engine::Ref<Engine::HorizontalLayoutGroup>(GetComponent<Engine::HorizontalLayoutGroup>());
    if (!input || input->PhysicalDeviceLayoutName().empty())
        ShowUnpairedControllers();
    else
        ShowInput(*input);
    RebuildLayout();
}

// Gathers the distinct pictures first, so the number of images needed is known before any are
// cloned.
void DisplayGlyphsForConnectedControllers::ShowUnpairedControllers() {
    std::vector<const InlineImageInfo*> glyphs;
    if (Engine::InputSystem* system = Engine::InputSystem::current()) {
        for (const auto& device : system->GetUnpairedInputDevices()) {
            if (!device || device->IsKeyboard() || device->IsMouse() || device->description().empty()) continue;
            // A layout without the picture adds nothing: an empty image would
            // hold a place in the row.
            const InlineImageInfo* glyph = GetInlineImageInfo(device->layout(), false);
            // Pictures are compared by address: two pads that resolve to the same set entry give
            // the same pointer and so take one place.
            if (glyph && std::find(glyphs.begin(), glyphs.end(), glyph) == glyphs.end()) glyphs.push_back(glyph);
        }
    }
    // The first image is the template for the copies, so without it there is nothing to clone or
    // fill.
    if (m_buttonImages.empty() || !m_buttonImages.front()) return;
    Engine::UI::Image* first = m_buttonImages.front().get();
    Engine::Transform* parent = first->transform()->parent();
    // Adding to the list may move its references, but first points at the image itself and stays
    // usable throughout the loop.
    while (m_buttonImages.size() < glyphs.size()) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*first->gameObject(), parent);
        // The child count already includes the copy: with 4 children it goes to index 2, leaving
        // one child after it. The lower bound of 0 covers a parent with fewer than two children.
        if (parent) copy->transform()->SetSiblingIndex(std::max(parent->childCount() - 2, 0));
        m_buttonImages.emplace_back(copy->GetComponent<Engine::UI::Image>());
    }
    for (size_t i = 0; i < m_buttonImages.size(); ++i) {
        Engine::UI::Image* image = m_buttonImages[i].get();
        if (i < glyphs.size()) SetImageSprite(image, glyphs[i]);
        // With 2 pictures and 4 images, images 0 and 1 are shown and images 2 and 3 are hidden,
        // which clears away what a longer row left behind.
        Show(image, i < glyphs.size());
    }
}

void DisplayGlyphsForConnectedControllers::ShowInput(const IInputVariant& input) {
    const auto& variants = Input::InputManager::ActiveInputVariants;
    auto playerOne = variants.find(0);
    // Player one is recognised by identity: the input must be the very object registered under
    // player 0, not merely one with the same layout.
    const bool isPlayerOne = playerOne != variants.end() && playerOne->second == &input;
    for (size_t i = 0; i < m_buttonImages.size(); ++i) {
        Engine::UI::Image* image = m_buttonImages[i].get();
        if (i == 0) SetImageSprite(image, GetInlineImageInfo(input.PhysicalDeviceLayoutName(), isPlayerOne));
        Show(image, i == 0);
    }
}

// For the key Button_ShardStorm, player one looks up just that name, while others try
// Button_ShardStorm_P2 and fall back to the plain name. Null means no handler, no set for the
// layout, or no entry under either name.
const DisplayGlyphsForConnectedControllers::InlineImageInfo* DisplayGlyphsForConnectedControllers::GetInlineImageInfo(
    const std::string& layout, bool isPlayerOne) {
    if (!m_inputGlyphHandler) return nullptr;
    std::shared_ptr<Corvane::UI::InlineImageSet> set = m_inputGlyphHandler->FindGlyphSet(layout);
    if (!set) return nullptr;
    std::string key = m_defaultKey;
    if (!isPlayerOne) key += GlyphKeys::SECOND_PLAYER_SUFFIX;
    const InlineImageInfo* found = set->GetByKey(key);
    if (!found && !isPlayerOne) found = set->GetByKey(m_defaultKey);
    return found;
}

void DisplayGlyphsForConnectedControllers::SetImageSprite(Engine::UI::Image* image,
                                                          const InlineImageInfo* inlineImageInfo) const {
    if (!image || !inlineImageInfo) return;
    image->SetSprite(inlineImageInfo->Image);
    GlyphLayout::FitToHeight(*image, inlineImageInfo->Image.get(), m_originalHeight);
}

void DisplayGlyphsForConnectedControllers::RebuildLayout() {
    if (m_rebuildingLayout) return;
    m_rebuildingLayout = true;
    Engine::Ref<Engine::RectTransform> root;
    if (!m_buttonImages.empty() && m_buttonImages.front())
        root = Engine::Ref<Engine::RectTransform>(
            dynamic_cast<Engine::RectTransform*>(m_buttonImages.front()->transform()->parent()));
    // On success the routine clears the flag when it finishes; if it did not start, the flag is
    // cleared here so that later calls are not blocked.
    if (!StartCoroutine(GlyphLayout::RebuildOnce(m_horizontalLayoutGroup, root, m_rebuildingLayout)))
        m_rebuildingLayout = false;
}

}  // namespace Vitrel::UI
