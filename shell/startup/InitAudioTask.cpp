/*
 * Runs as a routine with two waits, first for the asset bundles and then for the audio
 * controller's library, and publishes the controller in the services bag between them.
 */
#include "shell/startup/InitAudioTask.h"

#include "bundles/AssetBundleManager.h"
#include "bundles/BundleAudioClipSource.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "shell/audio/AudioController.h"
#include "shell/startup/StartupSteps.h"

namespace Vitrel {

Base::Routine InitAudioTask::DoStart() {
    Vitrel::Services& services = *_context->Services();

    // Whether the bundles are there or not, start-up goes on.
    Base::Task<bool> bundles = Corvane::AssetBundleManager::AssetBundleManager::Initialise(nullptr, "");
    // The predicate holds its own copy of the task handle and checks completion only; the bool
    // result is not looked at.
    auto bundlesEnded = [bundles] { return bundles.IsCompleted(); };
    co_yield Base::WaitUntil{bundlesEnded};
    // The audio libraries take their clips from the bundles from now on.
    Corvane::AssetBundleManager::BundleAudioClipSource::UseForAudioLibraries();

    Audio::AudioController* controller = Engine::FindObjectOfType<Audio::AudioController>();
    if (!controller) {
        Engine::GameObject* made = StartupSteps::InstantiateTemplate(AUDIO_CONTROLLER);
        controller = made->GetComponentInChildren<Audio::AudioController>(true);
        if (!controller) StartupSteps::ThrowMissingAsset(AUDIO_CONTROLLER);
    }
    services.AudioController = controller;
    // SettingsSaver is filled in by InitComponentsTask, so that task has to run earlier, as
    // InitData's order arranges.
    controller->Initialize(AUDIO_LIBRARY, services.SettingsSaver.get());

    auto inited = [controller] { return controller->Inited(); };
    co_yield Base::WaitUntil{inited};
}

}  // namespace Vitrel
