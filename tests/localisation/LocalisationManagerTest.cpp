/*
 * Runs LocalisationManager inside a live application and follows the language from its first
 * choice, by stored key or device, through changes, added sets, resets and destruction. Creating a
 * manager loads its language at once, whereas ChangeLanguage() returns a task that finishes only
 * as frames run, so tests wait with RunUntilDone() before they look at the outcome. The save, the
 * device language and the change event are shared state that outlives a single manager: the first
 * two must be set before Create(), and handlers stay on the event until they are removed or
 * cleared.
 */
#include "localisation/LocalisationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "LocalisationFixture.h"
#include "MemoryManifest.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "localisation/VitrelLocalisationManager.h"

namespace Corvane::Localisation::Testing {
namespace {

// A device whose language the test chooses.
class DeviceManager : public LocalisationManager {
public:
    // Static because the manager is built by AddComponent(), which leaves no room to pass a
    // language in. Set it before Create(), which already asks for it.
    static inline std::string s_device = "english";
    std::string GetSystemLocale() override { return s_device; }
};

// As on a build with no program-wide save.
class NoSaveManager : public LocalisationManager {
protected:
    Core::KVS::KeyValueSave* DefaultStore() override { return nullptr; }
};

class LocalisationManagerTest : public LocalisationFixture {
protected:
    // The device language is static and would otherwise carry over into the next test.
    ~LocalisationManagerTest() override { DeviceManager::s_device = "english"; }

    template <typename T = DeviceManager>
    T* Create() {
        // By the time this returns the first language is loaded and its event raised: tests read
        // CurrentLanguage() straight away, without running a frame.
        return Engine::GameObject::Create("LocalisationManager")->AddComponent<T>();
    }
    // Counts raises of the change event while the test runs.
    void CountEvents() {
        // The event is static, so the handler survives Restart(). Calling this twice without
        // clearing the event would count each raise twice.
        LocalisationManager::OnLanguageChangedEvent += [this] { ++events; };
    }
    int events = 0;
};

TEST_F(LocalisationManagerTest, CreationLoadsTheStoredChoiceOrTheDevicesLanguage) {
    struct Case {
        const char* stored;  // none: nothing stored
        const char* device;
        const char* expected;
    } cases[] = {
        {nullptr, "french", "french"},
        {nullptr, "filipino", "english"},  // no table for it
        {"german", "french", "german"},
        {"klingon", "french", "english"},  // a stored key the manifest does not list
    };
    for (const Case& c : cases) {
        if (c.stored) Save().SetString(LocalisationManager::LANGUAGE_KEY, std::string(c.stored));
        // Written to disk before Restart(), which reads the save file afresh and would lose a
        // value held only in memory. This also writes out the removal made at the end of the
        // previous round.
        Save().Save();
        Restart();
        DeviceManager::s_device = c.device;
        CountEvents();
        LocalisationManager* manager = Create();
        EXPECT_EQ(manager->CurrentLanguage(), c.expected) << c.device;
        EXPECT_EQ(events, 1) << c.device;
        // What counts is whether a key is stored, not which language won: "filipino" ends up as
        // english and is still the system default, while the unusable "klingon" is not.
        EXPECT_EQ(manager->IsSystemDefault(), c.stored == nullptr) << c.device;
        if (c.stored) {
            EXPECT_EQ(Save().GetString(LocalisationManager::LANGUAGE_KEY), c.stored) << "the save is untouched";
            Save().RemoveKey(LocalisationManager::LANGUAGE_KEY);
        }
        // The next round adds its own counter; with this one still attached, a single raise would
        // count as 2.
        LocalisationManager::OnLanguageChangedEvent.Clear();
        events = 0;
    }
}

TEST_F(LocalisationManagerTest, WithoutADefaultSaveTheLanguageIsEnglishAndNothingIsStored) {
    DeviceManager::s_device = "french";
    LocalisationManager* manager = Create<NoSaveManager>();
    // With no store to ask, the device's french is not used either: the manager settles on english
    // and does not report a system default.
    EXPECT_EQ(manager->CurrentLanguage(), "english");
    EXPECT_FALSE(manager->IsSystemDefault());
    manager->SaveLanguageSetting();
    EXPECT_FALSE(Save().ContainsKey(LocalisationManager::LANGUAGE_KEY));
}

TEST_F(LocalisationManagerTest, SaveLanguageSettingWritesChunkZeroToDisk) {
    LocalisationManager* manager = Create();
    Base::Task<void> change = manager->ChangeLanguage("italian");
    // The change must finish first, as CurrentLanguage() still gives the old key while the new
    // table loads.
    RunUntilDone(change);
    manager->SaveLanguageSetting();
    EXPECT_FALSE(manager->IsSystemDefault());
    // Ends the application that the manager belongs to, so the pointer must not be used after
    // this.
    Restart();  // the file is read again
    EXPECT_EQ(Save().GetString(LocalisationManager::LANGUAGE_KEY, std::nullopt, 0), "italian");
}

TEST_F(LocalisationManagerTest, ChangesThatCannotLoadChangeNothing) {
    LocalisationManager* manager = Create();
    CountEvents();
    // "english" is already current, "klingon" is in no manifest and "" names no language. Their
    // tasks must complete all the same, or a caller waiting on one would never go on.
    for (const char* language : {"english", "klingon", ""}) {
        Base::Task<void> change = manager->ChangeLanguage(language);
        RunUntilDone(change);
        EXPECT_EQ(manager->CurrentLanguage(), "english") << language;
        EXPECT_EQ(manager->CurrentLanguageDetails().Title, "English") << language;
        EXPECT_EQ(manager->GlobalBidiMode(), BidiMode::LeftToRight) << language;
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(CountLines("successCount < 1, no successes: 0"), 1) << "only the unsupported key reaches the sets";
    // What gets stored is the language in use, not the last one asked for.
    manager->SaveLanguageSetting();
    EXPECT_EQ(Save().GetString(LocalisationManager::LANGUAGE_KEY), "english");
}

TEST_F(LocalisationManagerTest, AChangeRaisesOneEventAfterTheDirectionIsSet) {
    LocalisationManager* manager = Create();
    std::vector<BidiMode> seen;
    // Reads the direction at the moment of the raise. If the event came before the direction was
    // set, this would record LeftToRight, and a second raise would add a second entry.
    LocalisationManager::OnLanguageChangedEvent +=
        [&] { seen.push_back(LocalisationManager::Instance()->GlobalBidiMode()); };
    Base::Task<void> change = manager->ChangeLanguage("arabic");
    EXPECT_FALSE(change.IsCompleted()) << "the table is read on a worker";
    RunUntilDone(change);
    EXPECT_EQ(seen, std::vector<BidiMode>{BidiMode::RightToLeft});
    EXPECT_EQ(manager->Translate("MAIN_MENU"), "القائمة الرئيسية");
    EXPECT_EQ(manager->CurrentLanguageDetails().AcceptHeader, LocalisationManager::GetLanguageDetails("arabic").AcceptHeader);
}

TEST_F(LocalisationManagerTest, OverlappingChangesRunOneAfterTheOther) {
    LocalisationManager* manager = Create();
    std::vector<std::string> order;
    LocalisationManager::OnLanguageChangedEvent += [&] { order.push_back(manager->CurrentLanguage()); };
    Base::Task<void> first = manager->ChangeLanguage("german");
    Base::Task<void> second = manager->ChangeLanguage("french");
    Base::Task<void> third = manager->ChangeLanguage("french");  // current by the time it runs
    // Waiting for the last task is enough: changes run in the order they were asked for, so the
    // two before it must be complete as well.
    RunUntilDone(third);
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
    // Three requests give two events. The third finds french already current and does nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"german", "french"}));
    EXPECT_EQ(manager->CurrentLanguage(), "french");
    EXPECT_EQ(manager->Translate("MAIN_MENU"), "Menu principal") << "the set holds the current language";
}

TEST_F(LocalisationManagerTest, TranslationsAndMissingKeys) {
    LocalisationManager* manager = Create();
    std::string text = "stale";
    EXPECT_EQ(manager->Translate(""), "");
    // A missing key comes back with a # in front so that it shows up on screen, while an empty key
    // gives an empty text.
    EXPECT_EQ(manager->Translate("NO_SUCH_KEY"), "#NO_SUCH_KEY");
    EXPECT_FALSE(manager->TryTranslate("NO_SUCH_KEY", text));
    // A failed lookup clears the output instead of leaving "stale" in it.
    EXPECT_EQ(text, "");
    EXPECT_TRUE(manager->TryTranslate("TIME_UP", text));
    EXPECT_EQ(text, "Time Up!");
    EXPECT_EQ(manager->TranslateWithParameter("HAO_CREDITS_OPTION", 3), "Credits: 3");
    EXPECT_EQ(manager->TranslateWithParameter("NO_SUCH_KEY", 3), "#NO_SUCH_KEY");
    EXPECT_EQ(manager->TranslateWithParameter("", 3), "");
}

TEST_F(LocalisationManagerTest, UnknownLanguageDetailsAreABlankRecordWithAConsoleError) {
    LanguageDetails details = LocalisationManager::GetLanguageDetails("filipino");
    EXPECT_TRUE(EngineLogHas("Can't find language detail: filipino")) << log->Text();
    EXPECT_EQ(details.Title, "filipino");
    // Entries of the table are either left-to-right or right-to-left, so Off marks a record made
    // up for an unknown key. Its title is the key itself, which gives a caller something to show.
    EXPECT_EQ(details.BidiMode, BidiMode::Off);
    EXPECT_EQ(details.AcceptHeader, "");
    EXPECT_EQ(LocalisationManager::GetLanguageDetails("hebrew").BidiMode, BidiMode::RightToLeft);
    EXPECT_EQ(LocalisationManager::ValidLanguageDetails().size(), 33u);
}

TEST_F(LocalisationManagerTest, SupportedLanguagesAreTheManifestsSortedOnce) {
    LocalisationManager* manager = Create();
    const std::vector<std::string>& languages = manager->SupportedLanguages();
    ASSERT_EQ(languages.size(), 33u);
    // The order comes from the manager: a set on its own reports languages in the order of its
    // manifest.
    EXPECT_TRUE(std::is_sorted(languages.begin(), languages.end()));
    EXPECT_EQ(languages.front(), "arabic");
    // Each language on offer needs a record in the details table; choosing one without it would
    // yield the blank record.
    for (const std::string& language : languages)
        EXPECT_TRUE(LocalisationManager::ValidLanguageDetails().count(language)) << language;
}

TEST_F(LocalisationManagerTest, AddedSetsOverrideByOrderAndCanBeRemoved) {
    LocalisationManager* manager = Create();
    CountEvents();
    // Sorting order 5 puts this set ahead of the base set. Lookups go through the sets from the
    // front, so its "Home" hides the base set's "Main Menu".
    auto overrides = std::make_shared<MemoryManifest>("Overrides", 5);
    overrides->AddTable("english", {{"MAIN_MENU", "Home"}});
    RunUntilDone(manager->AddLocalisationSetAsync(overrides));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(manager->LocalisationSets().front()->Manifest(), overrides);
    EXPECT_EQ(manager->Translate("MAIN_MENU"), "Home");
    EXPECT_EQ(manager->Translate("TIME_UP"), "Time Up!") << "keys it lacks come from the base set";

    // The same manifest a second time is refused with a console error. The task still completes,
    // and no event is raised because no text has changed.
    RunUntilDone(manager->AddLocalisationSetAsync(overrides));
    EXPECT_EQ(CountLines("Unable to add 'Overrides' localisation set. Duplication found!"), 1);
    EXPECT_EQ(events, 1);

    // The overriding set has only an english table, so its load fails while the base set's
    // succeeds. One success is enough for the change to go through, which leaves an English "Home"
    // on top of German texts.
    Base::Task<void> change = manager->ChangeLanguage("german");
    RunUntilDone(change);
    EXPECT_EQ(manager->CurrentLanguage(), "german");
    EXPECT_EQ(manager->Translate("MAIN_MENU"), "Home") << "a set without the language keeps the one it had";

    manager->RemoveLocalisationSet(overrides);
    EXPECT_EQ(manager->LocalisationSets().size(), 1u);
    // Removal takes effect without a task or a frame: with the override gone, the lookup reaches
    // the German table that the base set loaded earlier.
    EXPECT_EQ(manager->Translate("MAIN_MENU"), "Hauptmenü");
}

TEST_F(LocalisationManagerTest, ResetForgetsTheChoiceAndReloadsTheDevicesLanguage) {
    DeviceManager::s_device = "swedish";
    // Needs no write to disk, since no restart follows and the manager reads this same save
    // object.
    Save().SetString(LocalisationManager::LANGUAGE_KEY, std::string("german"));
    LocalisationManager* manager = Create();
    ASSERT_EQ(manager->CurrentLanguage(), "german");
    manager->ResetLanguageSetting();
    // ResetLanguageSetting() hands back no task to wait on, so the test runs frames until the
    // language has changed.
    EXPECT_TRUE(RunUntil([&] { return manager->CurrentLanguage() == "swedish"; }));
    EXPECT_TRUE(manager->IsSystemDefault());
}

// A reset while a change still loads: the change ends first, then the
// device's language loads; no frame in between sees an empty current key.
TEST_F(LocalisationManagerTest, AResetDuringAChangeRunsAfterItAndKeepsACurrentLanguage) {
    DeviceManager::s_device = "swedish";
    Save().SetString(LocalisationManager::LANGUAGE_KEY, std::string("german"));
    LocalisationManager* manager = Create();
    ASSERT_EQ(manager->CurrentLanguage(), "german");
    std::vector<std::string> order;
    LocalisationManager::OnLanguageChangedEvent += [&] { order.push_back(manager->CurrentLanguage()); };
    Base::Task<void> change = manager->ChangeLanguage("french");
    manager->ResetLanguageSetting();
    EXPECT_TRUE(manager->IsSystemDefault()) << "the stored choice goes at once";
    std::vector<std::string> seen;
    EXPECT_TRUE(RunUntil([&] {
        // RunUntil() evaluates this before each frame, so the list holds the current key as every
        // frame found it: german at first, swedish at the end, and no empty key between them.
        seen.push_back(manager->CurrentLanguage());
        return change.IsCompleted() && manager->CurrentLanguage() == "swedish";
    }));
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const std::string& key) { return key.empty(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"french", "swedish"}));
}

TEST_F(LocalisationManagerTest, TheGameTemplateFollowsTheDeviceThenTheStoredChoice) {
    // Set before the restart so that the new application starts on a French device. The fixture's
    // destructor removes the variable again.
    setenv("VITREL_LOCALE", "fr_FR", 1);
    Restart();
    CountEvents();
    auto tmpl = Engine::Resources::Load<Engine::Template>(Vitrel::Localisation::VitrelLocalisationManager::TEMPLATE_PATH);
    ASSERT_TRUE(tmpl && tmpl->root());
    // Here the manager comes from the game's own template instead of AddComponent(), so the cast
    // below checks that the template carries the game's subclass.
    tmpl->Instantiate();
    LocalisationManager* manager = LocalisationManager::Instance();
    ASSERT_TRUE(dynamic_cast<Vitrel::Localisation::VitrelLocalisationManager*>(manager));
    EXPECT_EQ(manager->CurrentLanguage(), "french");
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(manager->IsSystemDefault());

    Base::Task<void> change = manager->ChangeLanguage("german");
    RunUntilDone(change);
    manager->SaveLanguageSetting();
    EXPECT_EQ(events, 2);

    Restart();
    Engine::Resources::Load<Engine::Template>(Vitrel::Localisation::VitrelLocalisationManager::TEMPLATE_PATH)->Instantiate();
    // The device still reports French, so german can only have come from the save written before
    // the restart.
    EXPECT_EQ(LocalisationManager::Instance()->CurrentLanguage(), "german");
    EXPECT_EQ(LocalisationManager::Instance()->Translate("GAMEOVER"), "Spiel vorbei");
}

TEST_F(LocalisationManagerTest, AManagerDestroyedDuringALoadIsLeftAlone) {
    LocalisationManager* manager = Create();
    CountEvents();
    Base::Task<void> change = manager->ChangeLanguage("german");
    // Queued behind the german load, so one change is under way and another is waiting when the
    // manager is destroyed.
    Base::Task<void> next = manager->ChangeLanguage("french");
    Engine::Object::Destroy(manager->gameObject());
    app->RunFrames(1, 0.02);
    // The waiting change must complete although its manager is gone. The manager pointer is dead
    // by now, so the checks use only the tasks, the loader and the event count.
    EXPECT_TRUE(RunUntil([&] { return Engine::Resources::pendingAsyncLoads() == 0 && next.IsCompleted(); }));
    EXPECT_EQ(events, 0);
}

TEST_F(LocalisationManagerTest, HandlersMayJoinAndLeaveFromOtherThreads) {
    LocalisationManager* manager = Create();
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // Kept in a named object because the removal has to be given the same handler that
                // was added.
                GuardedEvent::Handler handler([&] { ++calls; });
                LocalisationManager::OnLanguageChangedEvent += handler;
                LocalisationManager::OnLanguageChangedEvent -= handler;
            }
        });
    }
    // Adds 1000 per raise, which sets its calls apart from the threads' single steps. Three
    // changes give 3000, and a thread's handler that happens to be attached during a raise adds to
    // that, hence the lower bound below.
    GuardedEvent::Handler kept([&] { calls += 1000; });
    LocalisationManager::OnLanguageChangedEvent += kept;
    // The manager starts in english, so each of these is a real change. Putting "english" first
    // would raise nothing, and the total would stop at 2000.
    for (const char* language : {"german", "english", "german"}) {
        Base::Task<void> change = manager->ChangeLanguage(language);
        RunUntilDone(change);
    }
    // The threads must be finished before HasHandlers() is checked, or a handler of theirs could
    // still be attached.
    for (auto& thread : threads) thread.join();
    EXPECT_GE(calls.load(), 3000);
    EXPECT_TRUE(LocalisationManager::OnLanguageChangedEvent.HasHandlers());
    LocalisationManager::OnLanguageChangedEvent -= kept;
    EXPECT_FALSE(LocalisationManager::OnLanguageChangedEvent.HasHandlers());
}

}  // namespace
}  // namespace Corvane::Localisation::Testing
