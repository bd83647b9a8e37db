// The credits screen over the shipped template: one list item per entry
// between two blank spans, a template per entry kind, the id line of the
// backend's current user, and the stick pushing the looping view.
#include <gtest/gtest.h>

#include "CreditsFixture.h"
#include "backend/User.h"
#include "backend/manager/ZephronManager.h"
#include "backend/services/UserService.h"
#include "engine/ui/RectTransform.h"

namespace CreditsTest {
namespace {

using Corvane::Zephron::ZephronManager;
using Corvane::Zephron::Services::UserService;

// Runs the given setters over a new T in argument order and returns it as the base pointer, so
// entries of different kinds fit in one braced list. Without setters the entry keeps its defaults.
template <typename T, typename... Fields>
std::shared_ptr<CreditsData::ICreditsItem> Entry(Fields... fields) {
    auto entry = std::make_shared<T>();
    if constexpr (sizeof...(fields) > 0) (fields(*entry), ...);
    return entry;
}

// The text is captured by value because the setter outlives this call. Taking the abstract text
// type lets one setter serve titles, names and texts alike.
auto Text(std::string text) {
    return [text](CreditsData::ACreditsText& e) { e.Text = text; };
}

auto Sized(CreditsData::ImageSize size) {
    return [size](CreditsData::CreditsImage& e) { e.Size = size; };
}

std::shared_ptr<CreditsData> DataOf(CreditsData::Entries entries) {
    auto data = std::make_shared<CreditsData>();
    data->SetCredits(std::move(entries));
    return data;
}

class Credits : public CreditsScene {
protected:
    // The manager is reached through a static Instance(), so it goes before the scene does and a
    // later test can start with Exists() false. Tests that never call Backend have none, hence the
    // check.
    void TearDown() override {
        if (ZephronManager::Exists()) Engine::Object::DestroyImmediate(ZephronManager::Instance()->gameObject());
        CreditsScene::TearDown();
    }
    // The backend manager with a user service, signed in as `id` when given.
    void Backend(std::optional<int64_t> id) {
        GameObject* object = GameObject::Create("ZephronManager");
        // The object is off while the component is added and switched on afterwards, so the
        // manager is already active when its services are looked up below.
        object->SetActive(false);
        auto* manager = object->AddComponent<ZephronManager>();
        object->SetActive(true);
        // Adds a service only if the manager has none by now, so StoreCurrentUser below finds
        // exactly the one that GetService answers.
        if (!manager->GetService<UserService>()) manager->AddService(std::make_shared<UserService>());
        // Leaves a service without a current user, the case in which the id line must read empty.
        if (!id) return;
        auto user = std::make_shared<Corvane::Zephron::User>("lumora", "p1", "T-1");
        user->ZephronID = *id;
        manager->GetService<UserService>()->StoreCurrentUser(user);
    }
    // A line item showing `before`, filled for the id entry at index 1.
    std::string IdLineAfterUpdate(const std::string& before) {
        // The single entry lands at index 1 because index 0 is the leading blank span.
        CreditsScreen* screen = Open(DataOf({Entry<CreditsData::CreditsZephronID>()}));
        // A plain expectation with an early return, since the ASSERT macros only work in functions
        // that return void.
        EXPECT_NE(screen, nullptr);
        if (!screen) return {};
        // The template itself is filled instead of a spawned line, so its earlier text is known
        // and the result can be read straight from it.
        auto* item = screen->m_namePrefab.get();
        item->Populate(before);
        screen->UpdateScrollGridObject(item, 1);
        return Base::Utf16ToUtf8(item->m_text->text());
    }
};

TEST_F(Credits, EveryEntryKindPicksItsTemplateBetweenTwoBlankSpans) {
    using D = CreditsData;
    // Seven entries make nine grid items: the blanks sit at 0 and 8, and entry k sits at k + 1.
    CreditsScreen* screen = Open(DataOf({
        Entry<D::CreditsVitrelLogo>(), Entry<D::CreditsImage>(Sized(D::ImageSize::Small)),
        Entry<D::CreditsImage>(Sized(D::ImageSize::Large)), Entry<D::CreditsTitle>(Text("CREDITS_TITLE_FONTS")),
        Entry<D::CreditsName>(Text("Ada")), Entry<D::CreditsText>(Text("CREDITS_TEXT_THANKS")),
        Entry<D::CreditsZephronID>()}));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->ScrollGridItemCount(), 9);
    // Images choose their template by size, while names, texts and the id line all share the name
    // template.
    Corvane::UI::ScrollGridObject* expected[] = {
        screen->m_blankSpan.get(),        screen->m_vitrelLogoPrefab.get(), screen->m_smallImagePrefab.get(),
        screen->m_largeImagePrefab.get(), screen->m_titlePrefab.get(),      screen->m_namePrefab.get(),
        screen->m_namePrefab.get(),       screen->m_namePrefab.get(),       screen->m_blankSpan.get()};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Without this check, a missing template would match a null answer from the grid and pass.
        ASSERT_NE(expected[i], nullptr);
        EXPECT_EQ(screen->ScrollGridPrefab(i), expected[i]);
    }
    // If both sizes used one template, the loop above could not tell whether the size was looked
    // at.
    EXPECT_NE(screen->m_smallImagePrefab.get(), screen->m_largeImagePrefab.get());
}

TEST_F(Credits, AnEmptyListStillHasItsTwoBlankSpansAsHighAsTheCanvas) {
    CreditsScreen* screen = Open(DataOf({}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ScrollGridItemCount(), 2);
    EXPECT_EQ(screen->ScrollGridPrefab(0), screen->m_blankSpan.get());
    EXPECT_EQ(screen->ScrollGridPrefab(1), screen->m_blankSpan.get());
    // transform() gives the base type, and the size is only available on the rect type.
    auto* span = dynamic_cast<Engine::RectTransform*>(screen->m_blankSpan->transform());
    auto* canvasRect = dynamic_cast<Engine::RectTransform*>(canvas->transform());
    ASSERT_TRUE(span && canvasRect);
    EXPECT_FLOAT_EQ(span->sizeDelta().y, canvasRect->rect().height);
}

TEST_F(Credits, TextEntriesTranslateTitlesAndTextsAndShowNamesAsWritten) {
    using D = CreditsData;
    // The same key is used as a title and as a name: the title is looked up and reads "Fonts", the
    // name stays as written. Markup in a name is kept too.
    struct Case {
        std::shared_ptr<D::ICreditsItem> entry;
        const char* shown;
    } cases[] = {
        {Entry<D::CreditsTitle>(Text("CREDITS_TITLE_FONTS")), "Fonts"},
        {Entry<D::CreditsText>(Text("CREDITS_TEXT_THANKS")), "Thank you for playing!"},
        {Entry<D::CreditsName>(Text("CREDITS_TITLE_FONTS")), "CREDITS_TITLE_FONTS"},
        {Entry<D::CreditsName>(Text("<b>Ada</b>")), "<b>Ada</b>"},
    };
    D::Entries entries;
    for (const Case& c : cases) entries.push_back(c.entry);
    CreditsScreen* screen = Open(DataOf(entries));
    ASSERT_NE(screen, nullptr);
    // Every kind is written into the same template, so differences in the shown text come from the
    // entry and not from the line that holds it.
    auto* item = screen->m_namePrefab.get();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Entry i is grid item i + 1, past the leading blank.
        screen->UpdateScrollGridObject(item, i + 1);
        EXPECT_EQ(Base::Utf16ToUtf8(item->m_text->text()), cases[i].shown);
    }
}

// Three rounds in a fixed order: no manager, a manager without a user, then one with a user. Each
// round opens its own screen, so the old root is destroyed and cleared in between.
TEST_F(Credits, TheIdLineShowsTheCurrentUserEmptyWithoutOneAndIsLeftWithoutABackend) {
    EXPECT_EQ(IdLineAfterUpdate("kept"), "kept") << "no backend manager: the line keeps what it had";
    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    Backend(std::nullopt);
    EXPECT_EQ(IdLineAfterUpdate("kept"), "");
    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    // The manager without a user has to go first, so that Instance() answers the one created next.
    Engine::Object::DestroyImmediate(ZephronManager::Instance()->gameObject());
    // This is 2^53 + 1, which a double cannot hold: a detour through floating point would show a
    // final 2 instead of 3.
    Backend(9007199254740993);
    EXPECT_EQ(IdLineAfterUpdate("kept"), "<c=#FFF5><b>ZephronID:</b> 9007199254740993</c>");
}

TEST_F(Credits, TheShippedListShowsEveryKindAndTranslatesEveryKey) {
    CreditsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto& data = screen->GetCreditsData();
    ASSERT_NE(data, nullptr);
    ASSERT_GT(data->Credits().size(), 10u);
    // The two extra items are the blank spans at the ends.
    EXPECT_EQ(screen->ScrollGridItemCount(), static_cast<int>(data->Credits().size()) + 2);
    int ids = 0, small = 0, large = 0, logos = 0;
    for (const auto& entry : data->Credits()) {
        if (dynamic_cast<const CreditsData::CreditsZephronID*>(entry.get())) ++ids;
        if (dynamic_cast<const CreditsData::CreditsVitrelLogo*>(entry.get())) ++logos;
        if (const auto* image = dynamic_cast<const CreditsData::CreditsImage*>(entry.get())) {
            EXPECT_NE(image->Image, nullptr);
            (image->Size == CreditsData::ImageSize::Small ? small : large)++;
        }
        if (const auto* text = dynamic_cast<const CreditsData::ACreditsText*>(entry.get())) {
            // rfind from position 0 can only match at the very start, so this fails just for texts
            // that begin with '#', the sign of an untranslated key here.
            EXPECT_EQ(CreditsScreen::EntryText(*text).rfind('#', 0), std::string::npos) << text->Text;
        }
    }
    EXPECT_EQ(ids, 1);
    EXPECT_EQ(logos, 1);
    EXPECT_GE(small, 1);
    EXPECT_GE(large, 1);
}

TEST_F(Credits, TheStickPushesTheLoopingView) {
    CreditsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    auto* content = dynamic_cast<Engine::RectTransform*>(screen->m_loopingScrollRect->content());
    ASSERT_NE(content, nullptr);
    // The first ten steps let the roll get going. Speed is then the distance covered in the next
    // ten.
    Step(10);
    const float drift0 = content->anchoredPosition().y;
    Step(10);
    const float drift = content->anchoredPosition().y - drift0;
    EXPECT_GT(drift, 0.0f) << "the credits roll on their own";
    stick.direction = {0, 1};
    // Ten steps are again left out of the measurement, so the change of speed has settled before
    // pushed0 is read.
    Step(10);
    const float pushed0 = content->anchoredPosition().y;
    Step(10);
    const float pushed = content->anchoredPosition().y - pushed0;
    // The absolute difference accepts a push in either direction. Only a change of more than one
    // unit over ten steps counts.
    EXPECT_GT(std::abs(pushed - drift), 1.0f) << "held up, the stick changes the speed";
}

}  // namespace
}  // namespace CreditsTest
