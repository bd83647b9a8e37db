/*
 * Checks the language header table and the web links built from hosts, the game's short name and
 * device facts. Hosts come from the LinksConfig held by the current ConfigManager, or from
 * built-in ones when it holds none. The support link also carries a query, which registered
 * providers fill in through SupportArgs. The manager and the providers are process-wide, so the
 * fixture puts them back after each test.
 */
#include "core/platform/Links.h"

#include "PlatformFixture.h"
#include "core/ConfigManager.h"
#include "core/platform/LinksConfig.h"
#include "core/platform/SystemLanguageHeaderMappings.h"

namespace Corvane::Core::Testing {
namespace {

using Engine::SystemLanguage;

TEST(SystemLanguageHeaderMappings, HeadersAndCodesByLanguage) {
    struct Case {
        SystemLanguage language;
        const char* header;
        const char* code;
    };
    // A header names the language first, then English at 0.7, then anything at 0.5. For English
    // itself, and for Unknown and Hindi which fall back to it, the middle entry is dropped so that
    // "en" is not listed twice.
    const Case cases[] = {
        {SystemLanguage::German, "de,en;q=0.7,*;q=0.5", "de"},
        {SystemLanguage::English, "en,*;q=0.5", "en"},
        {SystemLanguage::Unknown, "en,*;q=0.5", "en"},
        {SystemLanguage::Hindi, "en,*;q=0.5", "en"},
        {SystemLanguage::ChineseTraditional, "zh-TW,en;q=0.7,*;q=0.5", "zh-TW"},
        {SystemLanguage::Chinese, "zh-CN,en;q=0.7,*;q=0.5", "zh-CN"},
        {SystemLanguage::SerboCroatian, "sh,en;q=0.7,*;q=0.5", "sh"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemLanguageHeaderMappings::GetHeaderStringFromSystemLanguage(c.language), c.header)
            << Engine::ToString(c.language);
        EXPECT_EQ(SystemLanguageHeaderMappings::GetCodeFromSystemLanguage(c.language), c.code);
    }
    // Pins the size of the table: adding or removing a language has to change this number too.
    EXPECT_EQ(SystemLanguageHeaderMappings::s_mappings().size(), 43u);
    // Shows that the English result for Hindi comes from the fallback and not from an entry of its
    // own.
    EXPECT_EQ(SystemLanguageHeaderMappings::s_mappings().count(SystemLanguage::Hindi), 0u);
}

class LinksTest : public PlatformFixture {
protected:
    ~LinksTest() override {
        Links::ResetProviders();
        ConfigManager::s_instance = m_previousManager;
    }
    // Installs a manager that holds nothing but a LinksConfig. The three hosts differ, so a link
    // built on the wrong one is caught.
    void UseHosts() {
        auto hosts = std::make_shared<LinksConfig>();
        hosts->m_linkHost = "https://links.test";
        hosts->m_crossPromotionHost = "https://promo.test";
        hosts->m_customerSupportHost = "https://help.test";
        auto manager = std::make_shared<ConfigManager>();
        manager->AllConfigs.push_back(hosts);
        ConfigManager::s_instance = manager;
    }
    // The query's keys in order, and its values by key.
    static std::vector<std::pair<std::string, std::string>> Query(const std::string& url) {
        std::vector<std::pair<std::string, std::string>> out;
        // Without a '?' find gives npos, npos + 1 wraps to 0 and the whole URL is taken as the
        // query.
        std::string query = url.substr(url.find('?') + 1);
        size_t start = 0;
        // The last piece ends at query.size(), which sets start one past it and ends the loop.
        // With "<=" an empty last piece still counts: "a=1&" gives the pair a, 1 and then an empty
        // pair.
        while (start <= query.size()) {
            const size_t end = std::min(query.find('&', start), query.size());
            const std::string pair = query.substr(start, end - start);
            // Splits at the first '='. A piece without one comes out as both key and value. Values
            // stay escaped, so the tests compare the escaped text.
            out.emplace_back(pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1));
            start = end + 1;
        }
        return out;
    }

private:
    // Taken while the fixture is being constructed, before a test body can install another
    // manager.
    std::shared_ptr<ConfigManager> m_previousManager = ConfigManager::s_instance;
};

TEST_F(LinksTest, StoreSubscriptionAndOtherGamesUseTheShortNameInLowerCase) {
    UseHosts();
    config->m_appShortName = "VitRel";
    EXPECT_EQ(Links::RateGame(), "https://links.test/play/vitrel");
    EXPECT_EQ(Links::ManageSubscriptions(), "https://links.test/vitrel/manageplaysub");
    EXPECT_EQ(Links::MoreGames(), "https://promo.test/moregames/play?games=vitrel");
}

TEST_F(LinksTest, WithoutALinksConfigThePlaceholderHostsServe) {
    ConfigManager::s_instance = std::make_shared<ConfigManager>();
    EXPECT_EQ(Links::RateGame(), "https://links.corvane.example/play/vitrel");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // link begins with this text.
    EXPECT_EQ(Links::CustomerSupport().rfind("https://support.corvane.example?os=android&", 0), 0u);
}

TEST_F(LinksTest, TheSupportQueryHoldsTheDefaultFactsInOrderWithValuesEscaped) {
    UseHosts();
    // The ampersand is the risky character: left unescaped it would split the value and give eight
    // pairs instead of seven.
    Device().facts().device = "Pixel 7 & Co";
    Device().facts().locale = "es_MX";
    Device().facts().sdkVersion = "34";
    config->m_appShortName = "vitrel";
    const std::string url = Links::CustomerSupport();
    EXPECT_EQ(url.rfind("https://help.test?", 0), 0u);
    const auto query = Query(url);
    ASSERT_EQ(query.size(), 7u) << url;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"os", "android"}, {"osversion", "34"}, {"device", "Pixel%207%20%26%20Co"}, {"locale", "es_MX"},
        {"appname", "vitrel"}, {"bundleversion", "1.2.0"}};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(query[i], expected[i]);
    // The time is that of the call, so only its shape is checked: 10 characters of date, 3 for the
    // space, 2 of hours, 3 for the colon and 2 of minutes make 20.
    EXPECT_EQ(query[6].first, "datetime");
    // dd-MM-yyyy HH:mm, the space and colon escaped.
    EXPECT_EQ(query[6].second.size(), std::string("27-12-2026%2021%3A05").size()) << query[6].second;
    EXPECT_EQ(query[6].second.substr(10, 3), "%20");
}

TEST_F(LinksTest, ALaterProviderReplacesAValueInPlaceAndAddsItsOwn) {
    UseHosts();
    struct Override : ISupportInfoProvider {
        void AppendSupportArgs(SupportArgs& args) const override {
            // Setting a key that exists keeps its place, so "device" stays at index 2. A new key
            // goes to the end, so "extra" lands at index 7, behind the seven default ones.
            args.Set("device", "replaced");
            args.Set("extra", "a=b");
        }
    };
    Links::RegisterSupportInfoProvider(std::make_shared<Override>());
    const auto query = Query(Links::CustomerSupport());
    ASSERT_EQ(query.size(), 8u);
    EXPECT_EQ(query[2], (std::pair<std::string, std::string>{"device", "replaced"}));
    EXPECT_EQ(query[7], (std::pair<std::string, std::string>{"extra", "a%3Db"}));
    // Asked again, the link is built afresh, not appended to the last one.
    EXPECT_EQ(Query(Links::CustomerSupport()).size(), 8u);
}

}  // namespace
}  // namespace Corvane::Core::Testing
