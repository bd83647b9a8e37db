// The profile restart: the game scene is rebuilt on the new profile's file.
// The old file is written before anything is torn down, the cover hides the
// empty scene in between, and the new start-up (which the reloaded "Entry"
// scene runs) finds the adapter already holding the new profile.
#include "core/kvs/DefaultSave.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/Resources.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/OperationTask.h"
#include "engine/runtime/SceneManager.h"
#include "input/UIContentDataHolder.h"
#include "localisation/LocalisationManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/profiles/MultiProfileManager.h"
#include "platform/profiles/ProfileDocuments.h"
#include "shell/audio/IAudioController.h"
#include "ui/menus/widgets/RestartLoadingScreen.h"
#include "ui/screens/framework/GlobalDarkenator.h"

namespace Vitrel {

namespace {

constexpr const char* GameScene = "Entry";

Base::Task<std::shared_ptr<Engine::SceneOperation>> Await(std::shared_ptr<Engine::SceneOperation> operation,
                                                          const char* what) {
    std::shared_ptr<Engine::SceneOperation> done = co_await Engine::ToTask(std::move(operation));
    if (!done->succeeded())
        throw Base::InvalidOperationException(std::string("Profile restart: could not ") + what + " the scene Entry");
    co_return done;
}

}  // namespace

Base::Task<void> MultiProfileManager::Restart() {
    std::shared_ptr<Services> services = m_services;
    Engine::SceneManager& scenes = Engine::SceneManager::Current();

    // 1-3: no input, a paused game unpaused, no music.
    if (services && services->InputManager) services->InputManager->SetMode(InputMode::Disabled);
    if (services && services->TimeController && services->TimeController->IsPaused()) {
        Input::UIContentDataHolder::GetInstance().IsPaused = false;
        services->TimeController->UnPause();
        if (services->RumbleController) services->RumbleController->Unpause();
        if (services->AudioController) services->AudioController->UnPauseAll();
        if (UI::GlobalDarkenator::Exists()) UI::GlobalDarkenator::Instance()->Show(false);
    }
    if (services && services->AudioController) services->AudioController->StopMusic(Audio::AudioPriority::Normal);

    // 4-6: covered, the old profile's file written, the game scene gone.
    co_await UI::RestartLoadingScreen::Show();
    Corvane::Core::KVS::DefaultSave::Instance().Save();
    co_await Await(scenes.UnloadSceneAsync(GameScene), "unload");

    // 7-8: something keeps listening while no scene has a listener; the
    // per-profile singletons that outlive scene loads go so the new
    // start-up makes them again.
    Engine::GameObject* listener = Engine::GameObject::Create("TmpListener");
    listener->AddComponent<Engine::AudioListener>();
    if (Corvane::Localisation::LocalisationManager::Exists())
        Engine::Object::Destroy(Corvane::Localisation::LocalisationManager::Instance()->gameObject());
    DestroyTutorialObjects();
    if (Corvane::Analytics::Analytics::Exists())
        Engine::Object::Destroy(Corvane::Analytics::Analytics::Instance()->gameObject());

    // 9-10: the destroyed objects leave at the end of this frame; their
    // assets are then free. (The collection of step 11 has no counterpart:
    // memory is released as the objects go.)
    co_await Base::Yield{};
    Engine::Resources::UnloadUnusedAssets();

    // 12: the new start-up begins with the reloaded scene.
    std::shared_ptr<Engine::SceneOperation> loaded = co_await Await(scenes.LoadSceneAdditive(GameScene), "load");
    scenes.SetActiveScene(loaded->scene());

    // 13-15.
    Engine::Object::Destroy(listener);
    co_await UI::RestartLoadingScreen::Hide();
    m_multiProfilePlatform->Reinitialise();
}

}  // namespace Vitrel
