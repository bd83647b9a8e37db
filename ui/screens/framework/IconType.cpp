/*
 * Gives the icons their text names in two directions: ToString turns a value into its name for
 * code, and RegisterIconTypeNames hands the content system the same names, so authored content can
 * use them in place of numbers. The two lists are written out separately and share no state, so a
 * name changed in one has to be changed in the other to keep them equal. Both follow the order of
 * the enumerators in the header.
 */
#include "ui/screens/framework/IconType.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data {

// Adding an icon takes three edits: the enumerator, a case here and a row in the table below. With
// the case left out the icon prints as its number, and with the row left out its name is not
// registered for content.
std::string ToString(IconType icon) {
    // There is no default label, which lets compilers that check enum switches warn about an
    // enumerator without a case.
    switch (icon) {
        case IconType::None: return "None";
        case IconType::HintAButton: return "HintAButton";
        case IconType::HintBButton: return "HintBButton";
        case IconType::LogoVitrel: return "LogoVitrel";
        case IconType::LogoOrlin: return "LogoOrlin";
        case IconType::LogoOrlinFB: return "LogoOrlinFB";
        case IconType::LogoOrlinYoutube: return "LogoOrlinYoutube";
        case IconType::LogoOrlinTwitter: return "LogoOrlinTwitter";
        // The Big logos are icons of their own (15 to 17), not sizes of the plain ones:
        // LogoVitrelBig is 15 and LogoVitrel is 10, so a sprite lookup gets a different value for
        // each.
        case IconType::LogoVitrelBig: return "LogoVitrelBig";
        case IconType::LogoOrlinBig: return "LogoOrlinBig";
        case IconType::LogoStencilBig: return "LogoStencilBig";
        case IconType::Suck: return "Suck";
        case IconType::Blow: return "Blow";
        case IconType::AdvancedControl: return "AdvancedControl";
        case IconType::Fragments: return "Fragments";
        case IconType::Shield: return "Shield";
        case IconType::PowerUps: return "PowerUps";
        case IconType::MultiBall: return "MultiBall";
        case IconType::ShardStorm: return "ShardStorm";
        case IconType::Continue: return "Continue";
        case IconType::ScoreToggle: return "ScoreToggle";
        // Not the same as None: this one is 31 and None is 0. MenuHeader::Draw tests for None
        // alone, so a header set to NoIcon still takes the picture path when it is given an image.
        case IconType::NoIcon: return "NoIcon";
        case IconType::StickLeftIcon: return "StickLeftIcon";
        case IconType::StickRightIcon: return "StickRightIcon";
        case IconType::StickUpIcon: return "StickUpIcon";
        case IconType::StickDownIcon: return "StickDownIcon";
        // Easily mixed up with StickLeftIcon, which is 40; this one is 44.
        case IconType::LeftStickIcon: return "LeftStickIcon";
        case IconType::LTIcon: return "LTIcon";
        case IconType::RTIcon: return "RTIcon";
        case IconType::XButtonIcon: return "XButtonIcon";
        case IconType::YButtonIcon: return "YButtonIcon";
        case IconType::StoryMode: return "StoryMode";
        case IconType::Endless: return "Endless";
        case IconType::EndlessCoop: return "EndlessCoop";
        case IconType::TimeAttack: return "TimeAttack";
        case IconType::TimeAttackCoop: return "TimeAttackCoop";
        case IconType::BonusMode: return "BonusMode";
        case IconType::BossRush: return "BossRush";
        case IconType::KineticHarvest: return "KineticHarvest";
        case IconType::Aurora: return "Aurora";
        case IconType::GranuleExtractor: return "GranuleExtractor";
        case IconType::KryptonGarden: return "KryptonGarden";
        case IconType::Freon: return "Freon";
        case IconType::AmethystCaverns: return "AmethystCaverns";
        case IconType::NeonMines: return "NeonMines";
        case IconType::ArgonRefinery: return "ArgonRefinery";
        case IconType::XenonHomeWorld: return "XenonHomeWorld";
        case IconType::TheEndOfTheWorld: return "TheEndOfTheWorld";
        case IconType::BackArrow: return "BackArrow";
        case IconType::Languages: return "Languages";
        case IconType::HowToPlay: return "HowToPlay";
        case IconType::Controls: return "Controls";
        case IconType::Credits: return "Credits";
        case IconType::Graphics: return "Graphics";
        case IconType::ContactUs: return "ContactUs";
        case IconType::MainMenuLogoIcon: return "MainMenuLogoIcon";
    }
    // Reached by values without an enumerator, which a cast can produce because the underlying
    // type is fixed. 18 falls in the gap after LogoStencilBig (17) and comes back as "18", and -1
    // comes back as "-1".
    return std::to_string(static_cast<int32_t>(icon));
}

void RegisterIconTypeNames() {
    // The rows are listed by hand. A scan of 0 to 255, as ScreenDataContentTypes.cpp does for its
    // enums, would stop short of MainMenuLogoIcon at 666. Content refers to these strings, so text
    // written with an old spelling stops matching once a row is renamed.
    Engine::ContentEnum<IconType>("Vitrel.UI.Data.IconType", {
        {"None", IconType::None},
        {"HintAButton", IconType::HintAButton},
        {"HintBButton", IconType::HintBButton},
        {"LogoVitrel", IconType::LogoVitrel},
        {"LogoOrlin", IconType::LogoOrlin},
        {"LogoOrlinFB", IconType::LogoOrlinFB},
        {"LogoOrlinYoutube", IconType::LogoOrlinYoutube},
        {"LogoOrlinTwitter", IconType::LogoOrlinTwitter},
        {"LogoVitrelBig", IconType::LogoVitrelBig},
        {"LogoOrlinBig", IconType::LogoOrlinBig},
        {"LogoStencilBig", IconType::LogoStencilBig},
        {"Suck", IconType::Suck},
        {"Blow", IconType::Blow},
        {"AdvancedControl", IconType::AdvancedControl},
        {"Fragments", IconType::Fragments},
        {"Shield", IconType::Shield},
        {"PowerUps", IconType::PowerUps},
        {"MultiBall", IconType::MultiBall},
        {"ShardStorm", IconType::ShardStorm},
        {"Continue", IconType::Continue},
        {"ScoreToggle", IconType::ScoreToggle},
        {"NoIcon", IconType::NoIcon},
        {"StickLeftIcon", IconType::StickLeftIcon},
        {"StickRightIcon", IconType::StickRightIcon},
        {"StickUpIcon", IconType::StickUpIcon},
        {"StickDownIcon", IconType::StickDownIcon},
        {"LeftStickIcon", IconType::LeftStickIcon},
        {"LTIcon", IconType::LTIcon},
        {"RTIcon", IconType::RTIcon},
        {"XButtonIcon", IconType::XButtonIcon},
        {"YButtonIcon", IconType::YButtonIcon},
        {"StoryMode", IconType::StoryMode},
        {"Endless", IconType::Endless},
        {"EndlessCoop", IconType::EndlessCoop},
        {"TimeAttack", IconType::TimeAttack},
        {"TimeAttackCoop", IconType::TimeAttackCoop},
        {"BonusMode", IconType::BonusMode},
        {"BossRush", IconType::BossRush},
        {"KineticHarvest", IconType::KineticHarvest},
        {"Aurora", IconType::Aurora},
        {"GranuleExtractor", IconType::GranuleExtractor},
        {"KryptonGarden", IconType::KryptonGarden},
        {"Freon", IconType::Freon},
        {"AmethystCaverns", IconType::AmethystCaverns},
        {"NeonMines", IconType::NeonMines},
        {"ArgonRefinery", IconType::ArgonRefinery},
        {"XenonHomeWorld", IconType::XenonHomeWorld},
        {"TheEndOfTheWorld", IconType::TheEndOfTheWorld},
        {"BackArrow", IconType::BackArrow},
        {"Languages", IconType::Languages},
        {"HowToPlay", IconType::HowToPlay},
        {"Controls", IconType::Controls},
        {"Credits", IconType::Credits},
        {"Graphics", IconType::Graphics},
        {"ContactUs", IconType::ContactUs},
        {"MainMenuLogoIcon", IconType::MainMenuLogoIcon},
    });
}

}  // namespace Vitrel::UI::Data
