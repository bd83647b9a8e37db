/*
 * Adds the current user's id and the advertising id to an event; the first is left out when there
 * is no user to ask, the second is added in either case.
 */
#include "platform/analytics/SystemSegmentationProvider.h"

#include <string>

#include "backend/CoreObjectManager.h"
#include "backend/User.h"
#include "backend/services/UserService.h"
#include "core/platform/Parameters.h"
#include "platform/analytics/AnalyticEvent.h"
#include "platform/analytics/ParameterIDs.h"

namespace Corvane::Analytics {

void SystemSegmentationProvider::AttachCommonSegmentationParams(AnalyticEvent& e) {
    AddZephronID(e);
    AddAdvertisingID(e);
}

void SystemSegmentationProvider::AddZephronID(AnalyticEvent& e) {
    const Zephron::IOnlineServiceManager* services = Zephron::CoreObjectManager::ServiceManager;
    // Until the service manager, the user service and a current user all exist, the event goes
    // without this parameter.
    if (!services) return;
    const auto* users = services->GetService<Zephron::Services::UserService>();
    if (!users || !users->CurrentUser()) return;
    e.AddString(ParameterIDs::ZEPHRON_ID, std::to_string(users->CurrentUser()->ZephronID));
}

void SystemSegmentationProvider::AddAdvertisingID(AnalyticEvent& e) {
    // With tracking off the parameter is still added, as the four-letter text "null".
    e.AddString(ParameterIDs::ADVERTIZING_ID,
                Core::Parameters::IsAdvertisingTrackingEnabled() ? Core::Parameters::AdvertisingID() : "null");
}

}  // namespace Corvane::Analytics
