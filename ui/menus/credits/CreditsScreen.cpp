/*
 * Feeds the credits to a scroll grid as its provider: the grid asks for a count, then for a prefab
 * and a fill by list index. EntryAt turns a list index into a credits entry, and both the prefab
 * choice and the fill go through it, so the two agree on what an index stands for. A null entry
 * means a blank span. Awake hands this object to the grid and sizes the span, and Update passes
 * the vertical input on to the scroll rect.
 */
#include "ui/menus/credits/CreditsScreen.h"

#include "backend/User.h"
#include "backend/manager/ZephronManager.h"
#include "backend/services/UserService.h"
#include "base/Format.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

namespace {

using Entry = CreditsData::ICreditsItem;

// Null for a null entry as well as for one of another type, so callers can test the kind and get
// the typed pointer in one step.
template <typename T>
const T* As(const Entry* entry) {
    return dynamic_cast<const T*>(entry);
}

}  // namespace

void CreditsScreen::Awake() {
    GenericScreen::Awake();
    if (Corvane::UI::ScrollGrid* grid = m_scrollGrid.get()) grid->SetProvider(this);
    // The spans are as high as the canvas, so the first line enters from
    // below and the last leaves at the top.
    auto* canvas = gameObject()->GetComponentInParent<Engine::Canvas>(true);
    // The nearest canvas may be nested in another, so the height is taken from the root one.
    if (canvas) canvas = canvas->rootCanvas();
    auto* canvasRect = canvas ? dynamic_cast<Engine::RectTransform*>(canvas->transform()) : nullptr;
    Corvane::UI::ScrollGridObject* span = m_blankSpan.get();
    auto* spanRect = span ? dynamic_cast<Engine::RectTransform*>(span->transform()) : nullptr;
    // Only the height changes. It is written to the very object that ScrollGridPrefab hands out
    // for both spans.
    if (canvasRect && spanRect) spanRect->SetSizeDelta({spanRect->sizeDelta().x, canvasRect->rect().height});
}

void CreditsScreen::Update() {
    LoopingScrollRect* scroll = m_loopingScrollRect.get();
    if (IUIInput* input = BoundInput(); scroll && input) scroll->SetControllerDirection(input->Direction().y);
}

int CreditsScreen::ScrollGridItemCount() {
    const int entries = m_lumoraCreditsData ? static_cast<int>(m_lumoraCreditsData->Credits().size()) : 0;
    // Three entries give 5 items: 0 and 4 are blank, 1 to 3 are entries. Without data the list is
    // just the two spans.
    return entries + 2;
}

const CreditsData::ICreditsItem* CreditsScreen::EntryAt(int itemIndex) const {
    if (!m_lumoraCreditsData || itemIndex < 1) return nullptr;
    const auto& entries = m_lumoraCreditsData->Credits();
    // List index 1 is entry 0. With three entries, index 4 becomes 3, which is past the end and so
    // gives the closing span. The credits data keeps ownership of the entry returned.
    const size_t at = static_cast<size_t>(itemIndex - 1);
    return at < entries.size() ? entries[at].get() : nullptr;
}

Corvane::UI::ScrollGridObject* CreditsScreen::ScrollGridPrefab(int itemIndex) {
    const Entry* entry = EntryAt(itemIndex);
    if (!entry) return m_blankSpan.get();
    if (const auto* image = As<CreditsData::CreditsImage>(entry)) {
        return image->Size == CreditsData::ImageSize::Small ? m_smallImagePrefab.get() : m_largeImagePrefab.get();
    }
    if (As<CreditsData::CreditsTitle>(entry)) return m_titlePrefab.get();
    if (As<CreditsData::CreditsVitrelLogo>(entry)) return m_vitrelLogoPrefab.get();
    // What is left, the id line included, uses the name prefab. A new kind of entry lands here
    // unless it gets its own test above.
    return m_namePrefab.get();
}

void CreditsScreen::UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int itemIndex) {
    const Entry* entry = EntryAt(itemIndex);
    // Blank spans and the logo show the prefab as it is.
    if (!entry || !obj || As<CreditsData::CreditsVitrelLogo>(entry)) return;
    if (const auto* image = As<CreditsData::CreditsImage>(entry)) {
        if (auto* item = dynamic_cast<CreditsItemImage*>(obj)) item->Populate(image->Image);
        return;
    }
    auto* item = dynamic_cast<CreditsItemText*>(obj);
    if (!item) return;
    // Tested before the general text and always left with a return, so the entry's own text is not
    // shown in place of the id. An empty line is still written and clears the label; only a
    // missing one leaves it alone.
    if (As<CreditsData::CreditsZephronID>(entry)) {
        if (std::optional<std::string> line = CurrentZephronIdLine()) item->Populate(*line);
        return;
    }
    if (const auto* text = As<CreditsData::ACreditsText>(entry)) item->Populate(EntryText(*text));
}

std::string CreditsScreen::ZephronIdLine(const Corvane::Zephron::User* user) {
    return user ? Base::Format(kZephronIdFormat, user->ZephronID) : std::string();
}

std::optional<std::string> CreditsScreen::CurrentZephronIdLine() {
    using Corvane::Zephron::ZephronManager;
    if (!ZephronManager::Exists()) return std::nullopt;
    const auto* users = ZephronManager::Instance()->GetService<Corvane::Zephron::Services::UserService>();
    return ZephronIdLine(users ? users->CurrentUser() : nullptr);
}

std::string CreditsScreen::EntryText(const CreditsData::ACreditsText& entry) {
    if (!entry.Localise()) return entry.Text;
    const auto* manager = Corvane::Localisation::LocalisationManager::Instance();
    // Without a localisation manager the key itself shows behind a hash sign: TITLE becomes
    // #TITLE.
    return manager ? manager->Translate(entry.Text) : "#" + entry.Text;
}

}  // namespace Vitrel::UI
