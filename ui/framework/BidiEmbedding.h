#pragma once
// Resolves the embedding level of every code unit of a text: paragraphs,
// paragraph direction, weak and neutral types, bracket pairs and implicit
// levels, with brackets mirrored inside right-to-left runs. A reduced form of
// the Unicode Bidirectional Algorithm: no explicit embeddings, overrides or
// isolates, so every paragraph is one level run. Not re-entrant: the scratch
// lists are shared.
#include <cstdint>
#include <string_view>
#include <vector>

#include "localisation/BidiMode.h"
#include "ui/framework/BidiContext.h"

namespace Corvane::UI {

class BidiEmbedding {
public:
    struct IsolatingRunSequence {
        int StartIndex = 0;
        int LastIndex = 0;  // inclusive
        BidiType SOS = BidiType::Unknown;
        BidiType EOS = BidiType::Unknown;
        IsolatingRunSequence(int start, int end) : StartIndex(start), LastIndex(end - 1) {}
    };
    struct BracketStackElement {
        char16_t Char = 0;
        int Index = 0;
    };
    struct BracketPosElement {
        int Open = 0;
        int Close = 0;
    };
    struct BracketElement {
        int Index = 0;
        char16_t MatchingBracket = 0;
    };

    // Copies the text into the context (growing it when needed), splits it
    // into paragraphs, shapes them when asked and resolves their levels.
    static void ProcessRTL(std::u16string_view text, ::Corvane::Localisation::BidiMode bidiMode, bool characterReformatting,
                           BidiContext& context);
    static int8_t ResolveParagraph(const BidiContextSegment& segment, int8_t paragraphLevel);
    // The whole text as one paragraph with a first-strong level; records no
    // paragraph.
    static int8_t ResolveParagraph(std::u16string_view text, BidiContext& context, bool arabicReformatting);
    static int8_t FindParagraphLevel(const BidiContext& context);
    static bool CheckForRTLChars(const BidiContextSegment& segment);
    static bool CheckForRTLChars(std::u16string_view text, int offset, int count);

    static bool IsStrongType(BidiType t) { return t == BidiType::L || t == BidiType::R || t == BidiType::AL; }
    static bool IsNeutralType(BidiType t) {
        return t == BidiType::B || t == BidiType::S || t == BidiType::WS || t == BidiType::ON;
    }
    static bool IsExplicitFormatting(BidiType t) {
        return t == BidiType::BN || (t >= BidiType::LRE && t <= BidiType::PDF);
    }
    static bool IsIsolateFormatting(BidiType t) { return t >= BidiType::LRI && t <= BidiType::PDI; }
    static bool IsFormatting(BidiType t) { return t == BidiType::BN || t == BidiType::B || t >= BidiType::LRE; }

    static void FindIsolatingRunSequences(const BidiContextSegment& segment);
    static void DetermineSosAndEos(const BidiContextSegment& segment, int8_t paragraphLevel);
    static void ResolveWeakTypes(const BidiContextSegment& segment);
    static void ResolveBracketPairs(const BidiContextSegment& segment);
    static void ResolveNeutralTypes(const BidiContextSegment& segment);
    static void ResolveImplicitLevels(const BidiContextSegment& segment);
    static const std::vector<BracketPosElement>& FindBracketPairs(const IsolatingRunSequence& run,
                                                                  const BidiContext& context,
                                                                  std::vector<BracketElement>& bracketElements);
    static bool FindOpeningBracket(char16_t opening, const std::vector<BracketStackElement>& stack, int& index);

private:
    static void CopyText(std::u16string_view text, BidiContext& context);
    static void ComputeTypes(BidiContext& context, int start, int end);

    static std::vector<IsolatingRunSequence> s_isolatingSequences;
    static std::vector<BracketStackElement> s_tmpBracketStack;
    static std::vector<BracketPosElement> s_tmpBracketPositions;
    static std::vector<BracketElement> s_bracketElements;
};

}  // namespace Corvane::UI
