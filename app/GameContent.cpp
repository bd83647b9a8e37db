/*
 * Fills the type registries that content loading and the serializer rely on, by calling each
 * library's registration function in one straight pass. Among those calls stand a few steps of
 * another kind: installing the text line shaper and the boss constructions, and loading the
 * physics layer table. No step returns a result that is looked at here, so the caller gets no sign
 * of how registration went.
 */
#include "bundles/BundlesContentTypes.h"
#include "app/GameContent.h"

#include "backend/ZephronContentTypes.h"
#include "backend/manager/ZephronManager.h"
#include "core/CoreContentTypes.h"
#include "core/platform/LinksConfig.h"
#include "core/pool/PoolContentTypes.h"
#include "engine/animation/AnimationContent.h"
#include "engine/input/InputContentTypes.h"
#include "engine/particles/ParticlesContent.h"
#include "engine/physics/PhysicsContent.h"
#include "engine/physics/PhysicsLayerTable.h"
#include "engine/render/RenderContent.h"
#include "engine/text/TextContent.h"
#include "engine/ui/UIContent.h"
#include "gameplay/bosses/BossConstructions.h"
#include "gameplay/data/DataContentTypes.h"
#include "gameplay/entities/EntitiesContentTypes.h"
#include "gameplay/entities/effects/EffectsContentTypes.h"
#include "gameplay/levels/LevelsContentTypes.h"
#include "input/InputContentTypes.h"
#include "localisation/LocalisationContentTypes.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "platform/analytics/AnalyticsContentTypes.h"
#include "platform/saving/SavingTypes.h"
#include "platform/sdk/SdkContentTypes.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/platform/ShellPlatformContentTypes.h"
#include "shell/startup/StartupContentTypes.h"
#include "shell/visuals/MaterialHelpersContentTypes.h"
#include "shell/visuals/TimingContentTypes.h"
#include "shell/visuals/VisualsContentTypes.h"
#include "ui/framework/grids/GridsContentTypes.h"
#include "ui/framework/images/ImagesContentTypes.h"
#include "ui/framework/input/InputContentTypes.h"
#include "ui/framework/text/MeshTextLineShaper.h"
#include "ui/framework/text/UIContentTypes.h"
#include "ui/framework/masks/MasksContentTypes.h"
#include "ui/framework/widgets/WidgetsContentTypes.h"
#include "ui/localisation/LocalisationUIContentTypes.h"
#include "ui/menus/credits/MenuCreditsContentTypes.h"
#include "ui/menus/debug/DebugContentTypes.h"
#include "ui/menus/howtoplay/HowToPlayContentTypes.h"
#include "ui/menus/items/MenuItemsContentTypes.h"
#include "ui/menus/leaderboards/MenuLeaderboardsContentTypes.h"
#include "ui/menus/mainmenu/MainMenuContentTypes.h"
#include "ui/menus/pause/PauseContentTypes.h"
#include "ui/menus/popups/PopupsContentTypes.h"
#include "ui/menus/modemenu/ModeMenuContentTypes.h"
#include "ui/menus/options/OptionsContentTypes.h"
#include "ui/menus/results/ResultsContentTypes.h"
#include "ui/menus/title/TitleContentTypes.h"
#include "platform/profiles/ProfilesContentTypes.h"
#include "ui/menus/widgets/MenuWidgetsContentTypes.h"
#include "ui/screens/actions/ActionsContentTypes.h"
#include "ui/menus/glyphs/GlyphsContentTypes.h"
#include "ui/screens/data/ScreensDataContentTypes.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/generic/GenericScreenContentTypes.h"
#include "ui/screens/hud/HUDContentTypes.h"
#include "ui/screens/tutorial/TutorialContentTypes.h"

// The list is explicit: nothing here discovers a library by itself, so a new one needs both its
// include and its call. There is no guard against a second call either, which would run every step
// again; the caller has to see to it that this runs once.
void RegisterGameContent() {
    Corvane::Core::RegisterContentTypes();
    Corvane::Core::RegisterPoolContentTypes();
    // Shares its function name with the Vitrel call further down, but the namespace differs: this
    // one belongs to core/platform, the other to shell/platform.
    Corvane::Core::RegisterPlatformContentTypes();
    Corvane::Zephron::RegisterContentTypes();
    // The manager registers through a static function of its own, on top of the library-wide call
    // before it.
    Corvane::Zephron::ZephronManager::RegisterContent();
    Corvane::Localisation::RegisterContentTypes();
    Corvane::AssetBundleManager::RegisterContentTypes();
    Engine::RegisterAnimationContent();
    Vitrel::Audio::RegisterContentTypes();
    // Input types are registered from three places with nearly the same function name: the engine
    // here, then Corvane::UI and Vitrel::Input below. They are different functions, so removing
    // one as a duplicate would leave its types unregistered.
    Engine::RegisterInputContentTypes();
    Engine::RegisterPhysicsContent();
    Engine::RegisterRenderContent();
    Engine::RegisterParticlesContent();
    Engine::RegisterTextContent();
    Engine::UI::RegisterUIContent();
    Corvane::UI::RegisterContentTypes();
    // The engine's mesh text labels shape and reorder their lines as smart text does.
    Corvane::UI::MeshTextLineShaper::Install();
    // Not a repeat of the Corvane::Localisation call near the top: that one comes from the
    // localisation library, this one from ui/localisation.
    Corvane::UI::Localisation::RegisterContentTypes();
    Lumora::Games::RegisterContentTypes();
    Corvane::Analytics::RegisterContentTypes();
    Vitrel::RegisterVisualsContentTypes();
    Vitrel::RegisterPlatformContentTypes();
    Vitrel::RegisterStartupContentTypes();
    Vitrel::RegisterMaterialHelpersContentTypes();
    Vitrel::RegisterTimingContentTypes();
    // Corvane::UI spreads its types over several functions, one for each framework folder, in
    // addition to its general RegisterContentTypes above. A type added to a folder belongs in that
    // folder's function.
    Corvane::UI::RegisterGridsContentTypes();
    Corvane::UI::RegisterImagesContentTypes();
    Corvane::UI::RegisterInputContentTypes();
    Corvane::UI::RegisterWidgetsContentTypes();
    Corvane::UI::RegisterMasksContentTypes();
    Vitrel::Gameplay::RegisterDataContentTypes();
    Vitrel::Gameplay::RegisterEntitiesContentTypes();
    Vitrel::Gameplay::RegisterEffectsContentTypes();
    Vitrel::Gameplay::RegisterLevelsContentTypes();
    // The boss fights' behaviours, for every level's behaviour factory.
    Vitrel::Gameplay::Bosses::InstallBossConstructions();
    Vitrel::Input::RegisterInputContentTypes();
    Vitrel::UI::RegisterFrameworkContentTypes();
    Vitrel::UI::Actions::RegisterActionsContentTypes();
    Vitrel::UI::RegisterHUDContentTypes();
    Vitrel::UI::RegisterMenuWidgetsContentTypes();
    Vitrel::UI::RegisterGlyphsContentTypes();
    Vitrel::UI::RegisterScreensDataContentTypes();
    Vitrel::UI::RegisterGenericScreenContentTypes();
    Vitrel::UI::RegisterMenuItemsContentTypes();
    Vitrel::UI::RegisterTitleContentTypes();
    Vitrel::UI::RegisterMainMenuContentTypes();
    Vitrel::UI::RegisterPauseContentTypes();
    Vitrel::UI::RegisterPopupsContentTypes();
    Vitrel::UI::RegisterMenuLeaderboardsContentTypes();
    Vitrel::UI::RegisterModeMenuContentTypes();
    Vitrel::UI::RegisterOptionsContentTypes();
    Vitrel::UI::RegisterResultsContentTypes();
    Vitrel::UI::RegisterMenuCreditsContentTypes();
    Vitrel::UI::RegisterHowToPlayContentTypes();
    Vitrel::UI::RegisterDebugContentTypes();
    Vitrel::Tutorial::RegisterTutorialContentTypes();
    Vitrel::RegisterProfilesContentTypes();
    // Loads data where the calls before it register types, so it has to stay behind them: moved to
    // the top, it would break the rule that types are registered before any content loads. The two
    // calls that follow can come later because they serve saved documents, not authored content.
    Engine::PhysicsLayerTable::LoadIntoPhysicsLayers();
    // The saved documents' types, for the serializer's "$type" registry.
    Vitrel::Saving::RegisterSavingTypes();
    // The progression data lives under gameplay/levels, not platform/saving, and joins the same
    // registry through its own static function. Looking only inside RegisterSavingTypes would miss
    // it.
    Vitrel::Gameplay::GameplayProgressionData::RegisterSavedType();
}
