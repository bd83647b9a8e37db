#pragma once
// The icons content and item assets name instead of sprites; the UI
// resources table resolves them. Groups: button hints (1-2), logos (10-17),
// gameplay help topics (21-31), stick and trigger glyphs (40-48), game modes
// (50-56), the ten worlds (60-69) and menu entries (70-85).
#include <cstdint>
#include <string>

namespace Vitrel::UI::Data {

enum class IconType : int32_t {
    None = 0,
    HintAButton = 1,
    HintBButton = 2,
    LogoVitrel = 10,
    LogoOrlin = 11,
    LogoOrlinFB = 12,
    LogoOrlinYoutube = 13,
    LogoOrlinTwitter = 14,
    LogoVitrelBig = 15,
    LogoOrlinBig = 16,
    LogoStencilBig = 17,
    Suck = 21,
    Blow = 22,
    AdvancedControl = 23,
    Fragments = 24,
    Shield = 25,
    PowerUps = 26,
    MultiBall = 27,
    ShardStorm = 28,
    Continue = 29,
    ScoreToggle = 30,
    NoIcon = 31,
    StickLeftIcon = 40,
    StickRightIcon = 41,
    StickUpIcon = 42,
    StickDownIcon = 43,
    LeftStickIcon = 44,
    LTIcon = 45,
    RTIcon = 46,
    XButtonIcon = 47,
    YButtonIcon = 48,
    StoryMode = 50,
    Endless = 51,
    EndlessCoop = 52,
    TimeAttack = 53,
    TimeAttackCoop = 54,
    BonusMode = 55,
    BossRush = 56,
    KineticHarvest = 60,
    Aurora = 61,
    GranuleExtractor = 62,
    KryptonGarden = 63,
    Freon = 64,
    AmethystCaverns = 65,
    NeonMines = 66,
    ArgonRefinery = 67,
    XenonHomeWorld = 68,
    TheEndOfTheWorld = 69,
    BackArrow = 70,
    Languages = 80,
    HowToPlay = 81,
    Controls = 82,
    Credits = 83,
    Graphics = 84,
    ContactUs = 85,
    MainMenuLogoIcon = 666,
};

// The name of a named icon, else its number.
std::string ToString(IconType icon);
// Names the values for content ("Vitrel.UI.Data.IconType").
void RegisterIconTypeNames();

}  // namespace Vitrel::UI::Data
