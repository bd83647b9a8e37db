#pragma once
// The quality tier option: the initialiser reads the live tier, each option
// sets and stores its own at once (the device's stored settings).
#include <memory>

#include "shell/visuals/QualitySettingsManager.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class InitializeQualityAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();
};

class SetQualityAction final : public AbstractUIAction {
public:
    using QualitySetting = QualitySettingsManager::QualitySetting;

    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    QualitySetting m_quality = QualitySetting::Low;
};

}  // namespace Vitrel::UI::Actions
