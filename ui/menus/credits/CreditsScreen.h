#pragma once
// The credits: one endless list built from the credits data, opened and
// closed by a blank span as high as the canvas so that the lines scroll in
// from below and out at the top. The looping scroll rect moves it; the
// player's stick pushes it.
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/framework/grids/IScrollGridProvider.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/menus/credits/CreditsData.h"
#include "ui/menus/credits/CreditsItemImage.h"
#include "ui/menus/credits/CreditsItemText.h"
#include "ui/menus/widgets/LoopingScrollRect.h"
#include "ui/screens/generic/GenericScreen.h"

namespace Corvane::Zephron {
class User;
}

namespace Vitrel::UI {

class CreditsScreen final : public Engine::Cloneable<CreditsScreen, GenericScreen>,
                            public Corvane::UI::IScrollGridProvider {
public:
    static constexpr const char* kZephronIdFormat = "<c=#FFF5><b>ZephronID:</b> {0}</c>";

    // Authored.
    std::shared_ptr<CreditsData> m_lumoraCreditsData;
    Engine::Ref<Corvane::UI::ScrollGrid> m_scrollGrid;
    Engine::Ref<LoopingScrollRect> m_loopingScrollRect;
    Engine::Ref<Corvane::UI::ScrollGridObject> m_blankSpan;
    Engine::Ref<Corvane::UI::ScrollGridObject> m_vitrelLogoPrefab;
    Engine::Ref<CreditsItemImage> m_largeImagePrefab;
    Engine::Ref<CreditsItemImage> m_smallImagePrefab;
    Engine::Ref<CreditsItemText> m_titlePrefab;
    Engine::Ref<CreditsItemText> m_namePrefab;

    const std::shared_ptr<CreditsData>& GetCreditsData() const { return m_lumoraCreditsData; }

    void Awake() override;
    void Update() override;

    // Two blank spans around the entries.
    int ScrollGridItemCount() override;
    Corvane::UI::ScrollGridObject* ScrollGridPrefab(int itemIndex) override;
    void UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int itemIndex) override;
    void ScrollGridObjectHidden(Corvane::UI::ScrollGridObject*) override {}

    // The id line: the user's id in the markup, empty without a user.
    static std::string ZephronIdLine(const Corvane::Zephron::User* user);
    // The id line of the current backend user; none without a backend
    // manager, so the line keeps what it showed.
    static std::optional<std::string> CurrentZephronIdLine();
    // What a text entry shows: titles and texts translated, names as written.
    static std::string EntryText(const CreditsData::ACreditsText& entry);

private:
    // The entry of a list index, none for the blank spans or past the end.
    const CreditsData::ICreditsItem* EntryAt(int itemIndex) const;
};

}  // namespace Vitrel::UI
