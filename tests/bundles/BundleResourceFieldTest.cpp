#include "BundleManagerFixture.h"
#include "bundles/AssetBundlePreloadScope.h"
#include "bundles/BundleResourceField.h"
#include "bundles/SpriteResourceField.h"
#include "engine/render/RenderContent.h"

namespace Corvane::AssetBundleManager::Testing {
namespace {

struct PayloadField : BundleResourceField<TestPayload> {
    PayloadField(std::string bundle, std::string asset, std::string subAsset = "") {
        m_assetBundle = std::move(bundle);
        m_assetName = std::move(asset);
        m_subAssetName = std::move(subAsset);
    }
};

class ResourceFieldTest : public BundleManagerFixture {
protected:
    ResourceFieldTest() { PayloadField::SharedReferences().clear(); }
    ~ResourceFieldTest() override { PayloadField::SharedReferences().clear(); }

    AssetBundleManager& WithBundleC() {
        PackTheUsualBundles();
        AssetBundleManager& manager = Initialised();
        manager.LoadAssetBundle("c", this);
        return manager;
    }
};

TEST_F(ResourceFieldTest, NamesKeysAndEquality) {
    struct Case {
        PayloadField field;
        const char* key;
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {{"b", "a"}, "b:a:", "Resource Target: :a from assetbundle: b", true},
        {{"b", "a", "s"}, "b:a:s", "Resource Target: s:a from assetbundle: b", true},
        {{"", "a"}, ":a:", "Invalid Resource Target", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.field.GetSharedReferenceKey(), c.key);
        EXPECT_EQ(c.field.ToString(), c.text);
        EXPECT_EQ(c.field.IsValid(), c.valid);
    }
    EXPECT_EQ(cases[0].field, PayloadField("b", "a"));
    EXPECT_EQ(cases[0].field.GetHashCode(), PayloadField("b", "a").GetHashCode());
    EXPECT_FALSE(cases[0].field == cases[1].field);
    EXPECT_NE(cases[0].field.GetHashCode(), cases[1].field.GetHashCode());
}

TEST_F(ResourceFieldTest, FieldsWithTheSameNamesShareOneLoad) {
    AssetBundleManager& manager = WithBundleC();
    PayloadField first("c", "Alone"), second("c", "Alone");
    auto one = first.Load();
    auto two = second.Load();
    EXPECT_EQ(manager.LoadCount, 1);
    ASSERT_TRUE(RunUntil([&] { return one.IsCompleted() && two.IsCompleted(); }));
    EXPECT_EQ(CountLines("Loading 'Alone' from 'c' bundle."), 1);
    ASSERT_NE(first.Resource(), nullptr);
    EXPECT_EQ(first.Resource(), second.Resource());
    EXPECT_EQ(first.Resource()->value, 3);
    EXPECT_EQ(manager.LoadCount, 0);

    first.Unload();
    EXPECT_NE(second.Resource(), nullptr);
    second.Unload();
    EXPECT_EQ(second.Resource(), nullptr);
    // Released for good: one more Unload is refused.
    second.Unload();
    EXPECT_EQ(CountLines("Attempted to unload an asset that below 0 references! .Alone.c"), 1);
}

TEST_F(ResourceFieldTest, FieldsThatDifferInTheSubAssetLoadApart) {
    WithBundleC();
    PayloadField main("c", "Alone"), sub("c", "Alone", "Alone");
    auto one = main.Load();
    auto two = sub.Load();
    ASSERT_TRUE(RunUntil([&] { return one.IsCompleted() && two.IsCompleted(); }));
    EXPECT_EQ(CountLines("Loading 'Alone' from 'c' bundle."), 2);
    EXPECT_NE(main.Resource(), nullptr);
}

TEST_F(ResourceFieldTest, AnEmptyFieldDoesNothing) {
    WithBundleC();
    PayloadField empty("", "Alone");
    auto load = empty.Load();
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(empty.Resource(), nullptr);
    empty.Unload();
    EXPECT_EQ(CountLines("Attempted to unload"), 0);
}

TEST_F(ResourceFieldTest, UnloadingANeverLoadedFieldIsRefused) {
    PayloadField field("b", "a", "s");
    field.Unload();
    EXPECT_EQ(CountLines("Attempted to unload an asset that below 0 references! s.a.b"), 1);
    EXPECT_EQ(field.Resource(), nullptr);
}

TEST_F(ResourceFieldTest, AnUnloadDuringTheFirstLoadKeepsNothing) {
    WithBundleC();
    PayloadField field("c", "Alone");
    auto load = field.Load();
    field.Unload();
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_EQ(field.Resource(), nullptr);
    EXPECT_EQ(CountLines("Unable to load asset"), 0);
}

TEST_F(ResourceFieldTest, FailedAndRefusedLoadsEndEveryWaitingLoadWithNone) {
    WithBundleC();
    struct Case {
        const char* bundle;
        const char* asset;
        const char* message;
    };
    const Case cases[] = {
        {"c", "Missing", "Unable to load asset from asset bundle! .Missing.c"},
        {"never", "Alone", "Unable to load asset from asset bundle! .Alone.never"},  // refused by the manager
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        PayloadField first(c.bundle, c.asset), second(c.bundle, c.asset);
        auto one = first.Load();
        auto two = second.Load();
        ASSERT_TRUE(RunUntil([&] { return one.IsCompleted() && two.IsCompleted(); }));
        EXPECT_EQ(first.Resource(), nullptr);
        EXPECT_EQ(CountLines(c.message), 1);
        // A Load after the failure, while references remain, ends at once.
        PayloadField third(c.bundle, c.asset);
        auto three = third.Load();
        EXPECT_TRUE(three.IsCompleted());
        first.Unload();
        second.Unload();
        third.Unload();
        EXPECT_EQ(CountLines("Attempted to unload"), 0);
    }
}

TEST_F(ResourceFieldTest, SpriteFieldsLoadALogoAndItsMarkThroughAPreloadScope) {
    Engine::RegisterRenderContent();
    StartOverShippedBundles();
    Initialised();
    AssetBundlePreloadScope scope("Logos");
    scope.AddAssetBundle("logos.lumora");
    auto preload = scope.LoadAssetBundles();
    ASSERT_TRUE(RunUntil([&] { return preload.IsCompleted(); }));
    SpriteResourceField logo, mark;
    logo.m_assetBundle = mark.m_assetBundle = "logos.lumora";
    logo.m_assetName = mark.m_assetName = "LumoraLogo";
    mark.m_subAssetName = "LumoraMark";
    auto loads = Base::WhenAll(std::vector<Base::Task<void>>{logo.Load(), mark.Load()});
    ASSERT_TRUE(RunUntil([&] { return loads.IsCompleted(); }));
    ASSERT_NE(logo.Resource(), nullptr);
    ASSERT_NE(mark.Resource(), nullptr);
    EXPECT_EQ(logo.Resource()->rect(), Engine::Rect(0, 0, 256, 128));
    EXPECT_EQ(mark.Resource()->rect(), Engine::Rect(8, 8, 112, 112));
    logo.Unload();
    mark.Unload();
    scope.UnloadAssetBundles();
}

}  // namespace
}  // namespace Corvane::AssetBundleManager::Testing
