#pragma once
// The fonts the game ships in content/Fonts: DejaVu Sans for Latin and most
// symbols, Noto Sans Arabic and Noto Sans Thai for their scripts, and Droid
// Sans Fallback for CJK, searched in that order.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontFallbackList.h"

namespace Engine {

class DefaultFonts {
public:
    // $VITREL_CONTENT_DIR/Fonts, else content/Fonts under the working folder.
    static std::string Directory();
    static std::vector<FontFamilyFiles> Families(const std::string& directory = Directory());
    static std::shared_ptr<Font> Create(int fontSize = 16, FontAtlasSettings atlas = {});
};

}  // namespace Engine
