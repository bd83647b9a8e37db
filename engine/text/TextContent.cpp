#include "engine/text/TextContent.h"

#include <string>

#include "engine/content/ObjectAsset.h"
#include "engine/content/Resources.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

// A single font file as a font of one family. FreeType reads the file from
// disk, so the bytes only tell whether it is a font at all.
std::shared_ptr<Asset> LoadFontFile(std::string_view path, const std::string& bytes, std::string& error) {
    (void)bytes;
    std::string file = FontAsset::FileOf(std::string(path), error);
    if (file.empty()) return nullptr;
    if (!FontFace::Load(file, &error)) return nullptr;
    FontFamilyFiles family;
    family.normal = file;
    return std::make_shared<ObjectAsset>(Font::CreateDynamicFont(std::string(path), {family}));
}

}  // namespace

void RegisterTextContent() {
    FontAsset::Register();
    Resources::RegisterFileLoader(".ttf", LoadFontFile);
    Resources::RegisterFileLoader(".otf", LoadFontFile);
}

}  // namespace Engine
