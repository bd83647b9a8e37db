#pragma once
// An authored reference to one asset (or one named sub-asset) inside a
// bundle. Every field of one asset type with the same three names shares
// one reference-counted entry, so the asset is loaded once however many
// fields ask for it. Fields load assets only: the bundle must already be
// loading or loaded, normally through a preload scope.
//
//   co_await field.Load();      // one reference; loads on the first
//   show(field.Resource());     // none until loaded, or when it failed
//   field.Unload();             // the last reference drops the asset
//
// A failed or refused load logs once and marks the entry as tried, so
// every Load waiting on it ends (with Resource none) instead of waiting for
// ever. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Task.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/LogID.h"
#include "core/Log.h"
#include "core/StringUtils.h"

namespace Corvane::AssetBundleManager {

namespace ResourceFieldDetail {
// The 32-bit string hash of the fields' hash codes (FNV-1a over the bytes).
uint32_t StringHash(const std::string& text);
}  // namespace ResourceFieldDetail

template <typename T>
class BundleResourceField {
public:
    // One per key and asset type.
    struct AssetReference {
        int32_t ReferenceCount = 0;
        std::shared_ptr<T> Resource;
        // The current load has ended, whether or not it found the asset.
        bool Tried = false;
    };

    virtual ~BundleResourceField() = default;

    virtual Base::Task<void> Load() {
        if (m_assetBundle.empty()) co_return;
        // Copied: the field may go while the load waits.
        const std::string bundle = m_assetBundle, asset = m_assetName, subAsset = m_subAssetName;
        std::shared_ptr<AssetReference> entry = Entry(GetSharedReferenceKey());
        if (++entry->ReferenceCount >= 2) {
            // Another Load is responsible: wait for its outcome.
            while (!entry->Resource && !entry->Tried && entry->ReferenceCount >= 1)
                co_await Base::Task<void>::NextFrame();
            co_return;
        }
        entry->Tried = false;
        auto counter = AssetBundleManager::LoadCounterScope::Create();
        std::shared_ptr<T> loaded;
        const auto& manager = AssetBundleManager::Instance();
        if (auto operation = manager ? manager->LoadAssetAsync<T>(bundle, asset, subAsset) : nullptr) {
            co_await operation->WaitForCompletion();
            loaded = operation->GetAsset();
        }
        // Every reference dropped meanwhile: the asset is not kept.
        if (entry->ReferenceCount >= 1) {
            entry->Resource = loaded;
            if (!loaded)
                Core::Log::Error(LogID::ASSET_MANAGER(), "Unable to load asset from asset bundle! {0}.{1}.{2}",
                                 subAsset, asset, bundle);
            entry->Tried = true;
        }
    }

    virtual void Unload() {
        if (m_assetBundle.empty()) return;
        auto found = SharedReferences().find(GetSharedReferenceKey());
        if (found != SharedReferences().end() && found->second->ReferenceCount != 0) {
            AssetReference& entry = *found->second;
            if (--entry.ReferenceCount == 0) {
                entry.Resource.reset();
                entry.Tried = false;
            }
            return;
        }
        Core::Log::Error(LogID::ASSET_MANAGER(), "Attempted to unload an asset that below 0 references! {0}.{1}.{2}",
                         m_subAssetName, m_assetName, m_assetBundle);
    }

    // The shared entry's asset; none when nothing is loaded.
    std::shared_ptr<T> Resource() const {
        auto found = SharedReferences().find(GetSharedReferenceKey());
        return found == SharedReferences().end() ? nullptr : found->second->Resource;
    }
    bool IsValid() const { return !m_assetBundle.empty(); }
    // "bundle:asset:subAsset"; a main asset's key ends with the colon.
    std::string GetSharedReferenceKey() const {
        return Core::StringUtils::Format("{0}:{1}:{2}", m_assetBundle, m_assetName, m_subAssetName);
    }
    std::string ToString() const {
        if (m_assetBundle.empty()) return "Invalid Resource Target";
        return Core::StringUtils::Format("Resource Target: {0}:{1} from assetbundle: {2}", m_subAssetName, m_assetName,
                                         m_assetBundle);
    }
    bool Equals(const BundleResourceField<T>& other) const {
        return m_assetBundle == other.m_assetBundle && m_assetName == other.m_assetName &&
               m_subAssetName == other.m_subAssetName;
    }
    bool operator==(const BundleResourceField<T>& other) const { return Equals(other); }
    int32_t GetHashCode() const {
        using ResourceFieldDetail::StringHash;
        uint32_t hash = StringHash(m_assetBundle) * 397u ^ StringHash(m_assetName);
        hash = hash * 397u ^ StringHash(m_subAssetName);
        return static_cast<int32_t>(hash);
    }

    // Authored.
    std::string m_assetBundle;
    std::string m_assetName;
    std::string m_subAssetName;

    // Entries are added and never removed.
    static std::map<std::string, std::shared_ptr<AssetReference>, std::less<>>& SharedReferences() {
        static std::map<std::string, std::shared_ptr<AssetReference>, std::less<>> s_sharedReferences;
        return s_sharedReferences;
    }

protected:
    BundleResourceField() = default;
    BundleResourceField(const BundleResourceField&) = default;
    BundleResourceField& operator=(const BundleResourceField&) = default;

private:
    static std::shared_ptr<AssetReference> Entry(const std::string& key) {
        auto& table = SharedReferences();
        auto found = table.find(key);
        if (found == table.end()) found = table.emplace(key, std::make_shared<AssetReference>()).first;
        return found->second;
    }
};

}  // namespace Corvane::AssetBundleManager
