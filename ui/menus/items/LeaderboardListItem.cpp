/*
 * Runs one leaderboard row, which shows either its three columns or a single message label in
 * their place. Init decides whether messages are shown at all and subscribes to their localised
 * texts, the To... methods switch between the states, and SetTexts fills the columns. Selection is
 * separate from this: it toggles a marker and recolours the columns.
 */
#include "ui/menus/items/LeaderboardListItem.h"

#include "engine/platform/NetworkReachability.h"
#include "engine/runtime/GameObject.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace Vitrel::UI::Components {

namespace {
// Acts on the label's parent, so whatever else sits under that parent is shown or hidden along
// with the text.
void ShowParent(const Engine::Ref<Engine::MeshTextLabel>& label, bool show) {
    if (!label) return;
    if (Engine::GameObject* parent = label->gameObject()->parentObject()) parent->SetActive(show);
}

bool Reachable() { return Engine::InternetReachability() != Engine::NetworkReachability::NotReachable; }
}  // namespace

// The subscriptions are not copied, because their callbacks write into the strings of the object
// that made them; a copy gets only the current texts and needs its own Init to follow changes.
LeaderboardListItem::LeaderboardListItem(const LeaderboardListItem& other)
    : Cloneable(other),
      _rating(other._rating),
      _name(other._name),
      _count(other._count),
      _selected(other._selected),
      _selectedColor(other._selectedColor),
      _defaultLabel(other._defaultLabel),
      _signedOutText(other._signedOutText),
      _noDataText(other._noDataText),
      _loadingText(other._loadingText),
      _noInternetText(other._noInternetText) {}

void LeaderboardListItem::Awake() {
    // Read before any selection recolours the label. DoDeselect later gives this one colour to all
    // three columns.
    if (_rating) _defaultColor = _rating->color();
}

void LeaderboardListItem::Keep(const std::shared_ptr<Mirel::Localization::IRxLocale>& text, std::string& into) {
    if (!text) return;
    m_texts.push_back(text);
    // The callback holds a reference to the target string, so that string must outlive the
    // subscription; the callers here pass members of this object. A new value changes the stored
    // string only, and a To... call puts it on the label.
    m_subscriptions.push_back(text->Subscribe([&into](const std::string& value) { into = value; }));
}

void LeaderboardListItem::Init(const std::shared_ptr<Data::LeaderboardItemData>& itemData, bool defaultTexted,
                               bool rated) {
    _defaultTexted = defaultTexted;
    _rated = rated;
    // Without default texts the strings keep their present values, and the label stays hidden in
    // every state.
    if (!defaultTexted || !itemData) return;
    Keep(itemData->NoDataText(), _noDataText);
    Keep(itemData->SignedOutText(), _signedOutText);
    Keep(itemData->LoadingText(), _loadingText);
    Keep(itemData->NoInternetText(), _noInternetText);
}

void LeaderboardListItem::Init(const std::shared_ptr<Data::IUIItemData>& item, bool defaultTexted, bool rated) {
    _defaultTexted = defaultTexted;
    _rated = rated;
    // This kind of item has one text, which serves as the signed-out message; the other messages
    // stay as they were.
    if (defaultTexted && item) Keep(item->Text(), _signedOutText);
}

void LeaderboardListItem::ShowDefault(const std::string& text) {
    if (_defaultLabel) {
        _defaultLabel->SetText(text);
        // When messages are turned off this hides the label too, so the row ends up blank.
        _defaultLabel->gameObject()->SetActive(_defaultTexted);
    }
    ShowParent(_rating, false);
    ShowParent(_name, false);
    ShowParent(_count, false);
}

void LeaderboardListItem::ToNoDatad() { ShowDefault(_noDataText); }
// A lost connection takes precedence: offline, both the signed-out and the loading state show the
// no-internet text.
void LeaderboardListItem::ToSignedOut() { ShowDefault(Reachable() ? _signedOutText : _noInternetText); }
void LeaderboardListItem::ToLoading() { ShowDefault(Reachable() ? _loadingText : _noInternetText); }
void LeaderboardListItem::ToClear() { ShowDefault(""); }

void LeaderboardListItem::ToScoresShowing() {
    if (_defaultLabel) _defaultLabel->gameObject()->SetActive(false);
    // An unrated row keeps its rating column hidden even while scores are showing.
    ShowParent(_rating, _rated);
    ShowParent(_name, true);
    ShowParent(_count, true);
}

void LeaderboardListItem::SetTexts(const std::string& rating, const std::string& name, const std::string& count) {
    if (_rating) _rating->SetText(rating);
    if (_name) _name->SetText(name);
    if (_count) _count->SetText(count);
    // Hides the message but does not bring back columns hidden by ShowDefault; ToScoresShowing
    // does that.
    if (_defaultLabel) _defaultLabel->gameObject()->SetActive(false);
}

void LeaderboardListItem::SetTexts(uint64_t rank, const std::string& name, int64_t score, bool scoresIsTime) {
    // Rank 3 with score 1200 gives "3" and "1200", or a formatted time in place of "1200" when the
    // score is a time.
    SetTexts(std::to_string(rank), name, scoresIsTime ? VitrelFormatter::LongTimeToString(score) : std::to_string(score));
}

void LeaderboardListItem::FontsSize(float size) {
    // Loops over pointers to the references, so none is copied, and skips labels that are not set.
    for (const auto* label : {&_rating, &_name, &_count})
        if (*label) (*label)->SetFontSize(size);
}

void LeaderboardListItem::SetColumnsColour(Engine::Color colour) {
    for (const auto* label : {&_rating, &_name, &_count})
        if (*label) (*label)->SetColor(colour);
}

void LeaderboardListItem::DoSelect() {
    // Listeners run before the highlight, so one that deselects the previous row does so before
    // this row lights up.
    Selected.Invoke(this);
    if (_selected) _selected->SetActive(true);
    SetColumnsColour(_selectedColor);
}

void LeaderboardListItem::DoDeselect() {
    if (_selected) _selected->SetActive(false);
    SetColumnsColour(_defaultColor);
}

}  // namespace Vitrel::UI::Components
