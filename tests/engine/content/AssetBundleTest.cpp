/*
 * Opens packed bundles from a file and from memory and compares what they yield with the same
 * content loaded through Resources. PackArt feeds both sides from the same bytes, so a difference
 * points at the bundle path. Requests complete when pumped, so the tests go through Load, Finish
 * or OpenFile, or run application frames. Open bundles may not share a name, so a test has to
 * unload one before it opens another of that name. Further tests cover reference lookup, failed
 * loads, unloading and scenes.
 */
#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentScenes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace ContentTest {
namespace {

using Engine::AssetBundle;
using Engine::AssetBundleWriter;
using Engine::Resources;

class Bundles : public BundleContent {
protected:
    // Resources and a bundle "art" with the same clip, sheet, sprite and data.
    AssetBundleWriter::Packed PackArt() {
        AssetBundleWriter writer("art");
        std::string wav = WavBytes();
        AddBoth(writer, "Sounds/Beep", ".wav", wav);
        // Art/sheet and Art/Sheet differ only in case and are separate entries: the picture, and
        // the sprite sheet that refers to it.
        AddBoth(writer, "Art/sheet", ".png", SheetPng());
        // The rectangles split the 4x2 picture in half: Left covers columns 0 and 1, which are
        // red, and Right columns 2 and 3, which are blue. Only Right sets a pivot, and it is the
        // sprite compared later.
        AddBoth(writer, "Art/Sheet", ".json",
                R"({"$type": "SpriteSheet", "texture": {"$ref": "Art/sheet"}, "pixelsPerUnit": 2,
                    "sprites": [{"name": "Left", "rect": {"x": 0, "y": 0, "width": 2, "height": 2}},
                                {"name": "Right", "rect": {"x": 2, "y": 0, "width": 2, "height": 2},
                                 "pivot": {"x": 0, "y": 1}}]})");
        AddBoth(writer, "Art/Logo", ".json",
                R"({"$type": "Sprite", "texture": {"$ref": "Art/sheet"}, "pixelsPerUnit": 4,
                    "rect": {"x": 1, "y": 0, "width": 3, "height": 2}})");
        AddBoth(writer, "Data/Other", ".json", R"({"$type": "TestTuning", "m_int": 9})");
        AddBoth(writer, "Data/Tuning", ".json",
                R"({"$type": "TestTuning", "m_int": 4, "m_name": "tuned", "m_list": [1, 2],
                    "m_other": {"$ref": "Data/Other"}})");
        return writer.Pack();
    }

    // WriteWav16 writes to a file, so the sound goes through a temporary directory and is read
    // back. The returned string is filled before dir is destroyed.
    static std::string WavBytes() {
        AudioTest::TempDir dir;
        AudioTest::WriteWav16(dir.path / "beep.wav", AudioTest::Tone(440, 8000, 0.05f), 8000);
        return ReadBytes(dir.path / "beep.wav");
    }

    template <typename T>
    static std::shared_ptr<T> Load(const std::shared_ptr<AssetBundle>& bundle, const std::string& name) {
        auto request = bundle->LoadAssetAsync<T>(name);
        EXPECT_FALSE(request->isDone());  // completes when pumped
        Finish(request);
        // The template keyword is required because the type of request depends on T.
        return request->template Get<T>();
    }
};

// Compares by value, because the bundle and Resources build separate objects. A texture that is
// null or not a Texture2D makes the cast give null, and the ASSERT then leaves this function
// before the pixels are read.
void ExpectSameSprite(const Engine::Sprite& a, const Engine::Sprite& b) {
    EXPECT_EQ(a.rect(), b.rect());
    EXPECT_EQ(a.normalizedPivot(), b.normalizedPivot());
    EXPECT_EQ(a.pixelsPerUnit(), b.pixelsPerUnit());
    auto ta = std::dynamic_pointer_cast<Engine::Texture2D>(a.texture());
    auto tb = std::dynamic_pointer_cast<Engine::Texture2D>(b.texture());
    ASSERT_TRUE(ta && tb);
    EXPECT_EQ(ta->GetPixels(), tb->GetPixels());
}

TEST_F(Bundles, AssetsFromFileAndFromMemoryEqualTheSameResources) {
    AssetBundleWriter::Packed packed = PackArt();
    std::filesystem::path file = Save(packed, "art");
    auto clip = Resources::Load<Engine::AudioClip>("Sounds/Beep");
    auto logo = Resources::Load<Engine::Sprite>("Art/Logo");
    auto tuning = Resources::Load<Tuning>("Data/Tuning");
    auto sheet = Resources::Load<Engine::SpriteSheet>("Art/Sheet");
    ASSERT_TRUE(clip && logo && tuning && sheet);

    for (bool fromMemory : {false, true}) {
        SCOPED_TRACE(fromMemory ? "memory" : "file");
        std::shared_ptr<AssetBundle> bundle;
        if (fromMemory) {
            // A shared read buffer longer than the bundle, with stale bytes after it.
            std::vector<uint8_t> buffer = packed.bytes;
            // The load call is given the full buffer length, 100 bytes more than the bundle, while
            // packed.crc belongs to the bundle alone. The reader therefore has to check only the
            // bundle's own bytes and ignore the tail.
            buffer.resize(buffer.size() + 100, 0xAB);
            auto request = AssetBundle::LoadFromMemoryAsync(buffer.data(), buffer.size(), packed.crc);
            std::fill(buffer.begin(), buffer.end(), 0);  // the bytes were taken at once
            Finish(request);
            bundle = request->assetBundle();
        } else {
            bundle = OpenFile(file, packed.crc);
        }
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->name(), "art");
        // Names come sorted by byte value, not in the order of adding: capital S sorts before
        // small s, so Art/Sheet precedes Art/sheet, and Sounds/Beep is last although it was added
        // first.
        EXPECT_EQ(bundle->GetAllAssetNames(),
                  (std::vector<std::string>{"Art/Logo", "Art/Sheet", "Art/sheet", "Data/Other", "Data/Tuning", "Sounds/Beep"}));

        auto bundledClip = Load<Engine::AudioClip>(bundle, "Sounds/Beep");
        ASSERT_NE(bundledClip, nullptr);
        EXPECT_EQ(bundledClip->name(), "Beep");
        EXPECT_EQ(bundledClip->frequency(), clip->frequency());
        EXPECT_EQ(bundledClip->channels(), clip->channels());
        EXPECT_EQ(bundledClip->data()->samples, clip->data()->samples);

        auto bundledLogo = Load<Engine::Sprite>(bundle, "Art/Logo");
        ASSERT_NE(bundledLogo, nullptr);
        ExpectSameSprite(*bundledLogo, *logo);

        auto bundledTuning = Load<Tuning>(bundle, "Data/Tuning");
        ASSERT_NE(bundledTuning, nullptr);
        EXPECT_EQ(bundledTuning->m_int, tuning->m_int);
        EXPECT_EQ(bundledTuning->m_name, tuning->m_name);
        EXPECT_EQ(bundledTuning->m_list, tuning->m_list);
        ASSERT_NE(bundledTuning->m_other, nullptr);
        EXPECT_EQ(bundledTuning->m_other->m_int, 9);
        EXPECT_NE(bundledTuning->m_other, tuning->m_other);  // the bundle's own entry

        auto withSubs = bundle->LoadAssetWithSubAssetsAsync<Engine::Sprite>("Art/Sheet");
        Finish(withSubs);
        // GetAll gives the two sprites and leaves out the sheet, which is not a Sprite. The search
        // by name below avoids relying on their order.
        auto sprites = withSubs->GetAll<Engine::Sprite>();
        ASSERT_EQ(sprites.size(), 2u);
        std::shared_ptr<Engine::Sprite> right;
        for (const auto& s : sprites)
            if (s->name() == "Right") right = s;
        ASSERT_NE(right, nullptr);
        ExpectSameSprite(*right, *sheet->GetSprite("Right"));
        // Frees the name art for the second pass; while a bundle of that name is open, the next
        // open would be refused.
        bundle->Unload(false);
    }
}

TEST_F(Bundles, ReferencesResolveInTheBundleFirstThenInTheResources) {
    Write("Data/Shared.json", R"({"$type": "TestTuning", "m_int": 1})");
    Write("Data/OnlyHere.json", R"({"$type": "TestTuning", "m_int": 2})");
    AssetBundleWriter writer("refs");
    // Data/Shared exists on both sides with different values, 10 here and 1 in Resources, so
    // m_other shows which one was used. Data/OnlyHere is not in the bundle and reaches m_any
    // through the fallback.
    writer.AddContent("Data/Shared", R"({"$type": "TestTuning", "m_int": 10})");
    writer.AddContent("Data/Root", R"({"$type": "TestTuning", "m_other": {"$ref": "Data/Shared"},
                                        "m_any": {"$ref": "Data/OnlyHere"}})");
    auto bundle = OpenFile(Save(writer.Pack(), "refs"), 0);
    ASSERT_NE(bundle, nullptr);
    auto root = Load<Tuning>(bundle, "Data/Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_other->m_int, 10);
    auto fromResources = std::dynamic_pointer_cast<Tuning>(root->m_any);
    ASSERT_NE(fromResources, nullptr);
    // This compares pointers: the fallback hands out the cached resource, not a second copy.
    EXPECT_EQ(fromResources, Resources::Load<Tuning>("Data/OnlyHere"));
    // The resource loaded for the bundle is the resource itself, untouched by it.
    EXPECT_EQ(Resources::Load<Tuning>("Data/Shared")->m_int, 1);
}

TEST_F(Bundles, LoadsThatFindNothingFailWithAReason) {
    AssetBundleWriter writer("misc");
    writer.AddContent("Data/Value", R"({"$type": "TestOtherAsset", "m_value": 3})");
    writer.AddContent("Data/Broken", R"({"$type": "TestTuning", "m_int": "text"})");
    writer.AddContent("Data/Loop", R"({"$type": "TestTuning", "m_other": {"$ref": "Data/Loop"}})");
    writer.AddFile("Data/Picture", ".png", "not an image");
    // Opening succeeds despite the broken entries, because an entry's content is built only when
    // an asset is asked for.
    auto bundle = OpenFile(Save(writer.Pack(), "misc"), 0);
    ASSERT_NE(bundle, nullptr);
    // A missing name or a wrong type is reported through the request alone, and an empty logged
    // means that no error may be logged. For content that cannot be built, the request gives a
    // general reason and the log has the detail.
    struct Case {
        const char* name;
        const char* error;
        const char* logged;  // what the log names, or nothing
    } cases[] = {
        {"Data/Missing", "has no asset 'Data/Missing'", ""},
        {"Data/Value", "is not of the type asked for", ""},
        {"Data/Broken", "cannot be loaded", "Content 'misc/Data/Broken': m_int: expected"},
        {"Data/Loop", "cannot be loaded", "Content 'misc/Data/Loop' is part of a reference cycle"},
        {"Data/Picture", "cannot be loaded", "Content 'misc/Data/Picture': bundle misc: Data/Picture.png cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the messages of earlier cases out of its checks.
        Engine::ScopedLogCapture log;
        auto request = bundle->LoadAssetAsync<Tuning>(c.name);
        Finish(request);
        EXPECT_EQ(request->asset(), nullptr);
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        if (*c.logged) EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
        else EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
    }
    // Asks for one type across the whole bundle. Entries of another type, or that cannot be built,
    // are left out without failing the request, so one of the four remains.
    auto all = bundle->LoadAllAssetsAsync<OtherAsset>();
    {
        Engine::ScopedLogCapture log;
        Finish(all);
    }
    ASSERT_EQ(all->allAssets().size(), 1u);
    EXPECT_EQ(all->Get<OtherAsset>()->m_value, 3);
}

TEST_F(Bundles, UnloadingReleasesTheNameAndOptionallyDestroysWhatItMade) {
    AssetBundleWriter::Packed packed = PackArt();
    std::filesystem::path file = Save(packed, "art");
    auto bundle = OpenFile(file, 0);
    ASSERT_NE(bundle, nullptr);
    std::string error;
    EXPECT_EQ(OpenFile(file, 0, &error), nullptr);
    EXPECT_NE(error.find("a bundle of that name is already open"), std::string::npos) << error;

    auto kept = Load<Engine::Sprite>(bundle, "Art/Logo");
    // This request is still pending when the bundle is unloaded. It must complete all the same,
    // with no asset and a reason, or whoever waits for it would never get an answer.
    auto pending = bundle->LoadAssetAsync<Tuning>("Data/Tuning");
    bundle->Unload(false);
    Finish(pending);
    EXPECT_EQ(pending->asset(), nullptr);
    EXPECT_NE(pending->error().find("unloaded"), std::string::npos);
    EXPECT_FALSE(kept->IsDestroyed());

    // The same file opens again now that the name is free. Unload(true) then destroys what this
    // opening made, while kept came from the first opening and stays alive.
    bundle = OpenFile(file, 0);
    ASSERT_NE(bundle, nullptr);
    auto destroyed = Load<Engine::Sprite>(bundle, "Art/Logo");
    ASSERT_NE(destroyed, nullptr);
    bundle->Unload(true);
    EXPECT_TRUE(destroyed->IsDestroyed());
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(AssetBundle::Find("art"), nullptr);
}

TEST_F(Bundles, ScenesOfABundleLoadSingleAndAdditive) {
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    AssetBundleWriter writer("rooms");
    writer.AddContent("Data/Lamp", R"({"$type": "TestTuning", "m_int": 7})");
    writer.AddScene("Hall", R"({"$type": "Scene", "objects": [{"name": "HallLamp",
        "components": [{"$type": "TestHinge", "m_strength": 2, "m_tuning": {"$ref": "Data/Lamp"}}]}]})");
    writer.AddScene("Attic", R"({"$type": "Scene", "objects": [{"name": "AtticBox"}]})");
    auto request = AssetBundle::LoadFromFileAsync(Save(writer.Pack(), "rooms"));
    // Waiting for requests and running a frame take turns until the open is done. The limit of
    // 1000 rounds keeps a request that never finishes from looping forever.
    for (int i = 0; i < 1000 && !request->isDone(); ++i) {
        Engine::AssetBundleRequest::WaitForAll();
        app.Frame(0.0);
    }
    ASSERT_NE(request->assetBundle(), nullptr);
    // Scenes and assets are listed apart, and the scenes come sorted: Attic is before Hall
    // although Hall was added first.
    EXPECT_EQ(request->assetBundle()->GetAllScenePaths(), (std::vector<std::string>{"Attic", "Hall"}));
    EXPECT_TRUE(request->assetBundle()->GetAllAssetNames() == std::vector<std::string>{"Data/Lamp"});

    // A frame is run after each scene call before its effect is checked.
    app.scenes().LoadScene("Hall");
    app.Frame(0.0);
    Engine::GameObject* lamp = Engine::GameObject::Find("HallLamp");
    ASSERT_NE(lamp, nullptr);
    auto* hinge = lamp->GetComponent<Hinge>();
    ASSERT_NE(hinge, nullptr);
    // The component's reference resolves to the bundle's own Data/Lamp entry, whose m_int is 7;
    // Resources has no such file here.
    ASSERT_NE(hinge->m_tuning, nullptr);
    EXPECT_EQ(hinge->m_tuning->m_int, 7);

    // The additive load keeps Hall, so two scenes are counted. The single load further down
    // replaces both, which leaves one scene and no HallLamp.
    app.scenes().LoadSceneAdditive("Attic");
    app.Frame(0.0);
    EXPECT_EQ(app.scenes().sceneCount(), 2);
    EXPECT_NE(Engine::GameObject::Find("AtticBox"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("HallLamp"), nullptr);

    app.scenes().LoadScene("Attic");
    app.Frame(0.0);
    EXPECT_EQ(app.scenes().sceneCount(), 1);
    EXPECT_EQ(Engine::GameObject::Find("HallLamp"), nullptr);

    // The scene name is still known after its bundle is unloaded, so loading Hall logs which
    // bundle it came from. The capture has to start before the load to see that message.
    request->assetBundle()->Unload(false);
    Engine::ScopedLogCapture log;
    app.scenes().LoadScene("Hall");
    app.Frame(0.0);
    EXPECT_NE(log.Text().find("Scene 'Hall' comes from the asset bundle 'rooms', which is unloaded"), std::string::npos)
        << log.Text();
}

}  // namespace
}  // namespace ContentTest
