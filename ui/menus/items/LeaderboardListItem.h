#pragma once
// One row of a leaderboard list: rank, name and score columns, or one status
// text (loading, no data, signed out, no internet) when the row shows status
// texts at all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/leaderboards/ScoreNote.h"
#include "ui/menus/controllers/IUIItem.h"
#include "ui/screens/data/LeaderboardItemData.h"

namespace Vitrel::UI::Components {

class LeaderboardListItem : public Engine::Cloneable<LeaderboardListItem, Engine::Behaviour>,
                            public Controllers::IUIItem {
public:
    Engine::Ref<Engine::MeshTextLabel> _rating;
    Engine::Ref<Engine::MeshTextLabel> _name;
    Engine::Ref<Engine::MeshTextLabel> _count;
    Engine::Ref<Engine::GameObject> _selected;
    Engine::Color _selectedColor = Engine::Color::white();
    Engine::Ref<Engine::MeshTextLabel> _defaultLabel;

    LeaderboardListItem() = default;
    LeaderboardListItem(const LeaderboardListItem& other);

    void Init(const std::shared_ptr<Data::LeaderboardItemData>& itemData, bool defaultTexted, bool rated);
    void Init(const std::shared_ptr<Data::IUIItemData>& item, bool defaultTexted, bool rated);

    void ToNoDatad();
    void ToSignedOut();
    void ToLoading();
    void ToClear();
    void ToScoresShowing();
    void SetTexts(const std::string& rating, const std::string& name, const std::string& count);
    // One score of a board: the score shown as a time on boards that keep
    // times, otherwise in decimal digits.
    void SetTexts(uint64_t rank, const std::string& name, int64_t score, bool scoresIsTime);
    void SetTexts(const Leaderboards::ScoreNote& note, bool scoresIsTime) {
        SetTexts(note.Rating, note.Name, note.Scores, scoresIsTime);
    }
    void SetTextsDefault(const std::string& userName) { SetTexts("", userName, "0"); }
    void FontsSize(float size);

    void DoSelect() override;
    void DoDeselect() override;
    void DoNext() override {}
    void DoPrev() override {}
    void DoSubmit() override {}
    Engine::GameObject* ItemObject() override { return gameObject(); }

    void Awake() override;
    void OnDestroy() override {
        m_subscriptions.clear();
        m_texts.clear();
    }

    const std::string& SignedOutText() const { return _signedOutText; }

private:
    void ShowDefault(const std::string& text);
    void SetColumnsColour(Engine::Color colour);
    void Keep(const std::shared_ptr<Mirel::Localization::IRxLocale>& text, std::string& into);

    Engine::Color _defaultColor = Engine::Color::white();
    bool _rated = false;
    bool _defaultTexted = false;
    std::string _signedOutText;
    std::string _noDataText;
    std::string _loadingText;
    std::string _noInternetText;
    std::vector<Base::Disposable> m_subscriptions;
    // The reactive texts are held while subscribed, so language changes reach the row.
    std::vector<std::shared_ptr<Mirel::Localization::IRxLocale>> m_texts;
};

}  // namespace Vitrel::UI::Components
