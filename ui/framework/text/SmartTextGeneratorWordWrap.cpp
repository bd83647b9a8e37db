// The word-wrapping walk. A word is measured together with the break
// character in front of it; when it ends and does not fit beside the words
// already on the line, the line is emitted with a marker for that break
// character, and the word, without it, begins the next line. A word wider
// than a whole line is broken before its first character that does not fit,
// and CJK punctuation never begins a line after a character of a script
// without spaces.
#include <algorithm>
#include <limits>

#include "ui/framework/UnicodeData.h"
#include "ui/framework/text/SmartTextGenerator.h"

namespace Corvane::UI {

bool SmartTextGenerator::IsBreakCharacter(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u' ' || c == u'\u200B';
}

bool SmartTextGenerator::IsSkippedCharacter(char16_t c) {
    return c == u'\r' || c == UnicodeData::ZWNJ || c == UnicodeData::ZWJ || c == UnicodeData::NonChar;
}

void SmartTextGenerator::TextWalkerWordWrap(int baseFontSize, LayoutMode layoutMode,
                                            ProcessLineDelegate processLineCallback) {
    if (!m_settings.font || !m_bidiContext) return;
    const float width = m_settings.generationExtents.x;
    const bool markers = layoutMode == LayoutMode::Rendering && width > 0;
    const int length = static_cast<int>(WalkText().size());
    SimpleDynamicArray<CharData>& line = s_lineCharInfoCache;
    SimpleDynamicArray<CharData>& word = s_wordCharInfoCache;
    BeginWalk(baseFontSize);

    int lineStart = 0;   // text index where the current line begins
    int breakIndex = 0;  // the last break character
    float wordWidth = 0, wordHeight = 0, lineWidth = 0, lineHeight = 0;

    // Takes the break character that led the current word off it, once the
    // line before was emitted with that character as its marker.
    const auto dropLeadingBreak = [&] {
        if (word.Length() == 0 || word[0].CharIndex != breakIndex) return;
        wordWidth -= word[0].Advance;
        for (int k = 1; k < word.Length(); ++k) word[k - 1] = word[k];
        word.RemoveLast();
    };
    // After the line was emitted: the word, without its break character,
    // begins the next one.
    const auto carryWordToNextLine = [&](int firstKeptIndex) {
        line.Clear();
        DropSkipsBelow(firstKeptIndex);
        dropLeadingBreak();
        line.AddRange(word);
    };
    const auto commitWord = [&] {
        line.AddRange(word);
        wordHeight = std::max(wordHeight, lineHeight);
    };
    const auto emit = [&](float w, float h) { return ProcessLineCallback(processLineCallback, w, h); };

    while (true) {
        float total = wordWidth + lineWidth;
        if (s_currChar >= length) {
            // A word wraps only when words were committed before it; a lone
            // word too wide to break stays where it is.
            if (total > width && line.Length() > 0) {
                if (markers) {
                    AddToDynamicArray(line, CharData::Marker(breakIndex, TextAt(breakIndex)));
                    GenerateDisplayOrder(lineStart, breakIndex + 1);
                    lineStart = breakIndex + 1;
                } else {
                    lineStart = breakIndex;
                }
                if (!emit(lineWidth, lineHeight)) break;
                carryWordToNextLine(lineStart);
                total = wordWidth;
            } else {
                commitWord();
            }
            if (markers) {
                AddToDynamicArray(line, CharData::Marker(s_currChar, CharData::EndOfTextCode));
                ++s_currChar;
                GenerateDisplayOrder(lineStart, s_currChar);
            }
            emit(total, wordHeight);
            break;
        }

        const char16_t ch = GetNextChar(baseFontSize);
        const int i = s_currChar - 1;
        if (IsSkippedCharacter(ch)) {
            s_skipList.push_back(i);
            continue;
        }
        if (IsBreakCharacter(ch)) {
            if (total > width && line.Length() > 0) {
                if (markers) {
                    AddToDynamicArray(line, CharData::Marker(breakIndex, ch));
                    GenerateDisplayOrder(lineStart, breakIndex + 1);
                }
                if (!emit(lineWidth, lineHeight)) break;
                carryWordToNextLine(breakIndex);
                lineStart = breakIndex + 1;
                total = wordWidth;
            } else {
                commitWord();
            }
            word.Clear();
            wordWidth = 0;
            breakIndex = i;
            if (ch == u'\n') {
                if (markers) {
                    AddToDynamicArray(line, CharData::Marker(i, u'\n'));
                    GenerateDisplayOrder(lineStart, s_currChar);
                }
                lineStart = s_currChar;
                if (!emit(total, wordHeight)) break;
                s_skipList.clear();
                line.Clear();
                wordHeight = lineHeight = lineWidth = 0;
                continue;
            }
            lineHeight = wordHeight;
            wordHeight = 0;
            lineWidth = total;
            // The break character goes on as the first character of the next word.
        }

        CharData data;
        float charHeight = 0;
        if (!MeasureChar(ch, i, layoutMode, data, charHeight)) continue;
        const float adv = data.Advance;
        if (wordWidth + adv > width && word.Length() > 0) {
            bool fits = false;
            if (line.Length() > 0) {
                // The words before this one make a line of their own.
                if (markers) {
                    AddToDynamicArray(line, CharData::Marker(breakIndex, u'\n'));
                    GenerateDisplayOrder(lineStart, breakIndex + 1);
                }
                if (!emit(lineWidth, lineHeight)) break;
                line.Clear();
                DropSkipsBelow(breakIndex);
                lineStart = breakIndex + 1;
                lineWidth = lineHeight = 0;
                // Without its leading break character the word may fit the
                // new line after all.
                dropLeadingBreak();
                fits = wordWidth + adv <= width || word.Length() == 0;
            }
            if (!fits) {
                line.AddRange(word);
                int newStart = i;
                float carry = 0;
                if (line.Length() == 0) {
                    word.Clear();
                    wordHeight = 0;
                } else if (layoutMode == LayoutMode::BestFit && UnicodeData::IsWordSpacingCharacter(ch)) {
                    // A word of a spaced script does not fit the width: this size fails.
                    processLineCallback(0, std::numeric_limits<float>::infinity());
                    break;
                } else if (UnicodeData::IsWordSpacingCharacter(static_cast<char16_t>(line[line.Length() - 1].Index)) ||
                           !UnicodeData::IsCJKPunctuation(ch) || line.Length() == 1) {
                    // (A lone character is not carried: that would leave an
                    // empty line behind and the pair still would not fit.)
                    if (markers) GenerateDisplayOrder(lineStart, i);
                    if (!emit(wordWidth, wordHeight)) break;
                    word.Clear();
                    wordHeight = 0;
                } else {
                    // The punctuation may not begin a line: the character
                    // before it goes down with it.
                    const CharData last = line[line.Length() - 1];
                    line.RemoveLast();
                    word.Clear();
                    AddToDynamicArray(word, last);
                    carry = last.Advance;
                    newStart = last.CharIndex;
                    if (markers) GenerateDisplayOrder(lineStart, newStart);
                    if (!emit(wordWidth - carry, wordHeight)) break;
                    wordHeight = s_invLineHeightRatio * static_cast<float>(last.Size);
                }
                DropSkipsBelow(newStart);
                line.Clear();
                lineStart = breakIndex = newStart;
                lineWidth = lineHeight = 0;
                wordWidth = carry;
            }
        }
        AddToDynamicArray(word, data);
        wordWidth += adv;
        wordHeight = std::max(wordHeight, charHeight);
    }
    ReleaseStyleStack();
}

}  // namespace Corvane::UI
