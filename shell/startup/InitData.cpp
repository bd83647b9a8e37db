#include "shell/startup/InitData.h"

#include "engine/runtime/Debug.h"
#include "shell/startup/DoBenchmarkTask.h"
#include "shell/startup/InitAudioTask.h"
#include "shell/startup/InitGameplayTask.h"
#include "shell/startup/InitMultiProfileTask.h"

namespace Vitrel {

InitData::InitData() {
    Engine::Debug::Log("INITING DATA.");
    m_servicesTask = std::make_shared<CreateServicesTask>();
    auto benchmark = std::make_shared<DoBenchmarkTask>();
    auto multiProfile = std::make_shared<InitMultiProfileTask>();
    auto components = std::make_shared<InitComponentsTask>();
    auto audio = std::make_shared<InitAudioTask>();
    auto ui = std::make_shared<InitUITask>();
    auto gameplay = std::make_shared<InitGameplayTask>();

    m_order = {m_servicesTask, benchmark, multiProfile, components, audio, ui, gameplay};

    // The benchmark handed to the multi-profile task and the multi-profile
    // task handed to the components task are not taken by them.
    m_dependencies = {
        {multiProfile, {m_servicesTask, benchmark}},
        {components, {m_servicesTask, multiProfile}},
        {audio, {m_servicesTask}},
        {ui, {m_servicesTask}},
        {gameplay, {m_servicesTask, components, ui}},
    };
}

}  // namespace Vitrel
