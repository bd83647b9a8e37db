// The analytics stores: the shared write-back cache, what reaches the
// key-value save and the stored settings, and when.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "StorageWorld.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "platform/analytics/KVSAnalyticsStorage.h"
#include "platform/analytics/StoredSettingsAnalyticsStorage.h"

namespace {

using Corvane::Analytics::KVSAnalyticsStorage;
using Corvane::Analytics::StoredSettingsAnalyticsStorage;
using Corvane::Core::KVS::DefaultSave;

// The cache lives for the process, so every test uses keys of its own.
class AnalyticsStorage : public ::testing::Test {
protected:
    Engine::Application app;
    AnalyticsTests::StorageFolder folder;
    Engine::GameObject* holder = Engine::GameObject::Create("AnalyticsManager");
};

TEST_F(AnalyticsStorage, IncrementsReachTheSaveOnlyAtFlush) {
    auto* storage = holder->AddComponent<KVSAnalyticsStorage>();
    EXPECT_EQ(storage->IncrementInt("ov:PurchaseCount", 1), 1);
    storage->SetDouble("kvs:amount", 2.5);
    AnalyticsTests::StorageFolder::Reopen();
    EXPECT_EQ(DefaultSave::Instance().GetInt("ov:PurchaseCount", -1, 0), -1);

    storage->Flush();
    AnalyticsTests::StorageFolder::Reopen();
    EXPECT_EQ(DefaultSave::Instance().GetInt("ov:PurchaseCount", -1, 0), 1);
    EXPECT_EQ(DefaultSave::Instance().GetDouble("kvs:amount", -1.0, 0), 2.5);
}

TEST_F(AnalyticsStorage, AnAbsentStringReadsEmptyAndStaysCached) {
    auto* storage = holder->AddComponent<KVSAnalyticsStorage>();
    EXPECT_EQ(storage->GetString("kvs:absent", std::nullopt), std::optional<std::string>(""));
    // Written behind the cache's back: the cached value wins.
    DefaultSave::Instance().SetString("kvs:absent", std::string("late"), 0);
    EXPECT_EQ(storage->GetString("kvs:absent", std::nullopt), std::optional<std::string>(""));
}

TEST_F(AnalyticsStorage, CachedValuesConvertToTheAskedKind) {
    auto* storage = holder->AddComponent<KVSAnalyticsStorage>();
    storage->SetFloat("conv:half", 2.5f);
    storage->SetString("conv:text", "7");
    storage->SetString("conv:words", "seven");
    EXPECT_EQ(storage->GetInt("conv:half", 0), 2);  // half to even
    EXPECT_EQ(storage->GetInt("conv:text", 0), 7);
    EXPECT_EQ(storage->GetInt("conv:words", 9), 9);
    EXPECT_EQ(storage->GetString("conv:half", std::nullopt), std::optional<std::string>("2.5"));
}

TEST_F(AnalyticsStorage, StoredSettingsKeepDoublesBitExact) {
    auto* storage = holder->AddComponent<StoredSettingsAnalyticsStorage>();
    const double value = 0.1 + 0.2;
    storage->SetDouble("ss:amount", value);
    storage->Flush();
    const std::string text = Engine::PlayerPrefs::GetString("ss:amount");
    const double read = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(std::memcmp(&read, &value, sizeof value), 0) << text;

    // Loaded from the settings: the round-trip text, and 0 for text that is
    // not a number.
    Engine::PlayerPrefs::SetString("ss:loaded", text);
    Engine::PlayerPrefs::SetString("ss:broken", "lots");
    const double loaded = storage->GetDouble("ss:loaded", 1.0);
    EXPECT_EQ(std::memcmp(&loaded, &value, sizeof value), 0);
    EXPECT_EQ(storage->GetDouble("ss:broken", 5.0), 0.0);
    EXPECT_EQ(storage->GetDouble("ss:unset", 5.0), 5.0);
}

}  // namespace
