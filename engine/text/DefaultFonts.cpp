#include "engine/text/DefaultFonts.h"

#include <cstdlib>

namespace Engine {

std::string DefaultFonts::Directory() {
    const char* content = std::getenv("VITREL_CONTENT_DIR");
    return std::string(content && *content ? content : "content") + "/Fonts";
}

std::vector<FontFamilyFiles> DefaultFonts::Families(const std::string& directory) {
    const std::string d = directory + "/";
    std::vector<FontFamilyFiles> families;
    // No bold-oblique file: it is drawn from the bold one with a slant.
    families.push_back({d + "DejaVuSans.ttf", d + "DejaVuSans-Bold.ttf", d + "DejaVuSans-Oblique.ttf", "", {}});
    families.push_back({d + "NotoSansArabic-Regular.ttf",
                        d + "NotoSansArabic-Bold.ttf",
                        "",
                        "",
                        {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}});
    families.push_back({d + "NotoSansThai-Regular.ttf", d + "NotoSansThai-Bold.ttf", "", "",
                        {{0x0E00, 0x0E7F}, {0xF700, 0xF71A}}});
    families.push_back({d + "DroidSansFallback.ttf", "", "", "", {}});
    return families;
}

std::shared_ptr<Font> DefaultFonts::Create(int fontSize, FontAtlasSettings atlas) {
    return Font::CreateDynamicFont("Default", Families(), fontSize, atlas);
}

}  // namespace Engine
