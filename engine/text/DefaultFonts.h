#pragma once
// The fonts the game ships under content/Resources/Fonts: DejaVu Sans for
// Latin and most symbols, Noto Sans Arabic and Noto Sans Thai for their
// scripts, and Droid Sans Fallback for CJK, searched in that order. The
// list is the "Font" asset "Fonts/DefaultFonts", found from the content
// root, so the game finds its fonts whatever folder it is started from.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontFallbackList.h"

namespace Engine {

class DefaultFonts {
public:
    static constexpr const char* kResourcePath = "Fonts/DefaultFonts";

    // The folder of the shipped font files.
    static std::string Directory();
    // The fallback list's files on disk; empty (with an error logged) when
    // the asset does not load, so text draws as boxes.
    static std::vector<FontFamilyFiles> Families();
    static std::shared_ptr<Font> Create(int fontSize = 16, FontAtlasSettings atlas = {});
    // One font of the default fonts for every label that draws with them,
    // so they share one atlas; alive while one of them holds it.
    static std::shared_ptr<Font> Shared();
};

}  // namespace Engine
