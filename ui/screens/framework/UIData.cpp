/*
 * Opens the first screen through the start action and looks up screen templates by id. GetPrefab
 * turns the framework's one-byte id into the game's enum, which keys the authored table. Both
 * report a gap in the authored data to the log rather than by throwing, so callers of GetPrefab
 * must check for null.
 */
#include "ui/screens/framework/UIData.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/DeepLinkingHandler.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Data {

using Corvane::Core::Log;

void UIData::Start() {
    if (!_startAction) {
        Log::Error(LogID::UI(), "UIData has no start action: no screen opens");
        return;
    }
    _startAction->Do(nullptr);
}

Mirel::UI::UIControllerBase* UIData::GetPrefab(Mirel::UI::Data::UIId id) {
    const VitrelUIId key = UIIdConverter::ToEnum(id);
    // Uses find because indexing the map would add an empty entry for each unknown id.
    auto found = _uiPrefabs.find(key);
    // An id that is listed but whose template reference is empty counts as missing too.
    if (found == _uiPrefabs.end() || !found->second) {
        Log::Error(LogID::UI(), "No UIController for id {0}", ToString(key));
        return nullptr;
    }
    // No screen is created here: the caller receives a plain pointer to the template's controller
    // and does not own it.
    return found->second.get();
}

// Converting to the interface pointer needs the complete handler class, which the header only
// declares, so the body stays in this file.
std::shared_ptr<::Vitrel::IDeepLinkingHandler> UIData::DeepLinkingHandler() { return m_deepLinkingHandler; }

void UIData::Register() {
    Engine::ContentType<UIData>("Vitrel.UI.Data.UIData")
        .Field("_startAction", &UIData::_startAction)
        .Field("_powerupMessageAction", &UIData::_powerupMessageAction)
        .Field("_levelLabelDisplayAction", &UIData::_levelLabelDisplayAction)
        .Field("_endTallyScreenDisplayAction", &UIData::_endTallyScreenDisplayAction)
        .Field("_gameOverScreenShowAction", &UIData::_gameOverScreenShowAction)
        .Field("_gameOverCountdownShowAction", &UIData::_gameOverCountdownShowAction)
        .Field("_showUnlockingInfoAction", &UIData::_showUnlockingInfoAction)
        .Field("_showGameHelpScreenAction", &UIData::_showGameHelpScreenAction)
        .Field("_resultsScreenDisplayAction", &UIData::_resultsScreenDisplayAction)
        .Field("_reconnectCoopControllersAction", &UIData::_reconnectCoopControllersAction)
        .Field("_uiPrefabs", &UIData::_uiPrefabs)
        .Field("m_deepLinkingHandler", &UIData::m_deepLinkingHandler);
}

}  // namespace Vitrel::UI::Data
