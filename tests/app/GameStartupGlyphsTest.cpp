// The glyph handler as the start-up sequence gets it from the game: the
// shipped asset, loaded the way the UI task asks for it, following the
// frame hub's late channel once initialised.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "input/GenericPlayerInput.h"
#include "input/InputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "ui/framework/text/InlineImageSetGroup.h"
#include "ui/menus/glyphs/DynamicInlineImageSet.h"
#include "ui/menus/glyphs/InputGlyphHandler.h"

namespace Vitrel {
namespace {

// Loads the shipped glyph handler through the start-up neighbours, checks which picture set each
// device layout gets, and then follows a change of device frame by frame. The constructor
// registers the content, attaches the scenes that complete asynchronous loads and creates the
// frame hub. Load runs frames until the request is done, and Initialise ties the handler to the
// hub, after which a frame updates the players' sets. The input maps and loaded resources outlive
// a test, so the destructor empties them.
class GameStartupGlyphs : public ::testing::Test {
protected:
    GameStartupGlyphs() {
        RegisterGameContent();
        Engine::ContentScenes::Attach(app);  // completes the asynchronous loads each frame
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>();
    }
    ~GameStartupGlyphs() override {
        // The second test stores the address of a local GenericPlayerInput here; that object is
        // gone by now, so the entry must not reach the next test.
        Input::InputManager::ActiveInputVariants.clear();
        Input::InputManager::LastActiveDeviceLayout.clear();
        Engine::Resources::UnloadAll();
    }
    // Returns null when the load fails, runs out of time or gives another type, so callers assert
    // on the result before using it.
    std::shared_ptr<UI::InputGlyphHandler> Load() {
        auto request = neighbours.RequestInputGlyphHandler();
        // The request only advances while frames run. The limit of 600 frames at 1/60 second gives
        // it ten seconds of game time, so a stuck load fails the test instead of hanging it.
        for (int i = 0; i < 600 && !request.IsCompleted(); ++i) app.RunFrames(1, 1.0 / 60.0);
        EXPECT_TRUE(request.IsCompletedSuccessfully()) << log.Text();
        // Result is read only after success; otherwise a null pointer goes through the cast and
        // stays null.
        return std::dynamic_pointer_cast<UI::InputGlyphHandler>(request.IsCompletedSuccessfully() ? request.Result()
                                                                                                : nullptr);
    }
    // The picture the player's rich text draws for "Button_Submit".
    const Corvane::UI::AInlineImageSet::InlineImageInfo* Submit(UI::InputGlyphHandler& handler, int player) {
        // Reads the set the handler has applied to this player, unlike FindGlyphSet, which looks a
        // set up by layout name. The index is not checked here, so player must be 0 or 1.
        return handler.m_playerImageSet[static_cast<size_t>(player)].ImageSetGroup()->GetByKey("Button_Submit");
    }

    Engine::Application app;
    Engine::ScopedLogCapture log;
    GameStartupNeighbours neighbours;
    FrameEventsProvider* hub = nullptr;
};

TEST_F(GameStartupGlyphs, TheShippedHandlerGivesEachPadStyleItsPictures) {
    std::shared_ptr<UI::InputGlyphHandler> handler = Load();
    ASSERT_TRUE(handler);
    ASSERT_EQ(handler->m_playerImageSet.size(), 2u);
    auto playStation = handler->FindGlyphSet("DualShock4GamepadHID");
    auto gamepad = handler->FindGlyphSet("XInputController");
    auto keyboard = handler->FindGlyphSet("Keyboard");
    // The three sets are dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(playStation && gamepad && keyboard);
    EXPECT_NE(playStation, gamepad);
    // Compares pointers: the mouse shares the keyboard's set object and has no equal copy of its
    // own.
    EXPECT_EQ(handler->FindGlyphSet("Mouse"), keyboard);
    EXPECT_TRUE(std::dynamic_pointer_cast<Corvane::UI::DynamicInlineImageSet>(keyboard))
        << "the keyboard's set takes the key caps drawn at run time";
    EXPECT_NE(keyboard->GetByKey("Button_Left Button"), nullptr);
    EXPECT_NE(keyboard->GetByKey("Up_Arrow"), nullptr);
    // Each action becomes a key by prefixing it, so "Submit" is looked up as "Button_Submit" in
    // both pad sets.
    for (const char* action : {"Submit", "Cancel", "Pause", "LaunchBall", "ShardStorm", "Move"}) {
        const std::string key = std::string("Button_") + action;
        ASSERT_NE(playStation->GetByKey(key), nullptr) << key;
        ASSERT_NE(gamepad->GetByKey(key), nullptr) << key;
        EXPECT_TRUE(playStation->GetByKey(key)->Image && playStation->GetByKey(key)->Image->texture()) << key;
    }
    // An unknown layout name gives the fallback set, not null.
    EXPECT_EQ(handler->FindGlyphSet("SteeringWheel"), handler->m_fallbackImageSet);
}

TEST_F(GameStartupGlyphs, OnceInitialisedEachFrameFollowsThePlayersDevice) {
    std::shared_ptr<UI::InputGlyphHandler> handler = Load();
    ASSERT_TRUE(handler);
    // Both pointers share one object, so what Initialise sets up through the interface shows in
    // handler.
    std::shared_ptr<IInputGlyphHandler> service = handler;
    service->Initialise(*hub);
    Input::GenericPlayerInput source;
    // Only player one gets an input; player two is left without one for the check on index 1
    // below.
    Input::InputManager::ActiveInputVariants[0] = &source;
    Input::InputManager::LastActiveDeviceLayout[0] = "DualShock4GamepadHID";
    // Changing the maps alone does not change the pictures; the handler picks the layout up during
    // a frame.
    app.RunFrames(1, 1.0 / 60.0);
    const auto* fromPad = handler->FindGlyphSet("DualShock4GamepadHID")->GetByKey("Button_Submit");
    ASSERT_NE(Submit(*handler, 0), nullptr);
    EXPECT_EQ(Submit(*handler, 0)->Image, fromPad->Image);
    EXPECT_EQ(Submit(*handler, 1)->Image, fromPad->Image) << "player two without a device: player one's";
    Input::InputManager::LastActiveDeviceLayout[0] = "XInputController";
    // The input source is unchanged here, so the new layout name alone must bring the other pad's
    // picture within one frame.
    app.RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(Submit(*handler, 0)->Image, handler->FindGlyphSet("XInputController")->GetByKey("Button_Submit")->Image);
}

}  // namespace
}  // namespace Vitrel
