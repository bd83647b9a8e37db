// The locale layer's language choice in the stored settings and the
// settings document, over a data folder of the test's own.
#include "platform/language/LanguageChanger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/MainThreadDispatcher.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "localisation/LocalStorageProvider.h"
#include "platform/saving/DataKeeperStoredSettings.h"
#include "platform/saving/SavingTypes.h"
#include "platform/saving/SerializerJson.h"
#include "support/TestFolder.h"

namespace Vitrel::Localization {
namespace {

using Mirel::Localization::Language;

// The saver is built on keeper and serializer, which are declared before it and so outlive it.
class LanguageChangerTest : public ::testing::Test {
protected:
    LanguageChangerTest() {
        Saving::RegisterSavingTypes();
        m_folder = Tests::TestFolder("vitrel-language");
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        // The folder has to be switched before Unload: the settings are read again on next use,
        // and that read must find this empty folder. The saver is made last, so anything it loads
        // comes from here as well.
        Engine::Storage::SetDataFolderOverride(m_folder);
        Engine::PlayerPrefs::Unload();
        // The queue is shared by the whole program. An action left by another test would otherwise
        // run at the next Pump.
        Base::MainThreadDispatcher::Clear();
        saver = std::make_unique<Saving::SettingsSaver>(keeper, serializer);
    }
    ~LanguageChangerTest() override {
        // Releases the saver while the test's folder is still the data folder, so nothing it does
        // on the way out can touch the real settings.
        saver.reset();
        Base::MainThreadDispatcher::Clear();
        Engine::PlayerPrefs::Unload();
        Engine::Storage::SetDataFolderOverride({});
        std::error_code ignored;
        // The overload with an error code does not throw for file system errors, which would end
        // the program if it happened in a destructor.
        std::filesystem::remove_all(m_folder, ignored);
    }

    Gameplay::DataKeeperStoredSettings keeper;
    Gameplay::SerializerJson serializer;
    std::unique_ptr<Saving::SettingsSaver> saver;

private:
    std::filesystem::path m_folder;
};

TEST_F(LanguageChangerTest, ReadingWithNothingStoredMakesTheDefaultTheChoice) {
    // Puts a language other than the default into the document, so the 0 expected below can only
    // come from the read itself.
    saver->SettingsData()->SetLanguage(static_cast<int32_t>(Language::Ge));
    LanguageChanger changer(*saver);
    int changes = 0;
    // Subscribed after the setup call above, so the single change counted is the one made by
    // reading the language.
    saver->SettingsData()->Changed.Add(Base::Delegate<void()>([&] { ++changes; }));
    EXPECT_EQ(changer.CurrentLanguage(), Language::En);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("locale_key"), "\"En\"");
    EXPECT_EQ(saver->SettingsData()->Language(), 0);
    EXPECT_EQ(changes, 1);
    // Written for the next run as well.
    Engine::PlayerPrefs::Unload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("locale_key"), "\"En\"");
    EXPECT_NE(Engine::PlayerPrefs::GetString("settingsSave").find("\"_language\":0"), std::string::npos)
        << Engine::PlayerPrefs::GetString("settingsSave");
}

TEST_F(LanguageChangerTest, WithAStoredChoiceTheDocumentsLanguageIsAnswered) {
    Engine::PlayerPrefs::SetString("locale_key", "\"Fr\"");
    saver->SettingsData()->SetLanguage(static_cast<int32_t>(Language::It));
    LanguageChanger changer(*saver);
    // The stored key only tells that a choice was made. Its value, Fr, is neither answered nor
    // corrected; the document's It is.
    EXPECT_EQ(changer.CurrentLanguage(), Language::It);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("locale_key"), "\"Fr\"");
}

TEST_F(LanguageChangerTest, SettingCachesAtOnceAndWritesTheStoredSettingOnTheMainThread) {
    Engine::PlayerPrefs::SetString("locale_key", "\"En\"");
    LanguageChanger changer(*saver);
    changer.SetCurrentLanguage(Language::Sp);
    EXPECT_EQ(changer.CurrentLanguage(), Language::Sp);
    // The setter has only queued the write, so the old value is still stored while CurrentLanguage
    // already answers Sp from the cache.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("locale_key"), "\"En\"");
    // Runs the queued write, standing in for the main thread's next turn.
    Base::MainThreadDispatcher::Pump();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("locale_key"), "\"Sp\"");
    EXPECT_EQ(saver->SettingsData()->Language(), 0) << "the setter leaves the document alone";
    const LanguageChanger::JsonSerializer json;
    // Reads the text back through the storage provider with the changer's own serializer type: the
    // quoted "Sp" turns into Language::Sp again.
    EXPECT_EQ(Mirel::Common::LocalStorageProvider(json).LoadData<Language>("locale_key"), Language::Sp);
}

TEST_F(LanguageChangerTest, StoredTextThatIsNoLanguageLoadsAsTheDefaultValue) {
    const LanguageChanger::JsonSerializer json;
    const Mirel::Common::LocalStorageProvider storage(json);
    // In turn: empty text, a quoted name that is no language, a bare number and text that is not
    // JSON. Each loads as En without an error, so the 3 is not taken as an enum value either.
    for (const char* text : {"", "\"Klingon\"", "3", "not json"}) {
        SCOPED_TRACE(text);
        Engine::PlayerPrefs::SetString("choice", text);
        EXPECT_EQ(storage.LoadData<Language>("choice"), Language::En);
    }
    // Plain strings pass through the same JSON form: Fr is stored with quotes around it and loads
    // without them. The value comes first here and the key second.
    storage.SaveData(std::string("Fr"), "text");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("text"), "\"Fr\"");
    EXPECT_EQ(storage.LoadData<std::string>("text"), "Fr");
}

}  // namespace
}  // namespace Vitrel::Localization
