#pragma once
// A headless application with simulated screen facts, stored settings in a
// temporary data folder, and the quality manager on an object of its own
// with a global volume and one entry per tier (profiles named after them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>

#include "core/ScreenUtils.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel::Test {

using Tier = QualitySettingsManager::QualitySetting;
using Entry = QualitySettingsManager::PlatformQualitySetting;

class QualityRig : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-quality-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Engine::Storage::SetDataFolderOverride(m_folder);
        SetScreen(2400, 1080, 400.0f);
        Engine::QualitySettings::Reset();
        app = std::make_unique<Engine::Application>();
    }

    void TearDown() override {
        app.reset();
        Corvane::Core::ScreenUtils::Reset();
        Engine::Screen::Reset();
        Engine::QualitySettings::Reset();
        Engine::Storage::SetDataFolderOverride({});
        std::filesystem::remove_all(m_folder);
    }

    static void SetScreen(int width, int height, float dpi) {
        Engine::Screen::Reset();
        Corvane::Core::ScreenUtils::Reset();
        Engine::Screen::SetNativeFacts(width, height, dpi, {});
    }

    // The manager as the first scene holds it, starting on `authored`.
    QualitySettingsManager* MakeManager(Tier authored = Tier::Medium, bool withVolume = true) {
        Engine::GameObject* object = Engine::GameObject::Create("QualitySettingsManager");
        object->SetActive(false);  // filled in before it wakes, as content does
        auto* m = object->AddComponent<QualitySettingsManager>();
        if (withVolume) {
            volume = Engine::GameObject::Create("Volume")->AddComponent<Engine::PostProcessVolume>();
            m->m_volume = volume;
        }
        for (Tier tier : {Tier::Low, Tier::Medium, Tier::High}) {
            Entry e;
            e.QualityLevel = tier;
            e.Antialiasing = tier == Tier::Low ? Engine::PostProcessAntialiasing::None
                                               : Engine::PostProcessAntialiasing::FastApproximateAntialiasing;
            e.PostProcessProfile = Engine::PostProcessProfile::Create(QualitySettingsManager::EngineQualityName(tier));
            m->m_platformQualitySettings.push_back(e);
        }
        m->m_currentQualitySetting = authored;
        object->SetActive(true);
        manager = m;
        return m;
    }

    // What a new launch in the same data folder sees.
    void Relaunch() {
        Engine::PlayerPrefs::Save();
        Engine::Storage::SetDataFolderOverride(m_folder);
    }

    static std::string ProfileName() {
        Engine::PostProcessProfile* p = Engine::PostProcessVolume::ActiveProfile();
        return p ? p->name() : std::string("(none)");
    }

    std::unique_ptr<Engine::Application> app;
    QualitySettingsManager* manager = nullptr;
    Engine::PostProcessVolume* volume = nullptr;
    std::filesystem::path m_folder;
};

}  // namespace Vitrel::Test
