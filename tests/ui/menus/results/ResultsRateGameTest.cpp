// The rate-the-game offer: only with the backend's "rategame" resource
// switched on, the device not known to be offline and the player's schedule
// due; a second into the carousel, with the schedule moved on, and the
// buttons only once the popup has closed.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "backend/manager/ZephronManager.h"
#include "backend/services/RemoteConfigService.h"
#include "core/NetworkState.h"
#include "core/kvs/DefaultSave.h"

namespace ResultsTest {
namespace {

using Corvane::Zephron::ZephronManager;
using Corvane::Zephron::Services::RemoteConfigService;

class RateGame : public ResultsScene {
protected:
    void TearDown() override {
        SetNetwork("false");
        ResultsScene::TearDown();
    }
    // The backend's manager with its remote configuration, the cache
    // holding `resources` (a JSON array).
    void Backend(const std::string& resources) {
        Corvane::Core::KVS::DefaultSave::Instance().SetString(RemoteConfigService::c_offlineResourcesKey, resources);
        GameObject* object = GameObject::Create("ZephronManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<ZephronManager>();
        object->SetActive(true);
        // No server here: the service reads only its cache.
        if (!manager->GetService<RemoteConfigService>()) manager->AddService(std::make_shared<RemoteConfigService>());
        auto* config = manager->GetService<RemoteConfigService>();
        ASSERT_NE(config, nullptr);
        config->LoadOfflineResources();
    }
    static void SetNetwork(const char* online) {
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged(online);
    }
    static std::string Resource(const char* enabled) {
        return std::string(R"([{"resource_name":"rategame","resource_version":"1","key_values":{"enabled":")") + enabled +
               R"("}}])";
    }
    // Plays world `world` to its result with the schedule at `next` and
    // opens its results; true when the offer was made within 2 s of the
    // carousel, which it reports through the schedule moving on.
    bool Offered(int world, int next) {
        Data().SetNextRateGameWorld(next);
        if (!FinishStoryWorld(world)) return false;
        if (!Open("StorySuccess")) return false;
        Frames(1);
        TallyToCarousel();
        Run(2.0);
        return Data().NextRateGameWorld() != next;
    }
    bool OnPopup() const {
        return Vitrel::UI::Data::UIIdConverter::ToEnum(screens->GetCurrentUiId()) == VitrelUIId::RateGamePopup;
    }
    // The popup answered or dismissed: it leaves the stack and the results are on top again.
    void ClosePopup() {
        screens->Pop();
        Frames(2);
    }
};

TEST_F(RateGame, TheScheduleOffersTheFirstDueWorldThenTheFourthThenNever) {
    ASSERT_NO_FATAL_FAILURE(Backend(Resource("TRUE")));
    SetNetwork("true");
    struct Case {
        int world, next;
        bool offered;
        int after;
    };
    const Case cases[] = {{0, 1, true, 4}, {1, 4, false, 4}, {3, 4, true, -1}, {3, -1, false, -1}, {3, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " schedule " + std::to_string(c.next));
        EXPECT_EQ(Offered(c.world, c.next), c.offered) << log->Text();
        EXPECT_EQ(Data().NextRateGameWorld(), c.after);
        EXPECT_EQ(OnPopup(), c.offered);
        if (OnPopup()) ClosePopup();
        EXPECT_TRUE(Shown(results->m_ctaButtonParent)) << "the buttons come once no popup is left";
        session->EndGameplay(true);
        Frames(1);
    }
}

TEST_F(RateGame, TheOfferWaitsASecondOfScaledTimeIntoTheCarousel) {
    ASSERT_NO_FATAL_FAILURE(Backend(Resource("true")));
    SetNetwork("true");
    ASSERT_TRUE(FinishStoryWorld(0));
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(TallyToCarousel());
    EXPECT_FALSE(Shown(results->m_ctaButtonParent)) << "the buttons wait for the offer";
    Run(0.9);
    EXPECT_EQ(Data().NextRateGameWorld(), 1);
    Run(0.2);
    EXPECT_EQ(Data().NextRateGameWorld(), 4);
    ASSERT_TRUE(OnPopup()) << log->Text();
    Run(1.0);
    EXPECT_FALSE(Shown(results->m_ctaButtonParent)) << "the buttons wait until the popup closes";
    ClosePopup();
    EXPECT_TRUE(Shown(results->m_ctaButtonParent));
}

TEST_F(RateGame, AScreenGoneDuringTheWaitOffersNothing) {
    ASSERT_NO_FATAL_FAILURE(Backend(Resource("true")));
    SetNetwork("true");
    ASSERT_TRUE(FinishStoryWorld(0));
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(TallyToCarousel());
    Run(0.5);
    Engine::Object::DestroyImmediate(results->gameObject());
    Run(1.0);
    EXPECT_EQ(Data().NextRateGameWorld(), 1);
    EXPECT_FALSE(OnPopup());
}

TEST_F(RateGame, NoOfferOfflineSwitchedOffOrWithoutTheResource) {
    struct Case {
        const char* resources;
        const char* network;
    };
    const Case cases[] = {{nullptr, "true"}, {"false", "true"}, {"true", "false"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resources ? c.resources : "none") + " online " + c.network);
        ASSERT_NO_FATAL_FAILURE(Backend(c.resources ? Resource(c.resources) : std::string("[]")));
        SetNetwork(c.network);
        EXPECT_FALSE(Offered(0, 1));
        EXPECT_TRUE(Shown(results->m_ctaButtonParent));
        session->EndGameplay(true);
        Engine::Object::Destroy(ZephronManager::Instance()->gameObject());
        Frames(2);
    }
}

}  // namespace
}  // namespace ResultsTest
