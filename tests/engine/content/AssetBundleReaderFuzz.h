#pragma once
// The fuzz entry point of the asset-bundle reader, shared by the mutation
// test and the libFuzzer target. Any input must either open or be refused
// with a reason; whatever opens must build (or refuse) each of its entries
// without crashing, and unload cleanly.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleFormat.h"

namespace ContentTest {

inline void FuzzBundle(std::span<const uint8_t> data) {
    std::string error;
    std::vector<uint8_t> bytes(data.begin(), data.end());
    Engine::AssetBundleTable table;
    std::string reason;
    const bool readable = Engine::AssetBundleFormat::Read(bytes, 0, table, reason);
    auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(bytes), 0, error);
    if (!bundle) {
        if (error.empty() || readable) std::abort();  // refused without a reason, or the two paths disagree
        return;
    }
    if (!readable) std::abort();
    auto all = bundle->LoadAllAssetsAsync<Engine::Asset>();
    for (const std::string& name : bundle->GetAllAssetNames()) bundle->LoadAssetWithSubAssetsAsync<Engine::Asset>(name);
    Engine::AssetBundleRequest::PumpAll();
    if (!all->isDone()) std::abort();
    bundle->Unload(true);
}

}  // namespace ContentTest
