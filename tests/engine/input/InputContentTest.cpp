// The game's input content: the action asset file, the player-joining
// manager template, and how broken bindings are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/InputContentTypes.h"
#include "engine/input/PlayerInputManager.h"
#include "engine/runtime/Debug.h"
#include "input/InputContentTypes.h"
#include "tests/engine/input/InputFixture.h"

namespace VitrelTest {
namespace {

using namespace Engine;

// Sits beside a PlayerInput in a template and points at it.
class PlayerProbe : public Cloneable<PlayerProbe> {
public:
    // Registered as a content field in InputContent, which lets a content file set it and lets a
    // copy of the template point it at the copy's own player.
    PlayerInput* m_player = nullptr;
    bool pointsAtOwnPlayerWhenAwake = false;
    // The comparison is made during Awake and its result stored, because a check made later could
    // not tell whether the reference was already right when the component woke. A null player
    // counts as a failure.
    void Awake() override { pointsAtOwnPlayerWhenAwake = m_player && m_player == GetComponent<PlayerInput>(); }
};

// Adds content loading to the input fixture. Without a call to UseFixtures a test reads the game's
// own content; with it, the test reads the files under tests/fixtures/input.
class InputContent : public InputFixture {
protected:
    InputContent() {
        // The types have to be registered before the first load, since content files name them.
        RegisterInputContentTypes();
        ContentType<PlayerProbe>("InputTest.PlayerProbe").Field("m_player", &PlayerProbe::m_player);
    }
    // This body runs before the base fixture's destructor, so the assets are unloaded while the
    // application and the input system still exist. Clearing the root override keeps the fixture
    // folder from leaking into the next test.
    ~InputContent() override {
        Resources::UnloadAll();
        ContentPaths::SetRootOverride({});
    }
    static void UseFixtures() {
        ContentPaths::SetRootOverride(std::filesystem::path(VITREL_TEST_SOURCE_DIR) / "tests" / "fixtures" / "input");
    }
};

const char* TypeName(InputActionType t) {
    switch (t) {
        case InputActionType::Value: return "Value";
        case InputActionType::Button: return "Button";
        case InputActionType::PassThrough: return "PassThrough";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator lacks a case.
    return "?";
}

// One line per scheme, action and binding, in order, so two assets compare
// as lists and a difference names its place.
std::vector<std::string> Describe(const InputActionAsset& a) {
    std::vector<std::string> lines;
    for (const InputControlScheme& s : a.controlSchemes()) {
        std::string line = "scheme " + s.name + " group " + s.group() + ":";
        // A question mark marks an optional device: PC-Player1 ends in " <Keyboard> <Mouse>?".
        for (const auto& r : s.deviceRequirements) line += " " + r.controlPath + (r.isOptional ? "?" : "");
        lines.push_back(line);
    }
    for (const auto& map : a.actionMaps()) {
        for (const auto& action : map->actions()) {
            std::string where = map->name() + "/" + action->name();
            lines.push_back(where + " " + TypeName(action->type()));
            // A composite and its parts are separate entries in the binding list and each takes an
            // index. The order of bindings is therefore part of what gets compared.
            for (size_t i = 0; i < action->bindings().size(); ++i) {
                const InputBinding& b = action->bindings()[i];
                // Every field that matters goes into the text, because a field left out here could
                // differ between file and code unnoticed. std::to_string prints six decimals, so a
                // scale of 0.016 reads 0.016000 and smaller differences do not show.
                lines.push_back(where + "[" + std::to_string(i) + "] " + (b.isComposite ? "composite " : "") +
                                (b.isPartOfComposite ? "part " : "") + b.name + " " + b.path + " groups '" +
                                b.groups + "' interaction " + std::to_string(static_cast<int>(b.interaction)) +
                                " scale " + std::to_string(b.scale.x) + "," + std::to_string(b.scale.y) + " of " +
                                b.action);
            }
        }
    }
    return lines;
}

TEST_F(InputContent, GameAssetFileHoldsTheGamesActionsAndBindings) {
    // The capture starts before the load so that warnings about the file are caught; the file has
    // to load without a single one.
    ScopedLogCapture log;
    auto loaded = Resources::Load<InputActionAsset>("InputSystem/VitrelInputActions");
    ASSERT_NE(loaded, nullptr) << log.Text();
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0) << log.Text();
    EXPECT_EQ(loaded->name(), "VitrelInputActions");

    std::vector<std::string> got = Describe(*loaded), want = Describe(*MakeGameAsset());
    // Runs to the length of the longer list. With 3 lines against 4, the last pass compares
    // "(none)" with the fourth line, so a missing entry fails at its own place.
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i)
        EXPECT_EQ(i < got.size() ? got[i] : "(none)", i < want.size() ? want[i] : "(none)") << "line " << i;
}

TEST_F(InputContent, GameAssetFileHasEveryActionTheGameLooksUp) {
    auto asset = Resources::Load<InputActionAsset>("InputSystem/VitrelInputActions");
    ASSERT_NE(asset, nullptr);
    using T = InputActionType;
    // The type matters as well as the name: a Value action is read as a number or direction, while
    // the Button ones are asked whether they triggered.
    const struct {
        const char* action;
        InputActionType type;
    } kLookedUp[] = {
        {"Gameplay/Move", T::Value},     {"Gameplay/MouseMove", T::Value},   {"Gameplay/Gust", T::Value},
        {"Gameplay/Vortex", T::Value},   {"Gameplay/Shield", T::Value},      {"Gameplay/LaunchBall", T::Button},
        {"Gameplay/ShardStorm", T::Button}, {"Gameplay/Score", T::Button},   {"Gameplay/Pause", T::Button},
        {"Gameplay/Restart", T::Button}, {"Gameplay/Debug", T::Button},      {"UI/Move", T::Value},
        {"UI/Submit", T::Button},        {"UI/Cancel", T::Button},           {"UI/PageDown", T::Button},
        {"UI/PageUp", T::Button},        {"UI/TabLeft", T::Button},          {"UI/TabRight", T::Button},
        {"UI/Detail", T::Button},        {"UI/Pause", T::Button},            {"UI/Debug", T::Button},
    };
    for (const auto& c : kLookedUp) {
        // The map name in front is needed because Move, Pause and Debug exist in both maps.
        InputAction* a = asset->FindAction(c.action);
        ASSERT_NE(a, nullptr) << c.action;
        EXPECT_EQ(a->type(), c.type) << c.action;
    }
    // Pairing looks these up by name across maps, so each exists once.
    for (const char* name : {"Submit", "Cancel"}) {
        // Adds one for each map that has the action. A second Cancel in another map would make a
        // lookup by bare name depend on the order of the maps.
        int count = 0;
        for (const auto& map : asset->actionMaps()) count += map->FindAction(name) != nullptr;
        EXPECT_EQ(count, 1) << name;
    }
    for (const char* scheme : {"PC-Player1", "PC-Player2", "Gamepad", "PlayStation"})
        EXPECT_NE(asset->FindControlScheme(scheme), nullptr) << scheme;
}

TEST_F(InputContent, ManagerTemplateJoinsPlayersWithTheirOwnCopy) {
    // The game's player template also carries the component that hands each
    // player to the input service.
    Vitrel::Input::RegisterInputContentTypes();
    ScopedLogCapture log;
    auto managerTemplate = Resources::Load<Template>("InputSystem/GenericPlayerInputManager");
    ASSERT_NE(managerTemplate, nullptr) << log.Text();
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0) << log.Text();

    GameObject* root = managerTemplate->Instantiate();
    ASSERT_NE(root, nullptr);
    auto* manager = root->GetComponent<PlayerInputManager>();
    ASSERT_NE(manager, nullptr);
    // Instantiating the template is enough to make its manager the current instance; no frame is
    // needed.
    EXPECT_EQ(PlayerInputManager::instance(), manager);
    EXPECT_EQ(manager->joinBehavior(), PlayerJoinBehavior::JoinPlayersManually);
    EXPECT_EQ(manager->maxPlayerCount(), 2);
    ASSERT_NE(manager->playerTemplate(), nullptr);

    auto shared = Resources::Load<InputActionAsset>("InputSystem/VitrelInputActions");
    // The keyboard is handed over explicitly together with the scheme that has to be active
    // afterwards.
    PlayerInput* p0 = manager->JoinPlayer(0, -1, "PC-Player2", input->keyboard());
    ASSERT_NE(p0, nullptr);
    // The player works on its own copy of the actions. Otherwise enabling a map for one player
    // would enable it in the loaded asset, which is checked further down.
    EXPECT_NE(p0->actions(), shared);
    EXPECT_EQ(p0->currentControlScheme(), "PC-Player2");
    // Space launches the ball for PC-Player2 only, as PC-Player1 uses slash, so the trigger also
    // proves that the right scheme is bound.
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(p0->actions()->FindAction("Gameplay/LaunchBall")->triggered());
    EXPECT_FALSE(shared->FindActionMap("Gameplay")->enabled());  // the loaded asset itself stays off

    // Index 1 fills the second of two places, so index 2 is refused with null.
    EXPECT_NE(manager->JoinPlayer(1), nullptr);
    EXPECT_EQ(manager->JoinPlayer(2), nullptr);  // two players at most
}

TEST_F(InputContent, TemplatePlayerWakesWithItsReferencesInsideTheCopy) {
    UseFixtures();
    auto playerTemplate = Resources::Load<Template>("Players/Probed");
    ASSERT_NE(playerTemplate, nullptr);
    // Passes player index 3 and the keyboard straight to the player, without a PlayerInputManager
    // in between.
    PlayerInput* p = PlayerInput::Instantiate(*playerTemplate, 3, {}, -1, {input->keyboard()});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->playerIndex(), 3);
    auto* probe = p->GetComponent<PlayerProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->pointsAtOwnPlayerWhenAwake);
}

// One file that must be refused, with enough of its message to show that it was refused for the
// intended reason.
struct BrokenCase {
    const char* path;
    const char* error;  // a part of the logged error
};

// Each file breaks one rule of the format. The part of the path after the slash becomes the test's
// name, so it must be unique and made of letters and digits.
const BrokenCase kBroken[] = {
    {"Broken/BindingWithoutPath",
     "Content 'Broken/BindingWithoutPath': m_actionMaps[0].actions[0].bindings[0]: a binding has either a \"path\""},
    {"Broken/BindingNotAPath", "'Keyboard/space' is not a control path of the form \"<Layout>/control\""},
    {"Broken/PathWithParts", "only a composite binding has \"parts\""},
    {"Broken/CompositeUnknownKind", "'3DVector' is not a composite"},
    {"Broken/CompositeUnknownPart", "'forward' is not a part of a 2DVector"},
    {"Broken/CompositeNoParts", "the composite '1DAxis' has no parts"},
    {"Broken/CompositePartNotAPath", "'q' is not a control path"},
    {"Broken/UnknownInteraction", "interaction: 'Hold' is not a value of InputInteraction"},
    {"Broken/RequirementNotALayout",
     "m_controlSchemes[0].deviceRequirements[0]: 'Keyboard' is not a device layout in angle brackets"},
};

// Takes the parameter interface separately because the fixture already derives from
// ::testing::Test through InputContent.
class BrokenInputContent : public InputContent, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenInputContent, LogsAnErrorAndAnswersNull) {
    UseFixtures();
    const BrokenCase& c = GetParam();
    ScopedLogCapture log;
    EXPECT_EQ(Resources::Load<InputActionAsset>(c.path), nullptr);
    // More than one error may be logged for a file; what counts is that the expected text is among
    // them.
    EXPECT_GE(log.Count(LogType::Error), 1);
    EXPECT_NE(log.Text().find(c.error), std::string::npos) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenInputContent, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // Test names may not hold a slash, so the folder is cut off: in
                             // "Broken/BindingNotAPath" the slash is at 6 and the name starts at
                             // 7.
                             std::string path = info.param.path;
                             return path.substr(path.find('/') + 1);
                         });

}  // namespace
}  // namespace VitrelTest
