/*
 * Checks the bundle packer from its list file to the packed bytes, and the functions that compare
 * those bytes with a folder and bring it up to date. PackBundles returns named outputs in memory;
 * the tests look them up by name, load them back through AssetBundle and read the manifest to see
 * what was packed. The fixture registers the content types, gives each test a temporary folder and
 * unloads the bundles afterwards. One test packs the game's own list and one reads the shipped
 * bundles, while the rest work on small inputs of their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioContentTypes.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Crc32.h"
#include "engine/render/RenderContent.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Debug.h"
#include "engine/storage/Storage.h"
#include "tools/bundles/BundlePacker.h"

namespace {

using Engine::AssetBundle;
using VitrelTools::PackedOutput;

// Falls back to the current folder when the variable is not set, so a program run by hand has to
// start in the source root. The null check is needed because a path cannot be built from a null
// pointer.
std::filesystem::path SourceRoot() {
    const char* source = std::getenv("VITREL_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".");
}

// Answers a pointer into the caller's vector, or null when no output has that name. It is valid
// only as long as that vector lives and is not changed.
const PackedOutput* Find(const std::vector<PackedOutput>& outputs, const std::string& name) {
    for (const auto& o : outputs)
        if (o.name == name) return &o;
    return nullptr;
}

// Turns the asynchronous load into a blocking one: the request is finished on return, and the
// caller takes the asset from it with Get. T appears only in the body, so it must be named at each
// call.
template <typename T>
std::shared_ptr<Engine::AssetBundleLoadRequest> Load(const std::shared_ptr<AssetBundle>& bundle, const std::string& name) {
    auto request = bundle->LoadAssetAsync<T>(name);
    Engine::AssetBundleRequest::WaitForAll();
    EXPECT_TRUE(request->isDone());
    return request;
}

class Packer : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterRenderContent();
        Engine::RegisterAudioContentTypes();
        // mkdtemp writes the name it chose over the X characters, so the pattern must be a string
        // of our own, and it is the real path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-packer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        // Some tests leave their bundles open, such as a and c in the dependency test. They are
        // let go here so that none is still loaded when the next test starts.
        AssetBundle::UnloadAllAssetBundles(false);
        std::filesystem::remove_all(m_dir);
    }
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::path p = m_dir / file;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // The output named after the platform is itself a bundle, with the manifest as an asset
    // inside. A function that returns a value cannot use ASSERT, so failures are recorded with
    // EXPECT and answered with null, which the caller has to check.
    std::shared_ptr<Engine::AssetBundleManifest> ManifestOf(const std::vector<PackedOutput>& outputs,
                                                            const std::string& platform) {
        const PackedOutput* packed = Find(outputs, platform);
        EXPECT_NE(packed, nullptr);
        if (!packed) return nullptr;
        std::string error;
        auto bundle = AssetBundle::LoadFromMemory(packed->bytes, 0, error);
        EXPECT_NE(bundle, nullptr) << error;
        if (!bundle) return nullptr;
        auto manifest = Load<Engine::AssetBundleManifest>(bundle, "AssetBundleManifest")->Get<Engine::AssetBundleManifest>();
        // The bundle is closed before the manifest is handed out; callers read the manifest after
        // this and hold it by its own shared pointer.
        bundle->Unload(false);
        return manifest;
    }
    std::filesystem::path m_dir;
};

// Packs the game's list twice and expects the same names, order and bytes. If packing varied
// between runs, StaleOutputs would report bundles whose sources had not changed.
TEST_F(Packer, TheGameBundlesPackTheSameTwiceAndDescribeEachOther) {
    const std::filesystem::path list = SourceRoot() / "content" / "Bundles" / "bundles.json";
    std::vector<PackedOutput> first, second;
    std::string error;
    ASSERT_TRUE(VitrelTools::PackBundles(list, first, error)) << error;
    ASSERT_TRUE(VitrelTools::PackBundles(list, second, error)) << error;
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        // Compared as a plain condition so that a failure prints the bundle's name and not its
        // bytes.
        EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].name;
    }
    auto manifest = ManifestOf(first, "android");
    ASSERT_NE(manifest, nullptr);
    // The manager bundle is left out: it carries the manifest's hash itself.
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (std::vector<std::string>{"audiobundlesync", "audiobundle", "logos.lumora", "logos.corvane"}));
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        SCOPED_TRACE(name);
        const PackedOutput* bundle = Find(first, name);
        ASSERT_NE(bundle, nullptr);
        // The manifest's hash is the MD5 of the whole packed bundle, so any change to the bytes
        // after hashing would show here.
        EXPECT_EQ(manifest->GetAssetBundleHash(name), Engine::AssetBundleWriter::Md5(bundle->bytes));
    }
    // The definition names the manager bundle's CRC and hash.
    const PackedOutput* definition = Find(first, "assetbundlemanager-def");
    ASSERT_NE(definition, nullptr);
    Engine::ContentNode root;
    // The definition is plain JSON text, not a bundle, so its bytes are parsed directly. It closes
    // the chain: it vouches for the manager bundle, which carries the manifest's hash, and the
    // manifest holds the hashes of the others.
    ASSERT_TRUE(Engine::ParseContentText(std::string(definition->bytes.begin(), definition->bytes.end()), root, error));
    const PackedOutput* manager = Find(first, "assetbundlemanager");
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(root.Find("CRC"), nullptr);
    // The cast brings the parsed integer to the unsigned 32 bits that the checksum is compared in.
    EXPECT_EQ(static_cast<uint32_t>(root.Find("CRC")->AsInteger()), Engine::Crc32(manager->bytes));
    EXPECT_EQ(root.FindString("m_hash"), Engine::AssetBundleWriter::Md5(manager->bytes).ToString());
    EXPECT_TRUE(root.Find("URL") && root.Find("URL")->IsString());
}

// Sets up the chain a to b to c: Top in a refers to Mid in b, and Mid refers to Leaf in c. So a
// depends on b directly and on b and c in all. Near lies in the same bundle as Top and adds
// nothing.
TEST_F(Packer, DependenciesFollowReferencesAcrossBundlesAndScenesAreKeptApart) {
    Write("a/Top.json", R"({"$type": "TestThing", "ref": {"$ref": "Mid"}, "own": {"$ref": "Near"}})");
    Write("a/Near.json", R"({"$type": "TestThing"})");
    Write("a/Room.json", R"({"$type": "Scene", "objects": []})");
    // The reference sits in an object within an array, so it is found only if the packer searches
    // nested values.
    Write("b/Mid.json", R"({"$type": "TestThing", "deep": [{"x": {"$ref": "./Leaf"}}]})");
    Write("c/Leaf.png", "not really a png");
    Write("c/.hidden", "left out");
    // No bundle in the list holds this target. The pack must still succeed, and c must end up with
    // no dependencies.
    Write("c/Sub/Other.json", R"({"$type": "TestThing", "res": {"$ref": "Resources/Only"}})");
    // A source may be a folder, as for a and c, or a single file, as for b.
    Write("bundles.json", R"({"platform": "android", "managerBundle": "c", "managerDefinition": "def",
        "bundles": [{"name": "a", "sources": ["a"]}, {"name": "b", "sources": ["b/Mid.json"]},
                    {"name": "c", "sources": ["c"]}]})");
    std::vector<PackedOutput> outputs;
    std::string error;
    ASSERT_TRUE(VitrelTools::PackBundles(m_dir / "bundles.json", outputs, error)) << error;
    auto manifest = ManifestOf(outputs, "android");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(manifest->GetDirectDependencies("a"), (std::vector<std::string>{"b"}));
    EXPECT_EQ(manifest->GetAllDependencies("c"), std::vector<std::string>{});

    auto a = AssetBundle::LoadFromMemory(Find(outputs, "a")->bytes, 0, error);
    ASSERT_NE(a, nullptr) << error;
    EXPECT_EQ(a->GetAllScenePaths(), std::vector<std::string>{"Room"});
    // Asset names drop the extension and the source folder and come sorted. Room is absent because
    // its Scene type puts it among the scene paths; in c, Sub/Other keeps its subfolder and the
    // dot file is left out.
    EXPECT_EQ(a->GetAllAssetNames(), (std::vector<std::string>{"Near", "Top"}));
    auto c = AssetBundle::LoadFromMemory(Find(outputs, "c")->bytes, 0, error);
    ASSERT_NE(c, nullptr) << error;
    // The manager bundle also holds the manager asset the packer wrote.
    EXPECT_EQ(c->GetAllAssetNames(), (std::vector<std::string>{"AssetBundleManager", "Leaf", "Sub/Other"}));
}

// The sources are written once, and each case differs only in its list. Both good and other hold
// an A, which makes the reference in refs ambiguous once both are packed.
TEST_F(Packer, BrokenListsAndSourcesAreRefusedWithAReason) {
    Write("good/A.json", R"({"$type": "TestThing"})");
    Write("other/A.json", R"({"$type": "TestThing"})");
    Write("bad/B.json", R"({"$type": )");
    Write("refs/R.json", R"({"$type": "TestThing", "r": {"$ref": "A"}})");
    // The manager defaults to good, so a case needs to name another only when the manager is what
    // it tests.
    auto list = [](const std::string& bundles, const std::string& manager = "good") {
        return R"({"platform": "android", "managerBundle": ")" + manager +
               R"(", "managerDefinition": "def", "bundles": [)" + bundles + "]}";
    };
    // An empty list means that no file is written at all. In the bad name case the manager is not
    // in the list either, yet the name has to be the reason given.
    struct Case {
        const char* what;
        std::string list;
        const char* error;
    } cases[] = {
        {"no list", "", "cannot be read"},
        {"not JSON", "{", "is not valid JSON"},
        {"missing source", list(R"({"name": "good", "sources": ["nowhere"]})"), "does not exist"},
        {"source outside", list(R"({"name": "good", "sources": ["../x"]})"), "is refused"},
        {"bad JSON source", list(R"({"name": "good", "sources": ["good"]}, {"name": "b", "sources": ["bad"]})"),
         "is not valid JSON"},
        {"name twice", list(R"({"name": "good", "sources": ["good"]}, {"name": "good", "sources": ["other"]})"),
         "is used twice"},
        {"bad name", list(R"({"name": "a/b", "sources": ["good"]})"), "needs a valid name"},
        {"ambiguous reference",
         list(R"({"name": "good", "sources": ["good"]}, {"name": "o", "sources": ["other"]}, {"name": "r", "sources": ["refs"]})"),
         "both hold"},
        {"no manager", list(R"({"name": "good", "sources": ["good"]})", "missing"), "is not in the list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the list of the case before, so that a case without a list really finds no file.
        std::filesystem::remove(m_dir / "bundles.json");
        if (!c.list.empty()) Write("bundles.json", c.list);
        std::vector<PackedOutput> outputs;
        std::string error;
        EXPECT_FALSE(VitrelTools::PackBundles(m_dir / "bundles.json", outputs, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Follows two hand-made outputs through a folder. With no folder yet both are stale, after writing
// none is, and new bytes for two make only that one stale. The bytes 0x80 and 0xFF check that
// values above the ASCII range survive.
TEST_F(Packer, WritesOnlyWhatChangedAndReportsStaleFiles) {
    std::vector<PackedOutput> outputs{{"one", {1, 0x80, 0xFF}}, {"two", {4}}};
    EXPECT_EQ(VitrelTools::StaleOutputs(m_dir / "out", outputs), (std::vector<std::string>{"one", "two"}));
    std::string error;
    ASSERT_TRUE(VitrelTools::WriteOutputs(m_dir / "out", outputs, error)) << error;
    EXPECT_TRUE(VitrelTools::StaleOutputs(m_dir / "out", outputs).empty());
    outputs[1].bytes = {5, 6};
    EXPECT_EQ(VitrelTools::StaleOutputs(m_dir / "out", outputs), std::vector<std::string>{"two"});
    // A bundle taken off the list leaves a file the folder must lose.
    ASSERT_TRUE(VitrelTools::WriteOutputs(m_dir / "out", outputs, error)) << error;
    outputs.pop_back();
    // The output is gone but its file remains, so a stale name can also mean a surplus file; the
    // next write deletes it.
    EXPECT_EQ(VitrelTools::StaleOutputs(m_dir / "out", outputs), std::vector<std::string>{"two"});
    ASSERT_TRUE(VitrelTools::WriteOutputs(m_dir / "out", outputs, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out" / "two"));
    EXPECT_TRUE(VitrelTools::StaleOutputs(m_dir / "out", outputs).empty());
}

// The shipped bundles, as the game finds them in the streaming-assets folder.
TEST_F(Packer, TheShippedBundlesHoldTheClipsAndTheLogoSprites) {
    const std::filesystem::path folder = Engine::Storage::StreamingAssetsPath() / "AssetBundles";
    std::string error;
    auto audio = AssetBundle::LoadFromFile(folder / "audiobundlesync", 0, error);
    ASSERT_NE(audio, nullptr) << error;
    // This loads many assets, so it cannot go through the Load helper and has to wait for the
    // requests itself.
    auto clips = audio->LoadAllAssetsAsync<Engine::AudioClip>();
    Engine::AssetBundleRequest::WaitForAll();
    EXPECT_EQ(clips->GetAll<Engine::AudioClip>().size(), 10u);
    EXPECT_TRUE(audio->Contains("MusicMenu"));

    auto logos = AssetBundle::LoadFromFile(folder / "logos.lumora", 0, error);
    ASSERT_NE(logos, nullptr) << error;
    auto logo = Load<Engine::Sprite>(logos, "LumoraLogo")->Get<Engine::Sprite>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->rect(), Engine::Rect(0, 0, 256, 128));
    // The sheet holds further sprites under the same asset name. The mark is picked by its own
    // name, so the order of the sprites does not matter.
    auto sheet = logos->LoadAssetWithSubAssetsAsync<Engine::Sprite>("LumoraLogo");
    Engine::AssetBundleRequest::WaitForAll();
    std::shared_ptr<Engine::Sprite> mark;
    for (const auto& s : sheet->GetAll<Engine::Sprite>())
        if (s->name() == "LumoraMark") mark = s;
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->rect(), Engine::Rect(8, 8, 112, 112));
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(logo->texture());
    ASSERT_NE(texture, nullptr);
    // The ring is gold, the core violet, the corner clear.
    auto centre = texture->GetPixel(64, 64 - 20);
    EXPECT_GT(centre.b, centre.g);
    // The last pixel of the 256 by 128 logo, as indices start at 0.
    EXPECT_EQ(texture->GetPixel(255, 127).a, 0.0f);
    std::vector<uint8_t> png = texture->EncodeToPNG();
    // Leaves the picture in the current folder to look at; nothing checks it.
    std::ofstream("shipped_logo_lumora.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace
