/*
 * Steps the leaderboard viewer through boards and filters from tab inputs and submit actions. The
 * current board and filter are kept by the grid, so a step changes the grid first and then
 * refreshes the label from it. OnSetContext gives the grid its score reader and hooks the tab
 * inputs, and OnDisposing unhooks them.
 */
#include "ui/menus/leaderboards/LeaderboardsScreen.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "localisation/LocalisationManager.h"
#include "ui/screens/data/UISound.h"
#include "ui/screens/generic/SelectableWidget.h"

namespace Vitrel::UI {

using Data::Content::LeaderboardsMenuData;

// Only the authored members are copied: the input pointer and the tweens start empty, so a clone
// does not take over the original's input or kill its fades.
LeaderboardsScreen::LeaderboardsScreen(const LeaderboardsScreen& other)
    : Cloneable(other),
      m_boardTypeLabel(other.m_boardTypeLabel),
      m_filterLabel(other.m_filterLabel),
      m_flavourImage(other.m_flavourImage),
      m_flavourImage2(other.m_flavourImage2),
      m_flavours(other.m_flavours),
      m_filterHint(other.m_filterHint),
      m_backHint(other.m_backHint),
      m_leaderboardsScrollGrid(other.m_leaderboardsScrollGrid),
      m_scrollAudio(other.m_scrollAudio),
      m_filterToggleAudio(other.m_filterToggleAudio) {}

void LeaderboardsScreen::OnIniting(std::shared_ptr<LeaderboardsMenuData> data) {
    AGenericScreen::OnIniting(data);
    if (!m_contentData) return;
    Components::SetUpHint(m_filterHint.get(), m_contentData->LowerRightFirstHint());
    Components::SetUpHint(m_backHint.get(), m_contentData->LowerRightSecondHint());
}

void LeaderboardsScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    AGenericScreen::OnSetContext(context);
    if (!context) return;
    // The cast gives null when the service is missing or cannot read scores, and the grid is then
    // initialised with that null.
    if (LeaderboardsScrollGrid* grid = m_leaderboardsScrollGrid.get())
        grid->Initialise(dynamic_cast<Leaderboards::IScoresReader*>(context->LeaderboardsService()), this);
    m_playerOneInput = context->InputPlayerOne();
    if (m_playerOneInput) {
        m_playerOneInput->TabLeft.Add({this, &LeaderboardsScreen::PrevBoardType});
        m_playerOneInput->TabRight.Add({this, &LeaderboardsScreen::NextBoardType});
    }
    UpdateBoardTypeLabel();
    UpdateFilterLabel();
}

void LeaderboardsScreen::OnDisposing() {
    AGenericScreen::OnDisposing();
    if (m_playerOneInput) {
        m_playerOneInput->TabLeft.Remove({this, &LeaderboardsScreen::PrevBoardType});
        m_playerOneInput->TabRight.Remove({this, &LeaderboardsScreen::NextBoardType});
    }
    // Null marks the input as released: OnDestroy then does not dispose a second time, and Update
    // stops scrolling.
    m_playerOneInput = nullptr;
}

void LeaderboardsScreen::OnDestroy() {
    // A screen destroyed without being closed still lets go of the input.
    if (m_playerOneInput) OnDisposing();
    // The fades work on this screen's images, so they end with it.
    for (auto* tween : {&m_flavourTween, &m_flavourTween2})
        if (*tween) (*tween)->Kill();
}

bool LeaderboardsScreen::RightToLeft() const {
    using Corvane::Localisation::LocalisationManager;
    return LocalisationManager::Exists() &&
           LocalisationManager::Instance()->GlobalBidiMode() == Corvane::Localisation::BidiMode::RightToLeft;
}

void LeaderboardsScreen::PrevBoardType() {
    PlaySound(m_scrollAudio);
    RunSubmitActions();
    if (LeaderboardsScrollGrid* grid = m_leaderboardsScrollGrid.get()) {
        if (RightToLeft()) grid->NextBoardType();
        else grid->PrevBoardType();
    }
    UpdateBoardTypeLabel();
}

void LeaderboardsScreen::NextBoardType() {
    PlaySound(m_scrollAudio);
    RunSubmitActions();
    if (LeaderboardsScrollGrid* grid = m_leaderboardsScrollGrid.get()) {
        if (RightToLeft()) grid->PrevBoardType();
        else grid->NextBoardType();
    }
    UpdateBoardTypeLabel();
}

void LeaderboardsScreen::PrevFilterType() {
    RunSubmitActions();
    if (LeaderboardsScrollGrid* grid = m_leaderboardsScrollGrid.get()) grid->PrevFilterType();
    UpdateFilterLabel();
}

void LeaderboardsScreen::NextFilterType() {
    RunSubmitActions();
    if (LeaderboardsScrollGrid* grid = m_leaderboardsScrollGrid.get()) grid->NextFilterType();
    UpdateFilterLabel();
}

void LeaderboardsScreen::DoAction(const std::string& actionName) {
    // The on-screen tabs and filter button name their step; a keyboard
    // submit on one of them arrives here again as that name.
    if (actionName == kPrevBoardAction) return PrevBoardType();
    if (actionName == kNextBoardAction) return NextBoardType();
    // The board steps have returned by now because they play their own scroll sound; the filter
    // step and presses on a selected object share this one.
    PlaySound(m_filterToggleAudio);
    if (actionName == kFilterAction) return NextFilterType();
    Engine::EventSystem* events = Engine::EventSystem::current();
    Engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // A selection hidden in the hierarchy counts as none, so the submit steps the filter instead
    // of pressing something out of sight.
    if (!selected || !selected->activeInHierarchy()) {
        NextFilterType();
        return;
    }
    // A widget with an empty submit name falls through to the Button test below.
    if (auto* widget = selected->GetComponent<SelectableWidget>(); widget && !widget->SubmitAction().empty()) {
        widget->OnPointerClick(Engine::NoEventData());
        return;
    }
    if (auto* button = selected->GetComponent<Engine::Button>()) button->onClick().Invoke();
}

void LeaderboardsScreen::Update() {
    LeaderboardsScrollGrid* grid = m_leaderboardsScrollGrid.get();
    // Scrolling polls the held direction on each update, while the tabs arrive as events.
    if (grid && m_playerOneInput) grid->UpdateInputScrolling(m_playerOneInput->Direction().y);
}

void LeaderboardsScreen::UpdateBoardTypeLabel() {
    // The board is read through a static call, so the header and picture can be chosen even
    // without a grid reference.
    const Gameplay::ScoresSection board = LeaderboardsScrollGrid::CurrentBoardType();
    if (m_contentData)
        if (auto header = m_contentData->GetBoardHeader(static_cast<int>(board)))
            if (VitrelLocaliseSmartText* label = m_boardTypeLabel.get()) label->SetText(header->LocalisedText());
    Engine::UI::Image* front = m_flavourImage.get();
    Engine::UI::Image* back = m_flavourImage2.get();
    if (!front || !back) return;
    // An enabled back layer means a picture is already showing, so this step cross-fades;
    // otherwise the plain path at the end is taken.
    if (back->enabled()) {
        // The picture shown moves to the front layer and fades out while the
        // new one fades in behind it.
        front->SetColor({front->color().r, front->color().g, front->color().b, 1.0f});
        // The front has to take the back's sprite before the back gets its new one, or both layers
        // would show the new board.
        front->SetSprite(back->sprite());
        FadeFlavour(*front, 0.0f, kFlavourFadeOut, m_flavourTween);
        back->SetColor({back->color().r, back->color().g, back->color().b, 0.0f});
        back->SetSprite(FlavourOf(board));
        // Both fades start together, but the front ends after 0.5 seconds and the back after 1, so
        // in the last half second only the new picture is still changing.
        FadeFlavour(*back, 1.0f, kFlavourFadeIn, m_flavourTween2);
        return;
    }
    // On the first showing there is nothing to fade from: the front is made transparent and the
    // back gets its picture at once.
    front->SetColor({front->color().r, front->color().g, front->color().b, 0.0f});
    back->SetSprite(FlavourOf(board));
    back->SetEnabled(true);
}

void LeaderboardsScreen::UpdateFilterLabel() {
    if (!m_contentData) return;
    // Without a grid the label falls back to the User filter's header.
    const int filter = static_cast<int>(m_leaderboardsScrollGrid ? m_leaderboardsScrollGrid->CurrentFilter()
                                                                 : Leaderboards::ScoresFilter::User);
    if (auto header = m_contentData->GetFilter(filter))
        if (VitrelLocaliseSmartText* label = m_filterLabel.get()) label->SetText(header->LocalisedText());
}

std::shared_ptr<Engine::Sprite> LeaderboardsScreen::FlavourOf(Gameplay::ScoresSection board) const {
    const auto index = static_cast<size_t>(board);
    // A board beyond the list has no picture: with three pictures, values 0 to 2 find one and 3
    // gives null. A negative value would wrap to a huge index and fail the same test.
    return index < m_flavours.size() ? m_flavours[index] : nullptr;
}

void LeaderboardsScreen::FadeFlavour(Engine::UI::Image& image, float to, float seconds,
                                     std::shared_ptr<Engine::Tween>& tween) {
    // A fade still running on this layer is killed first, or quick steps would leave two tweens
    // writing the same alpha.
    if (tween) tween->Kill();
    Engine::Ref<Engine::UI::Image> target(&image);
    // The callbacks reach the image through a Ref, so if it goes away mid-fade the getter returns
    // a clear colour and the setter does nothing.
    tween = Engine::Tweens::ToAlpha([target] { return target.get() ? target.get()->color() : Engine::Color::clear(); },
                                    [target](Engine::Color c) {
                                        if (Engine::UI::Image* i = target.get()) i->SetColor(c);
                                    },
                                    to, seconds);
    // Ignoring the time scale lets the fade run on while game time is slowed or stopped.
    tween->SetIgnoreTimeScale(true)->SetTarget(image.gameObject());
}

void LeaderboardsScreen::PlaySound(Audio::AudioEventId id) const {
    // The sound is played through the content data's UI context, so before that data is set a step
    // is silent.
    if (m_contentData) Data::PlayUISound(m_contentData->UIContext().get(), id);
}

void LeaderboardsScreen::RunSubmitActions() const {
    if (m_contentData) m_contentData->Submit();
}

}  // namespace Vitrel::UI
