#pragma once
// A text binding whose key depends on the platform: the key of the first
// entry whose platform mask holds the running platform, none (an empty
// text) when no entry does. The key is authored per platform, so it has no
// key setter of its own.
#include <string>
#include <vector>

#include "core/PlatformUtility.h"
#include "ui/menus/widgets/SmartTextBinding.h"
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"

namespace Vitrel::UI {

class VitrelLocalisePlatformTextBase : public VitrelLocaliseTextBase {
public:
    struct PlatformKey {
        Corvane::Core::PlatformUtility::Platform Platform = Corvane::Core::PlatformUtility::Platform::Unknown;
        std::string Key;
    };

    std::string LocalisationKey() const override;
    std::string Key() const { return LocalisationKey(); }

    void SetKey(std::string key) = delete;
    void SetText(std::string key, std::optional<Parameters> parameters) = delete;
    void SetText(const Corvane::Localisation::LocalisedValue& localised) = delete;

    // Authored.
    std::vector<PlatformKey> m_keys;

protected:
    VitrelLocalisePlatformTextBase() = default;
    VitrelLocalisePlatformTextBase(const VitrelLocalisePlatformTextBase&) = default;

private:
    // The key is not the target's text: there is nothing to take.
    void SetDefaultKey() final { Localise(); }
};

class VitrelLocalisePlatformSmartText
    : public Engine::Cloneable<VitrelLocalisePlatformSmartText, SmartTextBinding<VitrelLocalisePlatformTextBase>> {};

}  // namespace Vitrel::UI
