#pragma once
// The languages grid: one toggle per supported language, navigated in two
// dimensions without wrapping. Each language's name is drawn in the font
// the font map gives it, else in the default font. The focus starts on the
// current language.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/text/Font.h"
#include "engine/tween/Ease.h"
#include "ui/framework/grids/IScrollGridProvider.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/menus/options/LanguageItem.h"
#include "ui/screens/generic/AGenericSelectionHandler.h"

namespace Vitrel::UI {

struct LanguageFontMap {
    std::string Language;
    std::shared_ptr<Engine::Font> Font;
};

class LanguageScrollGrid : public Engine::Cloneable<LanguageScrollGrid, AGenericSelectionHandler>,
                           public Corvane::UI::IScrollGridProvider {
public:
    static constexpr const char* kSubmitAction = "dummy_action";

    // Authored.
    Engine::Ref<Corvane::UI::ScrollGrid> m_scrollGrid;
    Engine::Ref<LanguageItem> m_itemPrefab;
    float m_navigationTweenDuration = 0.25f;
    Engine::Ease m_navigationTweenEaseMode = Engine::Ease::InOutSine;
    std::shared_ptr<Engine::Font> m_defaultFont;
    std::vector<LanguageFontMap> m_fontMap;

    LanguageScrollGrid() = default;
    LanguageScrollGrid(const LanguageScrollGrid& other);

    // Shows `languages` (keys) with the focus on the current language.
    void Initialise(std::vector<std::string> languages);
    // Presses the focused language's toggle.
    void DoAction();
    const std::shared_ptr<Engine::Font>& FontOf(const std::string& language) const;
    const std::vector<std::string>& Languages() const { return m_languages; }

    // Focus handler.
    std::string SubmitAction() const override { return kSubmitAction; }
    SelectableWidgetBase* SelectedWidgetLeaf() override { return nullptr; }
    SelectableWidgetBase* SelectedWidget() const override { return nullptr; }
    void SetSelectionActive(bool active) override;
    int SelectedIndex() const override { return m_selectedIndex; }
    void SetSelectedIndex(int index) override;
    bool OnInputNavigationUp() override;
    bool OnInputNavigationDown() override;
    bool OnInputNavigationLeft() override;
    bool OnInputNavigationRight() override;
    int GetDefaultSelectionIndex() const override { return 0; }

    // Provider.
    int ScrollGridItemCount() override { return static_cast<int>(m_languages.size()); }
    Corvane::UI::ScrollGridObject* ScrollGridPrefab(int) override { return m_itemPrefab.get(); }
    void UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) override;
    void ScrollGridObjectHidden(Corvane::UI::ScrollGridObject*) override {}

    void OnDestroy() override;
    // The item shown for `index`, or null while it is scrolled away.
    LanguageItem* ItemAt(int index) const;

private:
    void OnGridInitialised(Corvane::UI::ScrollGrid* grid);
    void OnToggleTick(LanguageItem*) { Redraw(); }
    // `find` is the grid's neighbour search for one direction.
    bool Navigate(int (Corvane::UI::AScrollGridBase::*find)(int, bool));
    void ScrollTo(int index);
    void Redraw();

    std::vector<std::string> m_languages;
    int m_selectedIndex = 0;
    bool m_showSelection = false;
    bool m_selectionActive = false;
};

}  // namespace Vitrel::UI
