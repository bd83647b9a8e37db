#include "ui/menus/glyphs/DisplayGlyphsForConnectedControllers.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "ui/menus/glyphs/GlyphKeys.h"

namespace Vitrel::UI {

namespace {

Engine::RectTransform* RectOf(Engine::Component* component) {
    return component ? dynamic_cast<Engine::RectTransform*>(component->transform()) : nullptr;
}

void Show(Engine::UI::Image* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void DisplayGlyphsForConnectedControllers::Awake() {
    if (m_buttonImages.empty()) return;
    if (Engine::RectTransform* rect = RectOf(m_buttonImages.front().get()))
        m_originalHeight = std::abs(rect->sizeDelta().y);
}

void DisplayGlyphsForConnectedControllers::SetActive(bool activeState, IInputVariant* input,
                                                      const std::string& glyphKey) {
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

void DisplayGlyphsForConnectedControllers::ShowUnpairedControllers() {
    std::vector<const InlineImageInfo*> glyphs;
    if (Engine::InputSystem* system = Engine::InputSystem::current()) {
        for (const auto& device : system->GetUnpairedInputDevices()) {
            if (!device || device->IsKeyboard() || device->IsMouse() || device->description().empty()) continue;
            // A layout without the picture adds nothing: an empty image would
            // hold a place in the row.
            const InlineImageInfo* glyph = GetInlineImageInfo(device->layout(), false);
            if (glyph && std::find(glyphs.begin(), glyphs.end(), glyph) == glyphs.end()) glyphs.push_back(glyph);
        }
    }
    if (m_buttonImages.empty() || !m_buttonImages.front()) return;
    Engine::UI::Image* first = m_buttonImages.front().get();
    Engine::Transform* parent = first->transform()->parent();
    while (m_buttonImages.size() < glyphs.size()) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*first->gameObject(), parent);
        if (parent) copy->transform()->SetSiblingIndex(std::max(parent->childCount() - 2, 0));
        m_buttonImages.emplace_back(copy->GetComponent<Engine::UI::Image>());
    }
    for (size_t i = 0; i < m_buttonImages.size(); ++i) {
        Engine::UI::Image* image = m_buttonImages[i].get();
        if (i < glyphs.size()) SetImageSprite(image, glyphs[i]);
        Show(image, i < glyphs.size());
    }
}

void DisplayGlyphsForConnectedControllers::ShowInput(const IInputVariant& input) {
    const auto& variants = Input::InputManager::ActiveInputVariants;
    auto playerOne = variants.find(0);
    const bool isPlayerOne = playerOne != variants.end() && playerOne->second == &input;
    for (size_t i = 0; i < m_buttonImages.size(); ++i) {
        Engine::UI::Image* image = m_buttonImages[i].get();
        if (i == 0) SetImageSprite(image, GetInlineImageInfo(input.PhysicalDeviceLayoutName(), isPlayerOne));
        Show(image, i == 0);
    }
}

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
    if (Engine::RectTransform* rect = RectOf(image)) {
        rect->SetAnchorMax(rect->anchorMin());
        const Engine::Sprite* sprite = inlineImageInfo->Image.get();
        const float aspect = sprite && sprite->rect().height > 0 ? sprite->rect().width / sprite->rect().height : 1.0f;
        rect->SetSizeDelta({m_originalHeight * aspect, m_originalHeight});
    }
    image->SetVerticesDirty();
}

void DisplayGlyphsForConnectedControllers::RebuildLayout() {
    if (m_rebuildingLayout) return;
    m_rebuildingLayout = true;
    if (!StartCoroutine(RebuildLayoutRoutine())) m_rebuildingLayout = false;
}

Base::Routine DisplayGlyphsForConnectedControllers::RebuildLayoutRoutine() {
    Engine::HorizontalLayoutGroup* group = m_horizontalLayoutGroup.get();
    if (!group) {
        m_rebuildingLayout = false;
        co_return;
    }
    group->SetEnabled(true);
    co_yield Base::WaitForEndOfFrame{};
    if (!m_buttonImages.empty() && m_buttonImages.front())
        if (auto* parent = dynamic_cast<Engine::RectTransform*>(m_buttonImages.front()->transform()->parent()))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    co_yield Base::WaitForEndOfFrame{};
    if ((group = m_horizontalLayoutGroup.get())) group->SetEnabled(false);
    m_rebuildingLayout = false;
}

}  // namespace Vitrel::UI
