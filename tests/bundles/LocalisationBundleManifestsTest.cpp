#include "BundleManagerFixture.h"
#include "bundles/LocalisationBundleManifests.h"
#include "localisation/LocalisationContentTypes.h"
#include "localisation/LocalisationSet.h"

namespace Corvane::AssetBundleManager::Testing {
namespace {

using Localisation::LocalisationAssetManifest;
using Localisation::LocalisationDynamicManifest;
using Localisation::LocalisationSet;

class LocalisationBundleManifestTest : public BundleManagerFixture {
protected:
    // "loc.english" holds the English table; "loc.german" has none.
    void PackLocalisationBundles() {
        Write("assetbundlemanager/.keep", "");
        Write("loc.english/strings_english.json", R"({"$type": "Corvane.Localisation.Definitions.StringTableData",
            "Strings": [{"Key": "PLAY", "Value": "Play"}, {"Key": "SCORE", "Value": "Score {0}"}]})");
        for (const char* kind : {"Asset", "Dynamic"})
            Write(std::string("loc.english/") + kind + "Manifest.json",
                  std::string(R"({"$type": "Corvane.Localisation.Localisation)") + kind +
                      R"(Manifest", "m_sortingOrder": 5, "m_supportedLanguages": ["english"]})");
        Write("loc.german/other.json", R"({"$type": "Vitrel.Tests.TestPayload", "value": 1})");
        PackBundleList(R"({"name": "loc.english", "sources": ["loc.english"]},
                          {"name": "loc.german", "sources": ["loc.german"]})");
    }
    template <typename Task>
    auto Await(Task task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
};

TEST_F(LocalisationBundleManifestTest, AnAssetManifestTakesEachLanguageFromItsBundle) {
    PackLocalisationBundles();
    AssetBundleManager& manager = Initialised();
    auto manifest = std::make_shared<LocalisationAssetManifest>();
    manifest->m_supportedLanguages = {"english", "german"};
    LocalisationSet set(manifest);
    ASSERT_TRUE(Await(set.LoadAsync("english")));
    EXPECT_EQ(manifest->AssetBundleName(), "loc.english");
    std::string text;
    EXPECT_TRUE(set.TryTranslate("PLAY", text));
    EXPECT_EQ(text, "Play");
    // The set let the manifest go: the bundle is released, the strings stay.
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("loc.english"));
    const Base::FormatArg score[] = {Base::FormatArg(12)};
    EXPECT_TRUE(set.TryTranslateWithParameter("SCORE", text, std::span<const Base::FormatArg>(score)));
    EXPECT_EQ(text, "Score 12");

    // A bundle without the table: the English table stays, and the bundle
    // is not held on to.
    EXPECT_FALSE(Await(set.LoadAsync("german")));
    EXPECT_FALSE(manager.IsAssetBundleLoadingOrLoaded("loc.german"));
    EXPECT_TRUE(set.TryTranslate("PLAY", text));
}

TEST_F(LocalisationBundleManifestTest, AnAssetManifestWithoutAManagerLoadsNothing) {
    PackLocalisationBundles();
    auto manifest = std::make_shared<LocalisationAssetManifest>();
    manifest->m_supportedLanguages = {"english"};
    LocalisationSet set(manifest);
    EXPECT_FALSE(Await(set.LoadAsync("english")));
    EXPECT_EQ(manifest->LoadedData(), nullptr);
}

TEST_F(LocalisationBundleManifestTest, ADynamicManifestReadsTheBundleItWasGiven) {
    PackLocalisationBundles();
    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile(BundleFile("loc.english"), 0, error);
    ASSERT_NE(bundle, nullptr) << error;
    auto manifest = std::make_shared<LocalisationDynamicManifest>();
    manifest->m_supportedLanguages = {"english", "german"};
    // Before it has a bundle, nothing loads.
    Await(manifest->LoadAsync("english"));
    EXPECT_EQ(manifest->LoadedData(), nullptr);
    manifest->Initialise(bundle);
    LocalisationSet set(manifest);
    ASSERT_TRUE(Await(set.LoadAsync("english")));
    std::string text;
    EXPECT_TRUE(set.TryTranslate("PLAY", text));
    EXPECT_FALSE(Await(set.LoadAsync("german")));
    bundle->Unload(true);
}

TEST_F(LocalisationBundleManifestTest, BothManifestKindsAreAuthoredTypes) {
    PackLocalisationBundles();
    AssetBundleManager& manager = Initialised();
    manager.LoadAssetBundle("loc.english", this);
    struct Case {
        const char* asset;
        bool dynamic;
    };
    for (const Case& c : {Case{"AssetManifest", false}, Case{"DynamicManifest", true}}) {
        SCOPED_TRACE(c.asset);
        auto load = manager.LoadAssetAsync<Localisation::LocalisationManifest>("loc.english", c.asset);
        ASSERT_NE(load, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !load->IsProcessing(); }));
        auto manifest = load->GetAsset();
        ASSERT_NE(manifest, nullptr);
        EXPECT_EQ(manifest->m_sortingOrder, 5);
        EXPECT_EQ(manifest->m_supportedLanguages, std::vector<std::string>{"english"});
        EXPECT_EQ(std::dynamic_pointer_cast<LocalisationDynamicManifest>(manifest) != nullptr, c.dynamic);
        EXPECT_EQ(std::dynamic_pointer_cast<LocalisationAssetManifest>(manifest) != nullptr, !c.dynamic);
    }
    manager.UnloadAssetBundle("loc.english", this);
}

}  // namespace
}  // namespace Corvane::AssetBundleManager::Testing
