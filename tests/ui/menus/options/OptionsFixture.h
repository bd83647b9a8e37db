/*
 * Builds a scene in which shipped settings screens can be opened, driven by keys and inspected,
 * with fakes recording what they change. SetUp loads the shared actions context and audio provider
 * and points them at objects the fixture owns; the screens then reach the fakes through them. A
 * test first puts values into volumes or saver, then opens a screen, and reads the same objects
 * afterwards. TearDown undoes the wiring in an order that matters: screen first, then the borrowed
 * pointers, then the loaded content and the saver.
 */
#pragma once
// The shipped options list on the main canvas over the game's content: the
// real settings saver over an in-memory store, a volume manager per audio
// type, the focus listener, the event system and the object pool the list
// takes its rows from.
#include <map>
#include <memory>
#include <string>

#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/ui/EventSystem.h"
#include "input/AppFocusListener.h"
#include "platform/profiles/MultiProfileManager.h"
#include "platform/saving/SavingTypes.h"
#include "platform/saving/SerializerJson.h"
#include "platform/saving/SettingsSaver.h"
#include "shell/audio/IAudioController.h"
#include "shell/startup/IRumbleController.h"
#include "support/MemoryDataKeeper.h"
#include "ui/menus/options/CommonMenuScreen.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace OptionsTest {

using namespace TitleTest;

using Vitrel::UI::CommonMenuButton;
using Vitrel::UI::CommonMenuOption;
using Vitrel::UI::CommonMenuScreen;
using Vitrel::UI::CommonMenuScrollGrid;
using Vitrel::UI::CommonMenuSlider;

// (mute, volume) per audio type, as the audio controller keeps them.
struct Volumes final : Vitrel::Audio::IVolumeManager {
    // A type without an entry reads as unmuted at full volume, so a test sets only the types it
    // cares about. Reading does not add an entry.
    std::pair<bool, float> GetVolume(Vitrel::Audio::AudioType type) override {
        auto it = entries.find(type);
        return it == entries.end() ? std::pair<bool, float>{false, 1.0f} : it->second;
    }
    void SetVolume(Vitrel::Audio::AudioType type, bool mute, float volume) override { entries[type] = {mute, volume}; }
    std::map<Vitrel::Audio::AudioType, std::pair<bool, float>> entries;
};

class Options : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        UseShippedContent();
        Vitrel::Saving::RegisterSavingTypes();
        events = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        focus = GameObject::Create("Focus")->AddComponent<Vitrel::Input::AppFocusListener>();
        // The saver works over the in-memory keeper, so tests can count writes and read the stored
        // documents without touching a disk.
        saver = std::make_shared<Vitrel::Saving::SettingsSaver>(keeper, serializer);
        services->SettingsSaver = saver;
        actions = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        ASSERT_NE(actions, nullptr);
        // The context gets raw pointers to fixture members, which TearDown must take back before
        // those members die.
        actions->SetAudioController(&sounds);
        actions->SetSettingsSaver(saver.get());
        actions->SetRumbleController(&rumble);
        audio = Engine::Resources::Load<Vitrel::Audio::AudioControllerProvider>("Audio/AudioControllerProvider");
        ASSERT_NE(audio, nullptr);
        audio->SetVolume(&volumes);
    }
    void TearDown() override {
        // The screen goes first and one frame runs while the services are still wired, so that
        // cleanup in that frame finds them alive.
        if (root) Engine::Object::DestroyImmediate(root);
        root = nullptr;
        app->RunFrames(1, 0.02);
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so either asset may be
        // null here.
        if (audio) audio->SetVolume(nullptr);
        if (actions) {
            actions->SetAudioController(nullptr);
            actions->SetSettingsSaver(nullptr);
            actions->SetRumbleController(nullptr);
        }
        audio.reset();
        actions.reset();
        Engine::Resources::UnloadAll();
        services->SettingsSaver.reset();
        saver.reset();
        // The languages screen tells the profile manager the language.
        Vitrel::MultiProfileManager::Destroy();
        TitleScene::TearDown();
    }

    // Opens a shipped screen as the manager opens one and lets it lay out.
    template <typename Screen, typename Content>
    Screen* OpenScreen(const std::string& templatePath, const std::string& contentPath,
                       std::shared_ptr<Content>& content) {
        auto shipped = Engine::Resources::Load<Engine::Template>(templatePath);
        content = Engine::Resources::Load<Content>(contentPath);
        EXPECT_TRUE(shipped && content) << templatePath << ": " << log->Text();
        // ASSERT macros need a void function, so failures here are reported with EXPECT and
        // answered with null; the caller has to assert on the result.
        if (!shipped || !content) return nullptr;
        root = shipped->Instantiate(canvas->transform());
        auto* opened = root->GetComponent<Screen>();
        EXPECT_NE(opened, nullptr);
        if (!opened) return nullptr;
        // Content and context are handed over before Activate and Show, so the screen has both
        // when it starts. The ten frames afterwards amount to 0.2 seconds of game time.
        opened->Init(content);
        opened->SetContext(context);
        opened->Activate();
        opened->Show();
        Step(10);
        return opened;
    }
    void OpenOptions() {
        menu = OpenScreen<CommonMenuScreen>("UI/Screens/Options/Options", "UI/Screens/Options/OptionsContent", data);
        ASSERT_NE(menu, nullptr);
        list = menu->m_menuScrollGrid.get();
        ASSERT_NE(list, nullptr);
    }
    void Step(int frames = 1) { app->RunFrames(frames, 0.02); }
    // Focus on row `index`, shown, with the scroll settled.
    void FocusRow(int index) {
        // Call this once per opened screen. The Left press is harmless only while the focus is
        // hidden; with it visible, the same press would step a slider from 0.5 to 0.4 or move an
        // option back.
        list->SetSelectedIndex(index);
        list->OnInputNavigationLeft();  // reveals the focus
        Step(30);
    }
    // A row of another kind also gives null and records a failure, but the test goes on, so check
    // the result before using it.
    template <typename Row>
    Row* RowAt(int index) {
        auto* row = dynamic_cast<Row*>(list->RowAt(index));
        EXPECT_NE(row, nullptr) << "row " << index;
        return row;
    }
    int RowIndex(const std::string& label) const {
        const auto& rows = list->ButtonsData();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Label() == label) return static_cast<int>(i);
        // Without a match the result is -1, which is not a valid row to focus.
        return -1;
    }

    // Declared before the saver that is built on them, so they are destroyed after it.
    Vitrel::Tests::MemoryDataKeeper keeper;
    Vitrel::Gameplay::SerializerJson serializer;
    std::shared_ptr<Vitrel::Saving::SettingsSaver> saver;
    Vitrel::NullRumbleController rumble;
    Volumes volumes;
    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> actions;
    std::shared_ptr<Vitrel::Audio::AudioControllerProvider> audio;
    std::shared_ptr<Vitrel::UI::Data::Content::MenuContentData> data;
    Engine::EventSystem* events = nullptr;
    Vitrel::Input::AppFocusListener* focus = nullptr;
    // These raw pointers do not own anything; the scene does. Once root is destroyed, menu and
    // list must not be used until a screen is opened again.
    GameObject* root = nullptr;
    CommonMenuScreen* menu = nullptr;
    CommonMenuScrollGrid* list = nullptr;
};

}  // namespace OptionsTest
