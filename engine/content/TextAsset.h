#pragma once
// A text file loaded by path (string tables, level files, locale tables):
// the file's bytes, unchanged.
#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace Engine {

class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }
    std::string_view bytes() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace Engine
