// Fonts as content: the default fallback list is a content asset found from
// the content root, font files load by path, and data references fonts.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "FontTestSupport.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextContent.h"

namespace TextTests {
namespace {

namespace fs = std::filesystem;

// Needs VITREL_SOURCE_DIR in the environment, because a path cannot be built from the null that
// getenv returns for an unset variable.
fs::path ShippedFonts() { return fs::path(std::getenv("VITREL_SOURCE_DIR")) / "content" / "Resources" / "Fonts"; }

// A small data asset with two font references, registered under the name TestLabelStyle in SetUp.
// It stands for game data that points at fonts.
class LabelStyle : public Engine::DataAsset {
public:
    std::shared_ptr<Engine::Font> m_font;
    std::shared_ptr<Engine::Font> m_title;
};

// A content root of its own in a temporary folder.
class FontContent : public ::testing::Test {
protected:
    void SetUp() override {
        // Both registrations come before any load, since the "$type" names in the JSON files are
        // looked up among the registered types.
        Engine::RegisterTextContent();
        Engine::ContentType<LabelStyle>("TestLabelStyle")
            .Field("m_font", &LabelStyle::m_font)
            .Field("m_title", &LabelStyle::m_title);
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-fonts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The Fonts folder must exist before Ship can place links in it.
        fs::create_directories(root / "content" / "Resources" / "Fonts");
        Engine::ContentPaths::SetRootOverride(root / "content");
    }
    void TearDown() override {
        // Loaded assets are dropped first, so that a later test using the same path, such as
        // "Fonts/DejaVuSans", does not get an object from this root.
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        fs::remove_all(root);
    }
    // Links a shipped font file into this content root.
    void Ship(const std::string& file) const {
        // A link avoids copying large files, and remove_all deletes the link without touching the
        // shipped font.
        fs::create_symlink(ShippedFonts() / file, root / "content" / "Resources" / "Fonts" / file);
    }
    void Write(const std::string& resourceFile, const std::string& text) const {
        fs::path p = root / "content" / "Resources" / resourceFile;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Asks for the character first, so that its glyph is in the texture when the ink is counted. A
    // character the font cannot supply gives -1, so a check for more than 0 fails both for a
    // missing glyph and for a blank one.
    int64_t Ink(Engine::Font& font, char16_t c) const {
        font.RequestCharactersInTexture(std::u16string(1, c));
        Engine::CharacterInfo info;
        return font.GetCharacterInfo(c, info) ? InkOf(font, info) : -1;
    }
    fs::path root;
};

// Restores the working folder and VITREL_CONTENT_DIR when it goes.
class ElsewhereScope {
public:
    // The working folder is remembered in the initializer, before it changes. The variable is
    // removed so that it cannot lead to a content folder by itself.
    explicit ElsewhereScope(const fs::path& folder) : m_cwd(fs::current_path()) {
        if (const char* env = std::getenv("VITREL_CONTENT_DIR")) m_env = env;
        unsetenv("VITREL_CONTENT_DIR");
        fs::current_path(folder);
    }
    ~ElsewhereScope() {
        fs::current_path(m_cwd);
        // A variable that was not set before needs nothing here, because the constructor has
        // already removed it.
        if (m_env) setenv("VITREL_CONTENT_DIR", m_env->c_str(), 1);
    }

private:
    fs::path m_cwd;
    std::optional<std::string> m_env;
};

TEST_F(FontContent, TheDefaultListFromTheContentRootDrawsLatinArabicAndThaiFromAnotherFolder) {
    for (const char* file : {"DefaultFonts.json", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                             "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "NotoSansThai-Regular.ttf",
                             "NotoSansThai-Bold.ttf", "DroidSansFallback.ttf"})
        Ship(file);
    // The process moves to a folder without fonts, so a path taken relative to the working folder
    // would fail to find them.
    fs::create_directories(root / "elsewhere");
    ElsewhereScope elsewhere(root / "elsewhere");
    Engine::ScopedLogCapture log;
    auto font = Engine::DefaultFonts::Create(16, {256, 256, 1024});
    // One character each for Latin, Arabic, Thai and Chinese. DejaVuSans does not cover them all,
    // so the later fonts in the list have to be reached too.
    for (char16_t c : {u'A', u'\u0645', u'\u0E2A', u'\u4E2D'}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_GT(Ink(*font, c), 0);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// A missing list still yields a usable font object without characters, so callers need no null
// check, and the log names the asset that is missing.
TEST_F(FontContent, WithoutTheListTextFallsBackToBoxesWithOneClearError) {
    Engine::ScopedLogCapture log;
    auto font = Engine::DefaultFonts::Create();
    EXPECT_FALSE(font->HasCharacter(u'A'));
    EXPECT_NE(log.Text().find("Content 'Fonts/DefaultFonts' is missing"), std::string::npos) << log.Text();
}

TEST_F(FontContent, DataReferencesAFontAssetOrASingleFontFile) {
    Ship("NotoSansThai-Regular.ttf");
    Ship("DejaVuSans.ttf");
    // The range mixes both notations: 3584 is 0x0E00, so it runs from U+0E00 to U+0E7F, the Thai
    // block, and prefers the second family there.
    Write("Fonts/Menu.json", R"({"$type": "Font", "fontSize": 20, "families": [
        {"normal": "Fonts/DejaVuSans"},
        {"normal": "Fonts/NotoSansThai-Regular", "preferredRanges": [[3584, "U+0E7F"]]}]})");
    Write("Styles/A.json", R"({"$type": "TestLabelStyle", "m_font": {"$ref": "Fonts/Menu"},
                               "m_title": {"$ref": "Fonts/NotoSansThai-Regular"}})");
    Write("Styles/B.json", R"({"$type": "TestLabelStyle", "m_font": {"$ref": "Fonts/Menu"}, "m_title": null})");
    auto a = Engine::Resources::Load<LabelStyle>("Styles/A");
    auto b = Engine::Resources::Load<LabelStyle>("Styles/B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a->m_font, nullptr);
    // Compares pointers: two styles naming the same asset must share one font, and with it one
    // glyph texture.
    EXPECT_EQ(a->m_font, b->m_font);  // one shared font per asset
    EXPECT_EQ(a->m_font->fontSize(), 20);
    EXPECT_GT(Ink(*a->m_font, u'A'), 0);
    EXPECT_GT(Ink(*a->m_font, u'\u0E2A'), 0);
    ASSERT_NE(a->m_title, nullptr);
    // This reference names a .ttf file directly, with no Font asset in between.
    EXPECT_GT(Ink(*a->m_title, u'\u0E2A'), 0);
    EXPECT_EQ(b->m_title, nullptr);
    // A font file also loads by path.
    auto file = Engine::Resources::Load<Engine::Font>("Fonts/DejaVuSans");
    ASSERT_NE(file, nullptr);
    EXPECT_GT(Ink(*file, u'A'), 0);
}

// The JSON of one faulty asset, and the text that its error must contain.
struct BrokenFont {
    const char* json;
    const char* error;
};

TEST_F(FontContent, BrokenFontsAreErrorsOfTheFileThatNamesThem) {
    Ship("DejaVuSans.ttf");
    // Has the right extension but no font data, so the name is found and the failure comes from
    // reading the file.
    Write("Fonts/NotAFont.ttf", "plain text");
    // The first seven are faulty Font assets. The last two are sound in themselves but refer to a
    // font wrongly, so the error must name the field m_font.
    const BrokenFont cases[] = {
        {R"({"$type": "Font", "families": [{"normal": "Fonts/Gone"}]})",
         "families[0]: font file 'Fonts/Gone': there is no .ttf or .otf file of that name"},
        {R"({"$type": "Font", "families": [{"normal": "../Fonts/DejaVuSans"}]})", "font file '../Fonts/DejaVuSans'"},
        {R"({"$type": "Font", "families": []})", "a font needs at least one family"},
        {R"({"$type": "Font", "families": [{}]})", "families[0]: a font family needs at least one file"},
        {R"({"$type": "Font", "fontSize": 0, "families": [{"normal": "Fonts/DejaVuSans"}]})", "fontSize 0 is not a size"},
        {R"({"$type": "Font", "families": [{"normal": "Fonts/DejaVuSans", "preferredRanges": [["U+0700", "U+0600"]]}]})",
         "preferredRanges[0]: a code point range ends before it starts"},
        {R"({"$type": "Font", "families": [{"normal": "Fonts/DejaVuSans", "preferredRanges": [["U+ZZ", 1]]}]})",
         "expected a code point, as a number or \"U+XXXX\""},
        {R"({"$type": "TestLabelStyle", "m_font": {"$ref": "Fonts/NotAFont"}})",
         "m_font: reference 'Fonts/NotAFont' does not resolve"},
        {R"({"$type": "TestLabelStyle", "m_font": "Fonts/DejaVuSans"})", "m_font: expected null or a font reference"},
    };
    int i = 0;
    for (const BrokenFont& c : cases) {
        SCOPED_TRACE(c.json);
        // A path of its own for each case keeps an earlier load from answering a later one, and
        // ties the message to the right file.
        const std::string path = "Broken/F" + std::to_string(i++);
        Write(path + ".json", c.json);
        Engine::ScopedLogCapture log;
        // Loads as the base class Asset, because the cases mix fonts and label styles; null must
        // then come from the fault and not from asking for the wrong type.
        EXPECT_EQ(Engine::Resources::Load<Engine::Asset>(path), nullptr);
        // The message must begin with the asset that contains the mistake, even when the trouble
        // lies in a file it refers to.
        EXPECT_NE(log.Text().find("Content '" + path + "': "), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find(c.error), std::string::npos) << log.Text();
    }
}

}  // namespace
}  // namespace TextTests
