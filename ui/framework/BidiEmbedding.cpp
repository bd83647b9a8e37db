/*
 * Turns a text into one embedding level per unit by running fixed passes over a BidiContext.
 * ProcessRTL copies the text in, classifies it and cuts it into paragraphs in one walk, handing
 * each to ResolveParagraph once its end is known. The passes there depend on their order, since
 * each reads the types, levels or runs that earlier ones wrote. Resolved types overwrite the
 * original classes, so later code that needs a unit's class has to look it up from the text again.
 * The static run and bracket lists carry results from pass to pass and are overwritten by the next
 * paragraph.
 */
#include "ui/framework/BidiEmbedding.h"

#include <algorithm>
#include <array>

#include "ui/framework/ArabicReformatting.h"
#include "ui/framework/ThaiReformatting.h"

namespace Corvane::UI {

// Cleared, not released, between uses, so their storage is reused. The runs and s_bracketElements
// must last through a whole ResolveParagraph; the two tmp lists serve a single run.
std::vector<BidiEmbedding::IsolatingRunSequence> BidiEmbedding::s_isolatingSequences;
std::vector<BidiEmbedding::BracketStackElement> BidiEmbedding::s_tmpBracketStack;
std::vector<BidiEmbedding::BracketPosElement> BidiEmbedding::s_tmpBracketPositions;
std::vector<BidiEmbedding::BracketElement> BidiEmbedding::s_bracketElements;

namespace {

// Even levels run left to right and odd ones right to left: 0 and 2 give L, 1 gives R.
BidiType Direction(int level) { return (level & 1) != 0 ? BidiType::R : BidiType::L; }

// Needs enumerator values below 32, the same limit as the table in ResolveImplicitLevels.
constexpr uint32_t TypeBit(BidiType t) { return 1u << static_cast<uint32_t>(t); }

}  // namespace

// Units beyond Length may still hold an earlier, longer text, so loops are bounded by Length and
// not by the buffer size.
void BidiEmbedding::CopyText(std::u16string_view text, BidiContext& context) {
    context.EnsureCapacity(static_cast<int>(text.size()));
    std::copy(text.begin(), text.end(), context.Text.begin());
    context.Length = static_cast<int>(text.size());
    context.Paragraphs.clear();
}

void BidiEmbedding::ComputeTypes(BidiContext& context, int start, int end) {
    const UnicodeData& data = UnicodeData::Instance();
    for (int i = start; i < end; ++i) context.BidiTypes[i] = data.GetBidiType(context.Text[i]);
}

void BidiEmbedding::ProcessRTL(std::u16string_view text, Localisation::BidiMode bidiMode, bool characterReformatting,
                               BidiContext& context) {
    CopyText(text, context);
    // With mode Off just the text, Length and an empty paragraph list are renewed; types and
    // levels keep whatever an earlier text left there.
    context.IsBidi = bidiMode != Localisation::BidiMode::Off;
    if (!context.IsBidi) return;

    // This index is one past the text. BidiTypes has Capacity + 1 units, so the write fits even
    // when the text fills the buffer.
    context.BidiTypes[context.Length] = BidiType::Unknown;
    const UnicodeData& data = UnicodeData::Instance();
    // Taken after CopyText, which may reallocate the buffers.
    const char16_t* units = context.Text.data();
    BidiType* types = context.BidiTypes.data();
    int start = 0;
    // Whether the paragraph so far has right-to-left letters, and Arabic
    // ones (the only ones shaping changes).
    bool rightToLeft = false;
    bool arabic = false;
    for (int i = 0; i < context.Length; ++i) {
        const BidiType type = data.GetBidiType(units[i]);
        types[i] = type;
        rightToLeft |= type == BidiType::R || type == BidiType::AL;
        arabic |= type == BidiType::AL;
        // For "ab\ncd" the paragraphs are [0, 3) and [3, 5). A separator as the last unit opens no
        // empty paragraph after it, and an empty text gets none at all.
        if (type != BidiType::B && i != context.Length - 1) continue;

        // A paragraph separator belongs to the paragraph it ends.
        const BidiContextSegment paragraph{&context, start, i + 1};
        // Shaping has to come before ResolveParagraph: it recognises letters by the class AL,
        // which ResolveWeakTypes stores as R.
        if (characterReformatting) {
            if (arabic) ArabicReformatting::Process(paragraph);
            ThaiReformatting::Process(paragraph);
        }
        int8_t level = 0;
        // One right-to-left letter anywhere in the paragraph is enough for level 1, unlike
        // FindParagraphLevel, where the first strong letter decides: "abc" followed by a Hebrew
        // letter is level 1 here and 0 there.
        if (bidiMode == Localisation::BidiMode::DetectFromText) {
            level = rightToLeft ? 1 : 0;
        } else if (bidiMode == Localisation::BidiMode::RightToLeft) {
            level = 1;
        }
        ResolveParagraph(paragraph, level);
        context.Paragraphs.push_back({start, i + 1, level});
        start = i + 1;
        rightToLeft = false;
        arabic = false;
    }
}

// The types are computed before shaping because shaping reads them. IsBidi keeps its previous
// value, so the level is to be taken from the return value and not from GetParagraphLevel.
int8_t BidiEmbedding::ResolveParagraph(std::u16string_view text, BidiContext& context, bool arabicReformatting) {
    CopyText(text, context);
    ComputeTypes(context, 0, context.Length);
    context.BidiTypes[context.Length] = BidiType::Unknown;
    const BidiContextSegment segment{&context, 0, context.Length};
    if (arabicReformatting) ArabicReformatting::Process(segment);
    return ResolveParagraph(segment, FindParagraphLevel(context));
}

int8_t BidiEmbedding::ResolveParagraph(const BidiContextSegment& segment, int8_t paragraphLevel) {
    BidiContext& context = *segment.Context;
    // The passes start from a uniform level; FindIsolatingRunSequences then marks removed units
    // and ResolveImplicitLevels raises the rest.
    std::fill(context.EmbeddingLevels.begin() + segment.Start, context.EmbeddingLevels.begin() + segment.End,
              paragraphLevel);
    FindIsolatingRunSequences(segment);
    DetermineSosAndEos(segment, paragraphLevel);
    ResolveWeakTypes(segment);
    ResolveBracketPairs(segment);
    ResolveNeutralTypes(segment);
    ResolveImplicitLevels(segment);

    // Brackets at a right-to-left level show their partner, paired or not.
    for (const BracketElement& bracket : s_bracketElements) {
        // Parity is final only after ResolveImplicitLevels, so this cannot move up. A bracket at
        // level 1 is swapped, while one raised to 2 within left-to-right text keeps its shape.
        if ((context.EmbeddingLevels[bracket.Index] & 1) != 0) context.Text[bracket.Index] = bracket.MatchingBracket;
    }
    return paragraphLevel;
}

// Digits are not strong, so "12" before a Hebrew letter gives 1. The classes must still be
// unresolved, because W7 can turn a digit into L; without a strong letter the level is 0.
int8_t BidiEmbedding::FindParagraphLevel(const BidiContext& context) {
    for (int i = 0; i < context.Length; ++i) {
        const BidiType t = context.BidiTypes[i];
        if (t == BidiType::L) return 0;
        if (t == BidiType::R || t == BidiType::AL) return 1;
    }
    return 0;
}

// Relies on types already filled in for the segment; the overload below classifies the text itself
// and needs no context.
bool BidiEmbedding::CheckForRTLChars(const BidiContextSegment& segment) {
    for (int i = segment.Start; i < segment.End; ++i) {
        const BidiType t = segment.Context->BidiTypes[i];
        if (t == BidiType::R || t == BidiType::AL) return true;
    }
    return false;
}

bool BidiEmbedding::CheckForRTLChars(std::u16string_view text, int offset, int count) {
    const UnicodeData& data = UnicodeData::Instance();
    // The range is clipped to the text at both ends: offset -2 with count 5 checks units 0 to 2.
    const int end = std::min(static_cast<int>(text.size()), offset + count);
    for (int i = std::max(offset, 0); i < end; ++i) {
        const BidiType t = data.GetBidiType(text[static_cast<size_t>(i)]);
        if (t == BidiType::R || t == BidiType::AL) return true;
    }
    return false;
}

void BidiEmbedding::FindIsolatingRunSequences(const BidiContextSegment& segment) {
    BidiContext& context = *segment.Context;
    s_isolatingSequences.clear();
    // An empty segment leaves no runs, so the passes that loop over them do nothing. A run built
    // from it would end before its start.
    if (segment.End <= segment.Start) return;
    int runStart = segment.Start;
    int runLevel = -1;
    for (int i = segment.Start; i < segment.End; ++i) {
        // Embedding and override controls and boundary neutrals are removed
        // (level -1) but stay in the run where they stand.
        if (IsExplicitFormatting(context.BidiTypes[i])) context.EmbeddingLevels[i] = -1;
        const int8_t level = context.EmbeddingLevels[i];
        if (level == -1) continue;
        // runLevel stays -1 until the first kept unit, so removed units at the front join the
        // first run: levels -1, 0, -1, 0 form one run. Passing i as the exclusive end makes the
        // unit before it the run's last.
        if (runLevel != -1 && level != runLevel) {
            s_isolatingSequences.emplace_back(runStart, i);
            runStart = i;
        }
        runLevel = level;
    }
    s_isolatingSequences.emplace_back(runStart, segment.End);
}

void BidiEmbedding::DetermineSosAndEos(const BidiContextSegment& segment, int8_t paragraphLevel) {
    const BidiContext& context = *segment.Context;
    const size_t count = s_isolatingSequences.size();
    for (size_t k = 0; k < count; ++k) {
        IsolatingRunSequence& run = s_isolatingSequences[k];
        const int before = k == 0 ? paragraphLevel : context.EmbeddingLevels[s_isolatingSequences[k - 1].LastIndex];
        const int after = k + 1 == count ? paragraphLevel : context.EmbeddingLevels[s_isolatingSequences[k + 1].StartIndex];
        // The higher of the two levels at a boundary sets its direction. Taking the maximum also
        // covers a removed unit at the edge: -1 against paragraph level 1 still gives R.
        run.SOS = Direction(std::max<int>(context.EmbeddingLevels[run.StartIndex], before));
        run.EOS = Direction(std::max<int>(context.EmbeddingLevels[run.LastIndex], after));
    }
}

void BidiEmbedding::ResolveWeakTypes(const BidiContextSegment& segment) {
    BidiType* types = segment.Context->BidiTypes.data();
    for (const IsolatingRunSequence& run : s_isolatingSequences) {
        const int s = run.StartIndex;
        const int e = run.LastIndex;

        // W1, W2: marks take the type before them; numbers after Arabic
        // letters are Arabic numbers. The last strong type stands in for the
        // backward search. W3 in the same walk: `before` keeps the type W1
        // and W2 gave the previous unit, Arabic letters still told apart.
        // `present` collects the types the walk leaves, so the later rules
        // are skipped for runs without what they act on.
        BidiType lastStrong = BidiType::Unknown;
        BidiType before = BidiType::Unknown;
        uint32_t present = 0;
        for (int i = s; i <= e; ++i) {
            BidiType t = types[i];
            // A mark copies the already rewritten type, so after an Arabic letter a digit and its
            // mark both become AN. At the start of a run there is no unit to copy and SOS stands
            // in.
            if (t == BidiType::NSM) t = i == s ? run.SOS : (IsIsolateFormatting(before) ? BidiType::ON : before);
            if (t == BidiType::EN && lastStrong == BidiType::AL) t = BidiType::AN;
            if (IsStrongType(t)) lastStrong = t;
            before = t;
            // AL is stored as R, but lastStrong and before keep AL; otherwise a digit after an
            // Arabic letter would no longer turn into AN.
            types[i] = t == BidiType::AL ? BidiType::R : t;
            present |= TypeBit(types[i]);
        }
        // W4 to W6: separators between numbers, terminators next to
        // European numbers. They rewrite separators and terminators only,
        // and make European numbers only next to European numbers.
        BidiType lastNumber = BidiType::Unknown;
        int nextNumber = -1;  // nearest EN or AN after the current unit; e + 1 when none
        const uint32_t separators = TypeBit(BidiType::ES) | TypeBit(BidiType::CS) | TypeBit(BidiType::ET);
        for (int i = s; i <= e && (present & separators) != 0; ++i) {
            const BidiType t = types[i];
            if (t == BidiType::ES) {
                // "1+2" becomes three EN units, whereas in "1++2" both signs become ON, as neither
                // has a number on both sides.
                const bool between = i != s && i != e && types[i - 1] == BidiType::EN && types[i + 1] == BidiType::EN;
                types[i] = between ? BidiType::EN : BidiType::ON;
            } else if (t == BidiType::CS) {
                BidiType resolved = BidiType::ON;
                // Both neighbours must be the same kind of number; a comma between EN and AN
                // becomes ON.
                if (i != s && i != e && types[i - 1] == types[i + 1] &&
                    (types[i - 1] == BidiType::EN || types[i - 1] == BidiType::AN)) {
                    resolved = types[i - 1];
                }
                types[i] = resolved;
            } else if (t == BidiType::ET) {
                BidiType resolved = BidiType::ON;
                if (lastNumber == BidiType::EN) {
                    resolved = BidiType::EN;
                } else if (i != e) {
                    // The found position is kept until the walk reaches it, so a long row of
                    // terminators does not repeat the scan for each unit.
                    if (nextNumber <= i) {
                        nextNumber = i + 1;
                        while (nextNumber <= e && types[nextNumber] != BidiType::EN && types[nextNumber] != BidiType::AN) {
                            ++nextNumber;
                        }
                    }
                    if (nextNumber <= e && types[nextNumber] == BidiType::EN) resolved = BidiType::EN;
                }
                types[i] = resolved;
            }
            if (types[i] == BidiType::EN || types[i] == BidiType::AN) lastNumber = types[i];
        }

        // W7: European numbers in left-to-right context become L.
        if ((present & TypeBit(BidiType::EN)) == 0) continue;  // nothing for it
        // Still holds the last strong type of the whole run from the first walk, so it must be
        // reset before walking from the start again.
        lastStrong = BidiType::Unknown;
        for (int i = s; i <= e; ++i) {
            if (types[i] == BidiType::EN) {
                // A number with no strong type before it follows SOS: alone in a level 0 paragraph
                // it becomes L and stays at 0, while after a Hebrew letter it remains EN and is
                // later raised to 2.
                const BidiType context = lastStrong == BidiType::Unknown ? run.SOS : lastStrong;
                if (context == BidiType::L) types[i] = BidiType::L;
            }
            if (IsStrongType(types[i])) lastStrong = types[i];
        }
    }
}

// Searches from the top of the stack so that the innermost opening bracket wins; index is -1 when
// none matches.
bool BidiEmbedding::FindOpeningBracket(char16_t opening, const std::vector<BracketStackElement>& stack, int& index) {
    for (int i = static_cast<int>(stack.size()) - 1; i >= 0; --i) {
        if (stack[static_cast<size_t>(i)].Char == opening) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

// Returns the shared list, valid until the next call. Unpaired brackets are added to
// bracketElements too, because ResolveParagraph mirrors them as well.
const std::vector<BidiEmbedding::BracketPosElement>& BidiEmbedding::FindBracketPairs(
    const IsolatingRunSequence& run, const BidiContext& context, std::vector<BracketElement>& bracketElements) {
    const UnicodeData& data = UnicodeData::Instance();
    s_tmpBracketStack.clear();
    s_tmpBracketPositions.clear();
    for (int i = run.StartIndex; i <= run.LastIndex; ++i) {
        BracketData bracket;
        if (context.BidiTypes[i] != BidiType::ON || !data.TryGetBracketData(context.Text[i], bracket)) continue;
        bracketElements.push_back({i, bracket.MatchingBracket});
        if (bracket.Opening) {
            s_tmpBracketStack.push_back({context.Text[i], i});
            continue;
        }
        int index = -1;
        if (FindOpeningBracket(bracket.MatchingBracket, s_tmpBracketStack, index)) {
            s_tmpBracketPositions.push_back({s_tmpBracketStack[static_cast<size_t>(index)].Index, i});
            // Drops the matched opening and any unclosed ones above it. In "([)]" the ")" pairs 0
            // with 2 and empties the stack, so the "]" finds no partner.
            s_tmpBracketStack.resize(static_cast<size_t>(index));
        }
    }
    // Pairs are found in order of their closing brackets: "(a[b]c)" yields {2, 4} and then {0, 6}.
    // Sorting puts the outer pair first, so its resolved type can serve as the strong type before
    // the inner one.
    std::sort(s_tmpBracketPositions.begin(), s_tmpBracketPositions.end(),
              [](const BracketPosElement& a, const BracketPosElement& b) { return a.Open < b.Open; });
    return s_tmpBracketPositions;
}

void BidiEmbedding::ResolveBracketPairs(const BidiContextSegment& segment) {
    BidiContext& context = *segment.Context;
    BidiType* types = context.BidiTypes.data();
    // Cleared once per segment and not per run, since ResolveParagraph reads the brackets of all
    // runs afterwards.
    s_bracketElements.clear();
    for (const IsolatingRunSequence& run : s_isolatingSequences) {
        for (const BracketPosElement& pair : FindBracketPairs(run, context, s_bracketElements)) {
            const BidiType embedding = Direction(context.EmbeddingLevels[pair.Open]);
            BidiType resolved = BidiType::Unknown;
            BidiType before = BidiType::Unknown;  // strong type before the pair, found on first need
            for (int k = pair.Open + 1; k < pair.Close; ++k) {
                BidiType t = types[k];
                if (t == BidiType::AL) t = BidiType::R;
                if (t != BidiType::L && t != BidiType::R) continue;
                // A strong type in the embedding direction settles the pair at once, whatever was
                // found earlier inside it.
                if (t == embedding) {
                    resolved = embedding;
                    break;
                }
                if (before == BidiType::Unknown) {
                    before = run.SOS;
                    for (int j = pair.Open - 1; j >= run.StartIndex; --j) {
                        if (IsStrongType(types[j])) {
                            before = types[j] == BidiType::AL ? BidiType::R : types[j];
                            break;
                        }
                    }
                }
                // The text before the pair decides when the inside runs against the embedding. At
                // level 1, "a (b)" finds L before the pair and its brackets become L; "(b)" at the
                // start of the run finds SOS, which is R, and they become R.
                resolved = before == t ? t : embedding;
            }
            // With no strong type inside, both brackets stay ON and are left to
            // ResolveNeutralTypes.
            if (resolved != BidiType::Unknown) {
                types[pair.Open] = resolved;
                types[pair.Close] = resolved;
            }
        }
    }
}

void BidiEmbedding::ResolveNeutralTypes(const BidiContextSegment& segment) {
    const BidiContext& context = *segment.Context;
    BidiType* types = segment.Context->BidiTypes.data();
    for (const IsolatingRunSequence& run : s_isolatingSequences) {
        for (int i = run.StartIndex; i <= run.LastIndex; ++i) {
            if (!IsNeutralType(types[i])) continue;
            const BidiType before = i == run.StartIndex ? run.SOS : types[i - 1];
            const BidiType after = i == run.LastIndex ? run.EOS : types[i + 1];
            // Without this test, two equal neighbours of another type, such as BN, would pass that
            // type on to the neutral.
            const bool directional = IsStrongType(before) || before == BidiType::EN || before == BidiType::AN;
            // At level 1 a single space between two L letters becomes L, and one between L and R
            // becomes R, the direction of its own level.
            types[i] = before == after && directional ? before : Direction(context.EmbeddingLevels[i]);
        }
    }
}

void BidiEmbedding::ResolveImplicitLevels(const BidiContextSegment& segment) {
    // I1, I2 as a table of raises by type and level parity: left-to-right
    // text rises from odd levels, right-to-left text from even ones, numbers
    // to the next even level above. Mixed text changes type every few units,
    // and a table does not mispredict.
    static constexpr std::array<std::array<int8_t, 2>, 32> kRaise = [] {
        // Types not listed below stay zero and keep their level.
        std::array<std::array<int8_t, 2>, 32> raise{};
        raise[static_cast<size_t>(BidiType::L)] = {0, 1};
        raise[static_cast<size_t>(BidiType::R)] = {1, 0};
        raise[static_cast<size_t>(BidiType::EN)] = {2, 1};
        raise[static_cast<size_t>(BidiType::AN)] = {2, 1};
        return raise;
    }();
    int8_t* levels = segment.Context->EmbeddingLevels.data();
    const BidiType* types = segment.Context->BidiTypes.data();
    for (int i = segment.Start; i < segment.End; ++i) {
        const int level = levels[i];
        // Level 0 with R gives 1 and with EN gives 2; level 1 with L or EN gives 2 and with R
        // stays 1. The mask keeps the index inside the 32 rows.
        const int8_t raise = kRaise[static_cast<size_t>(types[i]) & 31][static_cast<size_t>(level & 1)];
        // Removed units have to stay at -1, the mark that line reordering looks for; the raise
        // looked up for them is ignored.
        levels[i] = static_cast<int8_t>(level < 0 ? level : level + raise);
    }
}

}  // namespace Corvane::UI
