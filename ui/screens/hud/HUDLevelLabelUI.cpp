/*
 * Runs the centred label as coroutines. While the element is active, each LevelCreated event
 * starts ShowStartLevelRoutine, which picks the lines from the world and level data, hands them to
 * ShowSequence and waits. Once the label is done it checks that the canvas and level are still the
 * ones it began with, and only then starts play. Other callers use ShowSequence directly and learn
 * of a cancellation through their callback.
 */
#include "ui/screens/hud/HUDLevelLabelUI.h"

#include "engine/animation/Animation.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/startup/FlashShower.h"
#include "shell/startup/IInputManager.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

void HUDLevelLabelUI::OnInitialise(HUDMainCanvas* hudMain) {
    m_hudMain = hudMain;
    m_worldProgressController = hudMain->WorldProgressController();
    m_inputManager = hudMain->InputManager();
}

// Add here and Remove in OnDeactivateElement both build their handler with LevelCreatedHandler, so
// the two match.
void HUDLevelLabelUI::OnActivateElement() {
    if (m_worldProgressController) m_worldProgressController->LevelCreated.Add(LevelCreatedHandler());
}

void HUDLevelLabelUI::OnDeactivateElement() {
    if (m_worldProgressController) m_worldProgressController->LevelCreated.Remove(LevelCreatedHandler());
}

// Keeps the label out of sight until a sequence switches the container on.
void HUDLevelLabelUI::Start() {
    if (m_container) m_container->SetActive(false);
}

void HUDLevelLabelUI::ShowStartLevelSequence() { StartCoroutine(ShowStartLevelRoutine()); }

// A missing container counts as cancelled, which lets ShowSequence use it unchecked afterwards.
// Without an input manager, the menus cannot cancel.
bool HUDLevelLabelUI::CheckCancellation() const {
    if (!m_container) return true;
    return m_inputManager && m_inputManager->GetMode() == InputMode::UI;
}

// The last parameter is ignored. An empty key disables the text component instead of setting blank
// text, so a later call with a real key has to enable it again first.
void HUDLevelLabelUI::SetLabel(VitrelLocaliseSmartText* label, const std::string& key, bool) {
    if (!label) return;
    Corvane::UI::SmartText* text = label->Target();
    if (key.empty()) {
        if (text) text->SetEnabled(false);
        return;
    }
    if (text) text->SetEnabled(true);
    label->SetText(key, VitrelLocaliseSmartText::Parameters{});
}

// The strings and the callback are taken by value so that the coroutine frame owns them for as
// long as the clip plays.
Base::Routine HUDLevelLabelUI::ShowSequence(std::string mainLabel1, std::string mainLabel2, std::string subLabel,
                                            std::function<void()> onCancelled) {
    // Callers may run this on another component's routines: the element can
    // be destroyed between frames, so everything is reached through a Ref.
    Engine::Ref<HUDLevelLabelUI> self(this);
    SetLabel(m_mainLabel1.get(), mainLabel1);
    SetLabel(m_mainLabel2.get(), mainLabel2);
    if (m_subLabel) {
        Engine::Transform* parent = m_subLabel->transform()->parent();
        // The sub label's parent is switched, so whatever else belongs to that line goes with it;
        // a label without a parent is switched itself.
        Engine::GameObject* subLine = parent ? parent->gameObject() : m_subLabel->gameObject();
        subLine->SetActive(!subLabel.empty());
        if (!subLabel.empty()) SetLabel(m_subLabel.get(), subLabel);
    }
    if (m_container) m_container->SetActive(true);
    // The second line alone picks the clip: an empty mainLabel2 plays m_singleLabelAnimation,
    // whether or not there is a sub label.
    if (m_animation) m_animation->Play(mainLabel2.empty() ? m_singleLabelAnimation : m_doubleLabelAnimation);

    while (self && self->m_animation && self->m_animation->isPlaying()) co_yield Base::NextFrame{};

    // `self` has to be tested first, because CheckCancellation reads members of the element.
    if (!self || self->CheckCancellation()) {
        if (onCancelled) onCancelled();
        co_return;
    }
    self->m_container->SetActive(false);
}

Base::Routine HUDLevelLabelUI::ShowStartLevelRoutine() {
    // Only the Levels kind of progress controller carries the world and level data needed here.
    // With another kind, or no world data, the routine ends without showing a label or starting
    // play.
    auto* progress = dynamic_cast<Gameplay::Levels::WorldProgressController*>(m_worldProgressController);
    const Gameplay::WorldData* world = progress ? progress->CurrentWorldData() : nullptr;
    if (!world) co_return;
    // The lines are named before the co_yield: g++ 12 mis-destroys
    // temporaries built inside one.
    std::string first = world->WorldName(), second, sub;
    const std::string title = progress->CurrentLevelData() ? progress->CurrentLevelData()->Title() : std::string();
    // Remembered so that, after the wait, a level built in the meantime can be told from this one.
    Gameplay::Levels::LevelController* built = progress->CurrentLevelController();
    // In Classic, level index 0 shows the world name, the level title and the flavour text; index
    // 3 shows only its title, on one line. Bonus and BossRush do the same without the flavour
    // text. Other modes keep just the world name.
    switch (world->GameMode()) {
        case Gameplay::GameMode::Classic:
        case Gameplay::GameMode::Bonus:
        case Gameplay::GameMode::BossRush:
            if (progress->LevelIndex() == 0) {
                second = title;
                if (world->GameMode() == Gameplay::GameMode::Classic) sub = world->FlavourText();
            } else {
                first = title;
            }
            break;
        default: break;
    }
    std::function<void()> noCallback;
    // A cancelled sequence returns here just like a finished one, so the checks below decide about
    // starting play in both cases.
    co_yield ShowSequence(first, second, sub, noCallback);
    // A world that ended meanwhile has unbound its canvas: nothing to start.
    if (!m_hudMain || HUDMainCanvas::Instance() != m_hudMain.get()) co_return;
    // While the flash overlay shows, the flash's own actions start play.
    auto* flash = Engine::FindObjectOfType<FlashShower>(true);
    // Finding the overlay is not enough; it holds back the start only while it is active in the
    // hierarchy.
    if (flash && flash->gameObject()->activeInHierarchy()) co_return;
    // A level already started (or another one since) is not started again.
    Gameplay::Levels::LevelController* level = progress->CurrentLevelController();
    if (!level || level != built || level->IsLevelStarted()) co_return;
    progress->StartGameplay();
}

void HUDLevelLabelUI::RegisterContentType() {
    Engine::ContentType<HUDLevelLabelUI>("Vitrel.UI.HUDLevelLabelUI")
        .Field("m_container", &HUDLevelLabelUI::m_container)
        .Field("m_animation", &HUDLevelLabelUI::m_animation)
        .Field("m_mainLabel1", &HUDLevelLabelUI::m_mainLabel1)
        .Field("m_mainLabel2", &HUDLevelLabelUI::m_mainLabel2)
        .Field("m_subLabel", &HUDLevelLabelUI::m_subLabel)
        .Field("m_singleLabelAnimation", &HUDLevelLabelUI::m_singleLabelAnimation)
        .Field("m_doubleLabelAnimation", &HUDLevelLabelUI::m_doubleLabelAnimation);
}

}  // namespace Vitrel::UI
