/*
 * Settles where the program saves: the profile is awaited first, then its file replaces the
 * default save, and only after that are cloud data and sign-in handled.
 */
#include "shell/startup/InitMultiProfileTask.h"

#include "core/NetworkState.h"
#include "core/kvs/DefaultSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "shell/startup/StartupNeighbours.h"
#include "shell/startup/StartupSteps.h"

namespace Vitrel {

Base::Routine InitMultiProfileTask::DoStart() {
    IMultiProfileManager& profiles = StartupNeighbours::Current().ProfileManager();
    Base::Task<std::shared_ptr<UserProfile>> initialising = profiles.Initialise(m_context->Services());
    co_yield StartupSteps::Await(initialising);
    // Read only after the wait, when the task has ended; a null profile is an accepted result.
    std::shared_ptr<UserProfile> profile = initialising.Result();
    // Without a profile the save stays the program's own.
    if (profile)
        Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>(profile->KVSFilePath));
    profiles.InitLocalCloudSaveData();
    // When the network is not online, the routine ends without a sign-in attempt.
    if (Corvane::Core::NetworkState::CurrentState() == Corvane::Core::NetworkState::Status::Online)
        co_yield StartupSteps::Await(profiles.SignInToZephron());
}

}  // namespace Vitrel
