#pragma once
// Start-up task: initialises the asset-bundle manager, then the audio
// controller (the one already in the scene, else a new one), and waits
// until its library has loaded.
#include <memory>

#include "shell/startup/CreateServicesTask.h"

namespace Vitrel {

class InitAudioTask : public Mirel::Initialize::InitTask, public Mirel::Initialize::IContextableOf<CreateServicesTask> {
public:
    static constexpr const char* AUDIO_CONTROLLER = "Audio/AudioController";
    static constexpr const char* AUDIO_LIBRARY = "Audio/AudioLibrary";

    int Weight() override { return 1; }
    float Progress() override { return 1.0f; }
    void SetTypedContext(const std::shared_ptr<CreateServicesTask>& context) override { _context = context; }

protected:
    Base::Routine DoStart() override;

private:
    std::shared_ptr<CreateServicesTask> _context;
};

}  // namespace Vitrel
