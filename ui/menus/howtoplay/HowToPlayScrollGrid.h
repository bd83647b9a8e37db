#pragma once
// The how-to-play carousel: a horizontal virtualised grid of pages that
// keeps the chosen page in the middle, tweens one page per left or right
// press (nothing past either end), shrinks pages with their distance from
// the centre and shows the middle page's description for the kind of input
// player one last used. It is the screen's focus handler and names no
// submit action.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/grids/IScrollGridProvider.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/menus/howtoplay/HowToPlayItem.h"
#include "ui/menus/howtoplay/HowToPlayScrollItem.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/generic/AGenericSelectionHandler.h"

namespace Vitrel::UI {

class HowToPlayScrollGrid : public Engine::Cloneable<HowToPlayScrollGrid, AGenericSelectionHandler>,
                            public Corvane::UI::IScrollGridProvider {
public:
    // Authored.
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Corvane::UI::ScrollGrid> m_scrollGrid;
    Engine::Ref<HowToPlayScrollItem> m_prefab;
    Engine::Ref<VitrelLocaliseSmartText> m_text;
    float m_navigationTweenDuration = 0.25f;
    Engine::Ease m_navigationTweenEaseMode = Engine::Ease::InOutSine;
    // The distance from the centre at which a page is at its smallest.
    float m_itemScaleOffsetFromCenter = 200.0f;
    float m_itemScale = 0.95f;

    // Raised with each new middle page.
    Base::Event<int> OnMiddleIndexChanged;

    HowToPlayScrollGrid() = default;
    // Copies the authored fields; the copy has no pages yet.
    HowToPlayScrollGrid(const HowToPlayScrollGrid& other);

    void Initialise(std::vector<HowToPlayItem> items);
    void OnItemClicked(int index);
    int ActiveMiddleIndex() const { return m_activeMiddleIndex; }
    const std::vector<HowToPlayItem>& Items() const { return m_data; }

    // Focus handler.
    std::string SubmitAction() const override { return {}; }
    SelectableWidgetBase* SelectedWidgetLeaf() override { return nullptr; }
    void SetSelectionActive(bool) override {}
    int SelectedIndex() const override { return m_selectedIndex; }
    void SetSelectedIndex(int index) override;
    SelectableWidgetBase* SelectedWidget() const override { return nullptr; }
    bool OnInputNavigationUp() override { return false; }
    bool OnInputNavigationDown() override { return false; }
    bool OnInputNavigationLeft() override;
    bool OnInputNavigationRight() override;
    int GetDefaultSelectionIndex() const override { return 0; }

    // Provider.
    int ScrollGridItemCount() override { return static_cast<int>(m_data.size()); }
    Corvane::UI::ScrollGridObject* ScrollGridPrefab(int) override { return m_prefab.get(); }
    void UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) override;
    void ScrollGridObjectHidden(Corvane::UI::ScrollGridObject*) override {}

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // A page's scale at distance d from the centre: 1 at the centre down to
    // m_itemScale at m_itemScaleOffsetFromCenter and beyond.
    float ScaleAt(float d) const;
    // Player one's last active input kind.
    static ActiveInputType PlayerOneInputType();

private:
    void OnGridInitialised(Corvane::UI::ScrollGrid* grid);
    void OnScrollValueChanged(Engine::Vector2) { m_scaleDirty = true; }
    void OnActiveInputTypeChanged(ActiveInputType input);
    void Navigate(int by);
    void UpdateScales(Corvane::UI::ScrollGrid& grid);
    void Unsubscribe();

    std::vector<HowToPlayItem> m_data;
    int m_activeMiddleIndex = -1;
    int m_selectedIndex = 0;
    bool m_scaleDirty = true;
    bool m_subscribed = false;
};

}  // namespace Vitrel::UI
