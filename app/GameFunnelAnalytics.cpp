/*
 * Builds the game's analytic events and passes them through one gate, SendAnalyticEvent, which
 * forwards an event only while the network state reads online. Once Install has run, a funnel step
 * reported to AnalyticsUtils arrives in SendFunnelEvent, gains the controller name if one is
 * known, and leaves through that same gate. The functions are static and keep no state; the
 * controller is looked up in the input manager's static tables at the moment of sending.
 */
#include "app/GameFunnelAnalytics.h"

#include <type_traits>
#include <variant>

#include "base/Format.h"
#include "core/NetworkState.h"
#include "engine/runtime/Debug.h"
#include "input/InputManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/EventIDs.h"
#include "platform/analytics/ParameterIDs.h"
#include "shell/startup/INativeInputController.h"

namespace Vitrel {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::EventIDs;

namespace {

constexpr int FirstPlayer = 0;

// Picks the text form by the alternative the variant holds. The branches are "if constexpr", so
// Base::Format is not instantiated for the unset value or for EnumValue, and need not know how to
// print them.
std::string ValueText(const AnalyticEvent::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<V, Corvane::Analytics::EnumValue>) {
                // An enum value without a name falls back to its number: an empty Name with Number
                // 3 gives "3".
                return v.Name.empty() ? std::to_string(v.Number) : v.Name;
            } else {
                return Base::Format("{0}", v);
            }
        },
        value);
}

bool Online() {
    using Corvane::Core::NetworkState;
    // Without an instance the device counts as offline, so an event sent before the network state
    // exists is dropped.
    NetworkState* state = NetworkState::Instance();
    return state && NetworkState::CurrentState() == NetworkState::Status::Online;
}

}  // namespace

// Hands over a static function, so no object has to stay alive for the sender to work.
void GameFunnelAnalytics::Install() { AnalyticsUtils::SetFunnelSender(&GameFunnelAnalytics::SendFunnelEvent); }

void GameFunnelAnalytics::SendAnalyticEvent(AnalyticEvent& analyticEvent) {
    if (!Online()) {
        Engine::Debug::LogWarning("Cannot send analytic event, no internet connection!");
        return;
    }
    Corvane::Analytics::Analytics::Send(analyticEvent);
}

void GameFunnelAnalytics::SendFunnelEvent(const FunnelEvent& evt) {
    AnalyticEvent e(EventIDs::FUNNEL_NUF, true);
    e.AddInt(VitrelParameterIDs::VERSION, AnalyticsUtils::FUNNEL_VERSION)
        .AddInt(VitrelParameterIDs::PROGRESSION, evt.Progression)
        .AddString(VitrelParameterIDs::STEP_DETAIL, evt.StepDetail);
    const std::string controller = ControllerName();
    // With no known controller the parameter is left out, not sent empty: the event then carries
    // only version, progression and stepDetail.
    if (!controller.empty()) {
        Engine::Debug::LogWarning(Base::Format("Adding controller name to funnel event: {0}", controller));
        e.AddString(VitrelParameterIDs::DETAILS, controller);
    }
    SendAnalyticEvent(e);
}

// The last active layout wins whenever player 0 has an entry there, even an empty one; the active
// variant is asked only when that entry is absent.
std::string GameFunnelAnalytics::ControllerName() {
    const auto& layouts = Input::InputManager::LastActiveDeviceLayout;
    if (const auto found = layouts.find(FirstPlayer); found != layouts.end()) return found->second;
    const auto& variants = Input::InputManager::ActiveInputVariants;
    if (const auto found = variants.find(FirstPlayer); found != variants.end() && found->second)
        return found->second->PhysicalDeviceLayoutName();
    return {};
}

void GameFunnelAnalytics::SendLevelStartEvent(Gameplay::GameMode, int, int) {
    AnalyticEvent e(EventIDs::LEVEL_START, true);
    SendAnalyticEvent(e);
}

void GameFunnelAnalytics::SendLevelEndEvent(Gameplay::GameMode, int, int, bool success) {
    AnalyticEvent e(EventIDs::LEVEL_END, true);
    e.AddInt(VitrelParameterIDs::SUCCESS, success ? 1 : 0);
    SendAnalyticEvent(e);
}

void GameFunnelAnalytics::SendContinueEvent(Gameplay::GameMode, int, int) {
    // Continue and restart share one event ID, so the category parameter is what tells them apart.
    AnalyticEvent e(EventIDs::CTA_EVENT, true);
    e.AddString(Corvane::Analytics::ParameterIDs::CTA_CATEGORY, VitrelCTACategories::CONTINUE);
    SendAnalyticEvent(e);
}

void GameFunnelAnalytics::SendRestartEvent(Gameplay::GameMode, int, int) {
    AnalyticEvent e(EventIDs::CTA_EVENT, true);
    e.AddString(Corvane::Analytics::ParameterIDs::CTA_CATEGORY, VitrelCTACategories::RESTART);
    SendAnalyticEvent(e);
}

// Adds only the indexes that mean something in the mode. World 2, level 5 gives World=2 and
// Level=5 in Classic, just Level=5 in Bonus and BossRush, and neither in other modes. Indexes go
// out as passed, with no shift to counting from one.
void GameFunnelAnalytics::AddModeParams(AnalyticEvent& analyticEvent, Gameplay::GameMode gameMode, int worldIndex,
                                        int levelIndex) {
    analyticEvent.AddString(VitrelParameterIDs::MODE, Gameplay::ToString(gameMode));
    switch (gameMode) {
        case Gameplay::GameMode::Classic:
            analyticEvent.AddInt(VitrelParameterIDs::WORLD, worldIndex).AddInt(VitrelParameterIDs::LEVEL, levelIndex);
            break;
        case Gameplay::GameMode::Bonus:
        case Gameplay::GameMode::BossRush: analyticEvent.AddInt(VitrelParameterIDs::LEVEL, levelIndex); break;
        default: break;
    }
}

// Writes to the log and sends nothing, despite the wording of the message. An integer attribute
// World of 2 is appended as " World=2".
void GameFunnelAnalytics::DebugEvent(const AnalyticEvent* analyticEvent) {
    if (!analyticEvent) {
        Engine::Debug::LogError("Trying to send null analytic event!");
        return;
    }
    std::string text = "Sending analytic event: EventID=" + analyticEvent->Name;
    for (const auto& [name, value] : analyticEvent->Attributes) text += Base::Format(" {0}={1}", name, ValueText(value));
    Engine::Debug::LogWarning(text);
}

}  // namespace Vitrel
