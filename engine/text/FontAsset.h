#pragma once
// A font authored as content: an ordered fallback list of font families,
// each naming its style files by resource path, drawn as one dynamic font.
//   {"$type": "Font", "fontSize": 16, "families": [
//     {"normal": "Fonts/DejaVuSans", "bold": "Fonts/DejaVuSans-Bold"},
//     {"normal": "Fonts/NotoSansArabic-Regular", "preferredRanges": [["U+0600", "U+06FF"]]}]}
// A file path names Resources/<path>.ttf (or .otf). A range is two code
// points, as numbers or "U+XXXX" text, both ends included. Every file that
// is missing is an error of the asset. The font is made when first asked
// for and then shared by everything that references the asset.
//
// Members holding a std::shared_ptr<Font> take {"$ref": path} of such an
// asset, or of a single font file (loaded as a font of that one family).
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ContentValue.h"
#include "engine/text/Font.h"
#include "engine/text/FontFallbackList.h"

namespace Engine {

class FontAsset : public DataAsset {
public:
    // The families as authored (resource paths).
    const std::vector<FontFamilyFiles>& families() const { return m_families; }
    // The same with every path made a file on disk; empty styles stay empty.
    const std::vector<FontFamilyFiles>& files() const { return m_files; }
    int fontSize() const { return m_fontSize; }
    // The shared font; null only before the asset has loaded.
    const std::shared_ptr<Font>& font() const;

    // The file on disk a font resource path names, or empty (with the
    // reason) when there is none.
    static std::string FileOf(const std::string& resourcePath, std::string& problem);

    static void Register();

private:
    std::vector<FontFamilyFiles> m_families;
    std::vector<FontFamilyFiles> m_files;
    int m_fontSize = 16;
    bool m_loaded = false;
    mutable std::shared_ptr<Font> m_font;
};

template <>
struct ContentValue<std::shared_ptr<Font>> {
    static void Read(const ContentNode& node, std::shared_ptr<Font>& value, ContentReader& reader);
};

}  // namespace Engine
