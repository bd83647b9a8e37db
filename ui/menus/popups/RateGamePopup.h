#pragma once
// Asks whether the player is having fun, in up to three steps: a thumb up
// leads to the store rating, a thumb down to the support page. A thumb down
// or a rating ends every later offer; declining at the first step keeps the
// schedule. The input mode it found is restored when it goes.
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "ui/screens/data/MenuContentData.h"
#include "ui/screens/generic/AGenericScreen.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel {
class IInputManager;
}
namespace Vitrel::Gameplay {
class GameplayProgressionData;
}

namespace Vitrel::UI {

class RateGamePopup final : public Engine::Cloneable<RateGamePopup, AGenericScreen<Data::Content::MenuContentData>> {
public:
    // The worlds after which the results screen offers the popup; after
    // these NextRateGameWorld is -1, never again.
    static constexpr int FIRSTRATEGAMEWORLD = 1;
    static constexpr int SECONDRATEGAMEWORLD = 4;

    Engine::Ref<SelectionGroupHandler> m_havingFunBlock;
    Engine::Ref<SelectionGroupHandler> m_greatToHearBlock;
    Engine::Ref<SelectionGroupHandler> m_sorryToHearBlockApple;
    Engine::Ref<SelectionGroupHandler> m_sorryToHearBlockGoogle;

    void GoToGreat();
    void GoToSorry();
    void ShowRateGame();
    void ShowCustomerSupport();
    // For a button.
    void Cancel();

protected:
    void OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) override;
    void DoAction(const std::string& name) override;
    void OnDisposing() override;

private:
    void ShowOnly(SelectionGroupHandler* block);
    void StopOffers() const;
    IInputManager* Input() const;
};

}  // namespace Vitrel::UI
