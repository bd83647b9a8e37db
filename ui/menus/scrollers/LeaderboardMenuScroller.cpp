/*
 * Keeps a fixed set of row widgets and refills them instead of making rows per score. Init picks
 * the row count from the screen ratio, clones the template that many times and hooks up the
 * events. Paging changes the rank position of the first row and raises UpperIndexChanged; the
 * scores for that position are handed in from outside through FillItems, or the rows are set to a
 * status. The up arrow follows both the position and the selector.
 */
#include "ui/menus/scrollers/LeaderboardMenuScroller.h"

#include <algorithm>
#include <string>

#include "base/MainThreadDispatcher.h"
#include "core/Log.h"
#include "engine/runtime/Object.h"
#include "engine/ui/RectTransform.h"
#include "localisation/IRxLocale.h"
#include "ui/menus/controllers/UISelectorEndless.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/screens/data/LeaderboardItemData.h"
#include "ui/screens/framework/IUIItemData.h"

namespace Vitrel::UI::Components {

namespace {

using Gameplay::ScoresSection;
constexpr int kBoards = static_cast<int>(ScoresSection::Count);

// Wraps in both directions. The remainder of a negative number is negative in C++, hence the added
// kBoards: with seventeen boards -1 becomes 16, and 17 becomes 0.
ScoresSection Board(int value) { return static_cast<ScoresSection>(((value % kBoards) + kBoards) % kBoards); }

}  // namespace

// Copies the authored references and row counts. Rows, subscriptions, the selector and the paging
// position start at their defaults, so a copy needs its own Init.
LeaderboardMenuScroller::LeaderboardMenuScroller(const LeaderboardMenuScroller& other)
    : Cloneable(other),
      _boardItemTemplate(other._boardItemTemplate),
      _boardItemsRoot(other._boardItemsRoot),
      _ratings(other._ratings),
      _name(other._name),
      _count(other._count),
      _ratio_4_3(other._ratio_4_3),
      _ratio_16_9(other._ratio_16_9),
      _ratio_16_10(other._ratio_16_10),
      _upArrow(other._upArrow),
      _downArrow(other._downArrow) {}

void LeaderboardMenuScroller::Subscribe(const std::shared_ptr<Data::IUIItemData>& header,
                                        const Engine::Ref<Engine::MeshTextLabel>& label) {
    if (!header) return;
    std::shared_ptr<Mirel::Localization::IRxLocale> text = header->Text();
    if (!text) return;
    m_headerTexts.push_back(text);
    // The label is captured by value, so the handler does not depend on the caller's reference.
    // Text and subscription are both held until OnDestroy.
    m_subscriptions.push_back(text->Subscribe([label](const std::string& value) {
        if (label) label->SetText(value);
    }));
}

void LeaderboardMenuScroller::Init(Controllers::UIInputController* inputController,
                                   const std::shared_ptr<Data::LeaderboardItemData>& boardItemData,
                                   const std::shared_ptr<Data::IUIItemData>& ratingColumnHeader,
                                   const std::shared_ptr<Data::IUIItemData>& nameColumnHeader,
                                   const std::shared_ptr<Data::IUIItemData>& countColumnHeader) {
    Subscribe(ratingColumnHeader, _ratings);
    Subscribe(nameColumnHeader, _name);
    Subscribe(countColumnHeader, _count);
    // Must run before the rows are made: it sets _maxItemsView, which is 0 until then, and may
    // change the template's font size, which the copies take over.
    ApplyScreenRatio(ScreenRatio::Get());
    _inputController = inputController;
    if (_boardItemTemplate && _boardItemsRoot) {
        for (int i = 0; i < _maxItemsView; ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*_boardItemTemplate->gameObject(), _boardItemsRoot.get());
            // The template may be kept hidden; its rows are shown.
            copy->SetActive(true);
            auto* row = copy->GetComponent<LeaderboardListItem>();
            // A copy without the row component is left out, so _boardItems can be shorter than
            // _maxItemsView.
            if (!row) continue;
            _boardItems.push_back(row);
            // Only every other row carries the status texts.
            row->Init(boardItemData, i % 2 == 1, true);
        }
    } else {
        Corvane::Core::Log::Error(Vitrel::LogID::UI(), "LeaderboardMenuScroller on {0} has no row template or root",
                                  gameObject()->name());
    }
    UpperIndexChanged.Add({this, &LeaderboardMenuScroller::OnUpperIndexChanged});
    // The selector has to be assigned before Init for the up arrow to follow it.
    if (_selector) _selector->SelectedIndexChanged.Add({this, &LeaderboardMenuScroller::OnSelectionChanged});
}

void LeaderboardMenuScroller::ApplyScreenRatio(ScreenRatio::Type ratio) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    // Scales the current height, not an authored one, so a second call scales again: 800 at 0.85
    // gives 680, then 578.
    auto scaleHeight = [rect](float factor) {
        if (rect) rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, rect->rect().height * factor);
    };
    switch (ratio) {
        case ScreenRatio::Type::ratio4_3:
            _maxItemsView = _ratio_4_3;
            scaleHeight(1.3f);
            if (_boardItemTemplate) _boardItemTemplate->FontsSize(24);
            return;
        case ScreenRatio::Type::ratio16_9:
            scaleHeight(0.85f);
            _maxItemsView = _ratio_16_9;
            return;
        case ScreenRatio::Type::ratio16_10:
            _maxItemsView = _ratio_16_10;
            return;
    }
    Corvane::Core::Log::Error(Vitrel::LogID::UI(), "Unknown screen ratio");
}

// Setting the same position raises no event, and the value is taken without a range check.
void LeaderboardMenuScroller::SetUpperIndex(int value) {
    if (value == _upperIndex) return;
    _upperIndex = value;
    UpperIndexChanged.Invoke(value);
}

void LeaderboardMenuScroller::PageDown() {
    // With no rows a page has no length, and the event would announce a move that did not happen.
    if (!_active || _maxItemsView == 0) return;
    _upperIndex += _maxItemsView;
    UpperIndexChanged.Invoke(_upperIndex);
}

void LeaderboardMenuScroller::PageUp() {
    if (!_active || _upperIndex == 0) return;
    // The first page may be a short step: from 10 with 23 rows it goes to 0, not -13.
    SetUpperIndex(std::max(0, _upperIndex - _maxItemsView));
}

// Changes the static board shared by all lists and raises no event; the rows keep their contents
// until they are filled again.
void LeaderboardMenuScroller::TabLeft() { s_currentBoardType = Board(static_cast<int>(s_currentBoardType) - 1); }

void LeaderboardMenuScroller::TabRight() { s_currentBoardType = Board(static_cast<int>(s_currentBoardType) + 1); }

// The first note goes to the first row, with no offset for _upperIndex, so the caller passes the
// page to be shown and not the whole board.
void LeaderboardMenuScroller::FillItems(const Leaderboards::ScoreNoteList& scores) {
    const bool isTime = s_currentBoardType == ScoresSection::BossRush;
    for (size_t i = 0; i < _boardItems.size(); ++i) {
        // Rows past the end of the list, and those with a null note, are cleared so that nothing
        // stays from the page before.
        if (i < scores.size() && scores[i]) {
            _boardItems[i]->SetTexts(*scores[i], isTime);
            _boardItems[i]->ToScoresShowing();
        } else {
            _boardItems[i]->ToClear();
        }
    }
}

// Like the two methods below, puts every row in the same state; which rows carry the status texts
// was settled in Init.
void LeaderboardMenuScroller::SetItemsToNoDatad() {
    for (LeaderboardListItem* row : _boardItems) row->ToNoDatad();
}

void LeaderboardMenuScroller::SetItemsToLoading() {
    for (LeaderboardListItem* row : _boardItems) row->ToLoading();
}

void LeaderboardMenuScroller::SetItemsToSignedOut() {
    for (LeaderboardListItem* row : _boardItems) row->ToSignedOut();
}

// Being inactive also blocks PageDown and PageUp, while the rows can still be filled.
void LeaderboardMenuScroller::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    if (_selector) _selector->SetActive(active);
}

// The up arrow is hidden when the first row is selected and the list is at position 0; either one
// being further down shows it.
void LeaderboardMenuScroller::OnSelectionChanged(int index) { ShowUpArrowLater(!(index == 0 && _upperIndex == 0)); }

void LeaderboardMenuScroller::OnUpperIndexChanged(int value) {
    // Without a selector the position alone decides.
    const bool onFirstRow = !_selector || _selector->SelectedIndex() == 0;
    ShowUpArrowLater(!(value == 0 && onFirstRow));
}

// Decided now, applied at the dispatcher's next run.
void LeaderboardMenuScroller::ShowUpArrowLater(bool show) {
    // The posted call holds its own reference and not this object, so it can run after the
    // scroller is gone; the arrow is checked again at that time.
    Engine::Ref<Engine::GameObject> arrow = _upArrow;
    Base::MainThreadDispatcher::Post([arrow, show] {
        if (arrow) arrow->SetActive(show);
    });
}

// Handlers left on a selector are tied to this component and skipped once
// it is gone; the selector itself may already be freed by its menu.
void LeaderboardMenuScroller::OnDestroy() {
    // Subscriptions are dropped first, while the texts they listen to are still held.
    m_subscriptions.clear();
    m_headerTexts.clear();
}

}  // namespace Vitrel::UI::Components
