/*
 * Steps the player through a few blocks, showing one at a time, and maps button names to the
 * steps. The thumb choices swap the block in place, while the others finish by cancelling the
 * content. Opening puts input into UI mode and disposal puts the previous mode back.
 */
#include "ui/menus/popups/RateGamePopup.h"

#include "core/platform/Links.h"
#include "engine/runtime/Application.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI {

IInputManager* RateGamePopup::Input() const {
    return m_contentData && m_contentData->UIContext() ? m_contentData->UIContext()->InputManager() : nullptr;
}

void RateGamePopup::OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) {
    AGenericScreen::OnIniting(data);
    ShowOnly(m_havingFunBlock.get());
    if (IInputManager* input = Input()) input->SetMode(InputMode::UI);
}

void RateGamePopup::DoAction(const std::string& name) {
    // A name outside this list is ignored and leaves the popup as it is.
    if (name == "ThumbUp") GoToGreat();
    else if (name == "ThumbDown") GoToSorry();
    else if (name == "NoThanks") Cancel();
    else if (name == "Rate") ShowRateGame();
    else if (name == "Contact") ShowCustomerSupport();
}

void RateGamePopup::GoToGreat() {
    ShowOnly(m_greatToHearBlock.get());
}

void RateGamePopup::GoToSorry() {
    StopOffers();
    ShowOnly(m_sorryToHearBlockGoogle.get());
}

void RateGamePopup::ShowRateGame() {
    // Offers end before the link opens, so the choice is already in the progression data when the
    // game hands over to the browser or store.
    StopOffers();
    Engine::Application::OpenURL(Corvane::Core::Links::RateGame());
    Cancel();
}

void RateGamePopup::ShowCustomerSupport() {
    // Leaves the offers alone, since on the thumb-down path GoToSorry has already ended them.
    Engine::Application::OpenURL(Corvane::Core::Links::CustomerSupport());
    Cancel();
}

void RateGamePopup::Cancel() {
    if (m_contentData) m_contentData->Cancel();
}

void RateGamePopup::OnDisposing() {
    AGenericScreen::OnDisposing();
    if (IInputManager* input = Input()) input->SetMode(input->GetPreviousMode());
}

void RateGamePopup::ShowOnly(SelectionGroupHandler* block) {
    // A null block hides all four, because no live block equals it.
    for (SelectionGroupHandler* each : {m_havingFunBlock.get(), m_greatToHearBlock.get(), m_sorryToHearBlockApple.get(),
                                        m_sorryToHearBlockGoogle.get()})
        if (each) each->gameObject()->SetActive(each == block);
    // The opening block returns here and leaves the selection untouched; only the later steps move
    // it to their block.
    if (!block || block == m_havingFunBlock.get()) return;
    if (auto* screenHandler = dynamic_cast<SelectionGroupHandler*>(m_selectionHandler.get()))
        screenHandler->SetSelectionTo(block);
}

void RateGamePopup::StopOffers() const {
    const Actions::UIActionsContext* actions = m_contentData ? m_contentData->UIContext().get() : nullptr;
    // The context gives the session under a more general type, hence the cast. If any link from
    // content to progression data is missing, the schedule stays as it was.
    auto* session = actions ? dynamic_cast<Gameplay::GameplaySessionController*>(actions->GameplaySessionController())
                            : nullptr;
    Gameplay::GameplayProgression* progression = session ? session->GameplayProgression() : nullptr;
    if (progression && progression->ProgressionData) progression->ProgressionData->SetNextRateGameWorld(-1);
}

}  // namespace Vitrel::UI
