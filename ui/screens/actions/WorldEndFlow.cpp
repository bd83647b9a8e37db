#include "ui/screens/actions/WorldEndFlow.h"

#include "core/Log.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/entities/HUDLevelLabelUI.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"
#include "ui/screens/hud/RoutineTask.h"

namespace Vitrel::UI::Actions {

Base::Task<bool> AwaitCallout(Gameplay::HUDLevelLabelUI* hudLevelLabel, std::string key, bool& cancelled,
                              const char* actionName) {
    // The label belongs to the world's template: once it is gone, so is the
    // world, and the callout counts as cancelled.
    Engine::Ref<Engine::Behaviour> label(dynamic_cast<Engine::Behaviour*>(hudLevelLabel));
    cancelled = false;
    if (!label) {
        Corvane::Core::Log::Error(LogID::UI(), "{0}: the world has no HUD level label", actionName);
        co_return false;
    }
    // Built before the co_await: g++ 12 mis-destroys temporaries inside one.
    Base::Routine sequence = hudLevelLabel->ShowSequence(key, "", "", [&cancelled] { cancelled = true; });
    Base::Task<void> shown = RunAsTask(*label, std::move(sequence));
    co_await shown;
    co_return label && !cancelled;
}

void PushResults(const AbstractUIAction& action, const char* actionName, const std::shared_ptr<Data::UIViewData>& data) {
    if (!data) {
        Corvane::Core::Log::Error(LogID::UI(), "{0}: no results view data for this outcome; nothing is shown", actionName);
        return;
    }
    RequireManager(action, actionName).Push(Data::UIIdConverter::ToId(Data::VitrelUIId::Results), data);
}

}  // namespace Vitrel::UI::Actions
