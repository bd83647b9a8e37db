#pragma once
// The strip of mode cards: a horizontal virtualised grid that keeps the
// chosen card in the middle, tweens one card per left or right press, names
// the middle card under the strip, shrinks cards with their distance from
// the centre and lights the glow behind the middle while a card sits there.
// It is the mode menu's focus handler; a press acts only when the card in
// the middle is the chosen one (no scroll under way). Down hands the focus
// to the back and leaderboards buttons beside the strip (left and right
// move between them) and up gives it back to the strip, so keyboard and pad
// reach every button of the screen.
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/grids/IScrollGridProvider.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/menus/modemenu/ModeMenuItemState.h"
#include "ui/menus/modemenu/ModeMenuScrollItem.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/generic/AGenericSelectionHandler.h"

namespace Vitrel::UI {

class ModeMenuScrollGrid : public Engine::Cloneable<ModeMenuScrollGrid, AGenericSelectionHandler>,
                           public Corvane::UI::IScrollGridProvider {
public:
    static constexpr const char* kSubmitAction = "dummy_action";

    // Authored.
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Corvane::UI::ScrollGrid> m_scrollGrid;
    Engine::Ref<ModeMenuScrollItem> m_itemPrefab;
    Engine::Ref<VitrelLocaliseSmartText> m_text;
    float m_navigationTweenDuration = 0.25f;
    Engine::Ease m_navigationTweenEaseMode = Engine::Ease::InOutSine;
    Engine::Ref<Engine::UI::Image> m_glowHighlight;
    float m_itemScaleOffsetFromCenter = 200.0f;
    float m_itemScale = 0.95f;
    Engine::Ref<Engine::GameObject> m_backButton;
    Engine::Ref<Engine::GameObject> m_leaderboardsButton;

    // Raised with the new middle card.
    Base::Event<int> OnMiddleIndexChanged;

    ModeMenuScrollGrid() = default;
    // Copies the authored fields; the copy has no cards yet.
    ModeMenuScrollGrid(const ModeMenuScrollGrid& other);

    // Shows the cards of `data` (kept, not copied); once the grid is built
    // the chosen card is moved to the middle without animation.
    void Initialise(std::shared_ptr<MenuItemStates> data);
    // Presses the chosen card: its locked actions while locked, else its
    // actions. Nothing while a scroll is under way.
    void DoActionOnSelectedItem();
    // A click on the chosen card presses it; on another card chooses it.
    void OnItemClicked(int index);
    int ActiveMiddleIndex() const { return m_activeMiddleIndex; }

    // Focus handler.
    std::string SubmitAction() const override;
    // The focused button's widget, so a submit presses it as a click would;
    // none while the strip holds the selection.
    SelectableWidgetBase* SelectedWidgetLeaf() override;
    void SetSelectionActive(bool active) override;
    int SelectedIndex() const override { return m_selectedIndex; }
    void SetSelectedIndex(int index) override;
    SelectableWidgetBase* SelectedWidget() const override { return nullptr; }
    // Up takes the focus from a button back to the strip, down from the
    // strip to the back button; otherwise not handled.
    bool OnInputNavigationUp() override;
    bool OnInputNavigationDown() override;
    // On the strip both report the press as handled, also at either end; on
    // the buttons they move between the two.
    bool OnInputNavigationLeft() override;
    bool OnInputNavigationRight() override;
    bool StripSelected() const { return m_scrollGridSelected; }
    int GetDefaultSelectionIndex() const override { return 0; }

    // Provider.
    int ScrollGridItemCount() override { return m_data ? static_cast<int>(m_data->size()) : 0; }
    Corvane::UI::ScrollGridObject* ScrollGridPrefab(int) override { return m_itemPrefab.get(); }
    void UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) override;
    void ScrollGridObjectHidden(Corvane::UI::ScrollGridObject*) override {}

    // Follows the middle card, then the card scales and the glow.
    void LateUpdate() override;
    void OnDestroy() override;

    // The scale a card gets at distance d from the centre, and the glow's
    // alpha for the nearest card's distance d.
    float ScaleAt(float d) const;
    float GlowAlphaAt(float d) const;

private:
    void OnGridInitialised(Corvane::UI::ScrollGrid* grid);
    void OnScrollValueChanged(Engine::Vector2) { m_scaleDirty = true; }
    // Moves the choice by `by` cards, tweening the strip when it changed.
    void Navigate(int by);
    // The strip (none) or a button takes the focus; a hidden button never does.
    void FocusButton(Engine::GameObject* button);
    Engine::GameObject* FocusedButton() const;
    void TweenTo(int index);
    void Redraw();
    void UpdateScales(Corvane::UI::ScrollGrid& grid);
    void Unsubscribe();

    std::shared_ptr<MenuItemStates> m_data;
    int m_activeMiddleIndex = -1;
    int m_selectedIndex = 0;
    // The strip holds the selection, else the button in m_focusedButton.
    bool m_scrollGridSelected = true;
    Engine::Ref<Engine::GameObject> m_focusedButton;
    bool m_scaleDirty = true;
    bool m_subscribed = false;
};

}  // namespace Vitrel::UI
