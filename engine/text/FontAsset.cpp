/*
 * Reads a font definition from content, checks it, turns its resource paths into files on disk and
 * hands out one shared Font. The field readers run first, code points and ranges among them; the
 * AfterRead step then validates the result and sets m_loaded only when the reader holds no errors.
 * font() depends on that flag, so it gives null until a read has succeeded. The last reader turns
 * a reference held by other content into that font.
 */
#include "engine/text/FontAsset.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/Format.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"

namespace Engine {

using CodeRange = std::pair<char32_t, char32_t>;

// A code point: a number, or "U+XXXX".
template <>
struct ContentValue<char32_t> {
    // On failure `value` keeps what it had. Anything unreadable leaves `code` at -1, so wrong
    // types, bad text and numbers out of range end in the same error: "U+0600" gives 1536, while a
    // bare "U+" is too short and stays -1.
    static void Read(const ContentNode& node, char32_t& value, ContentReader& reader) {
        int64_t code = -1;
        if (node.IsInteger()) {
            code = node.AsInteger();
        } else if (node.IsString() && node.AsString().size() > 2 && node.AsString().compare(0, 2, "U+") == 0) {
            char* end = nullptr;
            code = std::strtoll(node.AsString().c_str() + 2, &end, 16);
            // Parsing stops at the first character that is not a hex digit, so text such as
            // "U+06G0" does not end on the terminator and is refused.
            if (!end || *end != '\0') code = -1;
        }
        if (code < 0 || code > 0x10FFFF) {
            reader.Error("expected a code point, as a number or \"U+XXXX\"");
            return;
        }
        value = static_cast<char32_t>(code);
    }
};

template <>
struct ContentValue<CodeRange> {
    static void Read(const ContentNode& node, CodeRange& value, ContentReader& reader) {
        if (!node.IsArray() || node.size() != 2) {
            reader.Error("expected a code point range as [first, last]");
            return;
        }
        // The nested reads return nothing, so a changed error count is how their failure is
        // noticed.
        int before = reader.errorCount();
        CodeRange range;
        ContentValue<char32_t>::Read(node.Items()[0], range.first, reader);
        ContentValue<char32_t>::Read(node.Items()[1], range.second, reader);
        if (reader.errorCount() != before) return;
        // Equal ends pass and make a range of one character.
        if (range.second < range.first) {
            reader.Error("a code point range ends before it starts");
            return;
        }
        value = range;
    }
};

// Returns an empty string and fills `problem` on failure. When both files exist, .ttf wins because
// it is tried first.
std::string FontAsset::FileOf(const std::string& resourcePath, std::string& problem) {
    std::string normal;
    if (!ContentPaths::Normalise(resourcePath, normal, problem)) return {};
    const std::filesystem::path base = ContentPaths::Root() / "Resources" / normal;
    std::error_code ec;
    for (const char* extension : {".ttf", ".otf"}) {
        // The extension is appended, not replaced, so a name with a dot in it, such as "Sans.v2",
        // stays whole.
        std::filesystem::path file = base;
        file += extension;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    problem = "there is no .ttf or .otf file of that name";
    return {};
}

void FontAsset::Register() {
    ContentType<FontFamilyFiles>("FontFamilyFiles")
        .Field("normal", &FontFamilyFiles::normal)
        .Field("bold", &FontFamilyFiles::bold)
        .Field("italic", &FontFamilyFiles::italic)
        .Field("boldItalic", &FontFamilyFiles::boldItalic)
        .Field("preferredRanges", &FontFamilyFiles::preferredRanges);
    ContentType<FontAsset>("Font")
        .Field("families", &FontAsset::m_families)
        .Field("fontSize", &FontAsset::m_fontSize)
        .AfterRead([](FontAsset& asset, ContentReader& reader) {
            if (asset.m_fontSize < 1) {
                reader.Error(Base::Format("fontSize {0} is not a size", asset.m_fontSize));
                return;
            }
            if (asset.m_families.empty()) {
                reader.Error("a font needs at least one family");
                return;
            }
            // m_families keeps the authored paths; only this copy is rewritten to disk paths.
            asset.m_files = asset.m_families;
            for (size_t i = 0; i < asset.m_files.size(); ++i) {
                ContentReader::Scope scope(reader, "families");
                ContentReader::Scope item(reader, i);
                FontFamilyFiles& family = asset.m_files[i];
                for (std::string* file : {&family.normal, &family.bold, &family.italic, &family.boldItalic}) {
                    if (file->empty()) continue;
                    std::string problem;
                    std::string onDisk = FileOf(*file, problem);
                    // The message needs the authored path, so it is built before the path is
                    // overwritten. A file that was not found becomes empty, so a family whose only
                    // file is missing also gets the "at least one file" error below.
                    if (onDisk.empty()) reader.Error(Base::Format("font file '{0}': {1}", *file, problem));
                    *file = std::move(onDisk);
                }
                if (family.normal.empty() && family.bold.empty() && family.italic.empty() &&
                    family.boldItalic.empty())
                    reader.Error("a font family needs at least one file");
            }
            // Counts every error the reader holds, not just those raised in this step.
            asset.m_loaded = reader.errorCount() == 0;
        });
}

// Made on the first call after a clean load and kept, so later callers get the same object.
const std::shared_ptr<Font>& FontAsset::font() const {
    if (!m_font && m_loaded) m_font = Font::CreateDynamicFont(resourcePath(), m_files, m_fontSize);
    return m_font;
}

void ContentValue<std::shared_ptr<Font>>::Read(const ContentNode& node, std::shared_ptr<Font>& value,
                                               ContentReader& reader) {
    if (node.IsNull()) {
        value.reset();
        return;
    }
    const ContentNode* ref = node.IsObject() ? node.Find("$ref") : nullptr;
    if (!ref || !ref->IsString()) {
        reader.Error("expected null or a font reference {\"$ref\": path}");
        return;
    }
    // When nothing is resolved, `value` is left unchanged and no error is added here.
    std::shared_ptr<Asset> asset = reader.ResolveReference(ref->AsString());
    if (!asset) return;
    if (auto fontAsset = std::dynamic_pointer_cast<FontAsset>(asset)) {
        value = fontAsset->font();
    } else if (auto font = AssetAs<Font>(asset)) {
        value = std::move(font);
    } else {
        reader.Error(Base::Format("'{0}' is not a Font", ref->AsString()));
    }
}

}  // namespace Engine
