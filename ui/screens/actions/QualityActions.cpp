/*
 * Connects the quality option row to the quality manager: one action points the row at the current
 * tier, the other applies the tier authored on an option. Both reach the manager through one
 * helper that logs and returns null when there is none.
 */
#include "ui/screens/actions/QualityActions.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/actions/SettingsServices.h"
#include "ui/screens/data/UISelectItemData.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

namespace {

// The quality manager lives in the boot scene; a menu shown without it has
// no tier to read or set, which is logged rather than thrown from a row.
QualitySettingsManager* QualityManager(const char* actionName) {
    if (QualitySettingsManager::Exists()) return QualitySettingsManager::Instance();
    Corvane::Core::Log::Error(LogID::UI(), "{0}: no quality settings manager", actionName);
    return nullptr;
}

}  // namespace

bool InitializeQualityAction::Do(const std::shared_ptr<Data::IUIItemData>& data) {
    if (!IsEnabledOnPlatform()) return false;
    const std::shared_ptr<Data::UISelectItemData> item = SelectItemOf(data);
    // Without a select row there is nothing to point, so this ends before the manager is looked
    // up.
    if (!item) return false;
    QualitySettingsManager* quality = QualityManager("InitializeQualityAction");
    // The tier's enum value is used directly as the row index, so the options must be authored in
    // enum order. Without a manager the row falls back to index 0.
    item->SetCurrentIndex(quality ? static_cast<int>(quality->CurrentQualitySetting()) : 0);
    return true;
}

bool SetQualityAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    if (QualitySettingsManager* quality = QualityManager("SetQualityAction")) quality->SetQuality(m_quality, true);
    // True even when no manager was found; the log line is then the only sign that the tier did
    // not change.
    return true;
}

void InitializeQualityAction::RegisterContentType() {
    Engine::ContentType<InitializeQualityAction>("Vitrel.UI.Actions.InitializeQualityAction")
        .Base<AbstractUIAction>();
}

void SetQualityAction::RegisterContentType() {
    Engine::ContentType<SetQualityAction>("Vitrel.UI.Actions.SetQualityAction")
        .Base<AbstractUIAction>()
        .Field("m_quality", &SetQualityAction::m_quality);
}

}  // namespace Vitrel::UI::Actions
