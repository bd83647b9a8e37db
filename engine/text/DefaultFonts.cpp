/*
 * Builds fonts from the file list in the default font asset: Families loads the list, Create makes
 * a new font from it, and Shared hands out one common instance.
 */
#include "engine/text/DefaultFonts.h"

#include "engine/content/ContentPaths.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextContent.h"

namespace Engine {

std::string DefaultFonts::Directory() { return (ContentPaths::Root() / "Resources" / "Fonts").string(); }

std::vector<FontFamilyFiles> DefaultFonts::Families() {
    // Text may be drawn before the game registers its content (tools, tests).
    if (!ContentRegistry::FindByType(typeid(FontAsset))) RegisterTextContent();
    std::shared_ptr<FontAsset> fonts = Resources::Load<FontAsset>(kResourcePath);
    return fonts ? fonts->files() : std::vector<FontFamilyFiles>{};
}

std::shared_ptr<Font> DefaultFonts::Create(int fontSize, FontAtlasSettings atlas) {
    return Font::CreateDynamicFont("Default", Families(), fontSize, atlas);
}

std::shared_ptr<Font> DefaultFonts::Shared() {
    // A weak pointer does not keep the font alive: it goes with its last holder, and the next call
    // creates another. A font destroyed explicitly may still be held somewhere, hence the
    // IsDestroyed check.
    static std::weak_ptr<Font> s_font;
    std::shared_ptr<Font> font = s_font.lock();
    if (!font || font->IsDestroyed()) {
        font = Create();
        s_font = font;
    }
    return font;
}

}  // namespace Engine
