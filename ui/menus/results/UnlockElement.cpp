/*
 * Fills one notice card from a single icon value, which also decides the kind of notice. A value
 * in the world range gives a numbered world name key, a value known to ModeNameKey gives a mode
 * name key, and the picture is looked up from the same icon.
 */
#include "ui/menus/results/UnlockElement.h"

#include "base/Format.h"
#include "engine/ui/Image.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI {

namespace {

// Null means "not a mode", which Populate uses to leave both texts alone.
const char* ModeNameKey(Data::IconType icon) {
    switch (icon) {
        case Data::IconType::Endless: return "MODE_SELECT_MENU_ENDLESS";
        case Data::IconType::EndlessCoop: return "MODE_SELECT_MENU_ENDLESS_COOP";
        case Data::IconType::TimeAttack: return "MODE_SELECT_MENU_TIMEATTACK";
        case Data::IconType::TimeAttackCoop: return "MODE_SELECT_MENU_TIMEATTACK_COOP";
        case Data::IconType::BonusMode: return "MODE_SELECT_MENU_BONUS";
        case Data::IconType::BossRush: return "MODE_SELECT_MENU_BOSSRUSH";
        default: return nullptr;
    }
}

}  // namespace

void UnlockElement::Populate(Data::IconType icon) {
    const int value = static_cast<int>(icon);
    // Relies on the world icons being numbered without gaps between these two.
    if (value >= static_cast<int>(Data::IconType::KineticHarvest) &&
        value <= static_cast<int>(Data::IconType::TheEndOfTheWorld)) {
        if (VitrelLocaliseTextBase* type = m_unlockType.get()) type->SetText(std::string("UNLOCKED_WORLD"));
        // Icon 60 gives WORLD_001_NAME and icon 69 gives WORLD_010_NAME.
        if (VitrelLocaliseTextBase* name = m_unlockName.get()) name->SetText(Base::Format("WORLD_{0:D3}_NAME", value - 59));
    } else if (const char* mode = ModeNameKey(icon)) {
        if (VitrelLocaliseTextBase* type = m_unlockType.get()) type->SetText(std::string("UNLOCKED_MODE"));
        if (VitrelLocaliseTextBase* name = m_unlockName.get()) name->SetText(std::string(mode));
    }
    if (Engine::UI::Image* image = m_image.get())
        image->SetSprite(m_uiResources ? m_uiResources->GetIcon(icon) : nullptr);
}

}  // namespace Vitrel::UI
