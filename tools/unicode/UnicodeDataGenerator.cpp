// Writes the "UnicodeData" content asset: the bidi class of every BMP code
// unit, the paired brackets, the Arabic presentation forms and the code units
// of general category Po, all read from ICU's copy of the Unicode Character
// Database. Usage: vitrel_unicode_data_generator <output .json>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// Values of the runtime's BidiType enumeration.
enum BidiType : int {
    Unknown = 0, L, R, AL, EN, ES, ET, AN, CS, NSM, BN, B, S, WS, ON,
    LRE, LRO, RLE, RLO, PDF, LRI, RLI, FSI, PDI
};

int ToBidiType(UCharDirection d) {
    switch (d) {
        case U_LEFT_TO_RIGHT: return L;
        case U_RIGHT_TO_LEFT: return R;
        case U_RIGHT_TO_LEFT_ARABIC: return AL;
        case U_EUROPEAN_NUMBER: return EN;
        case U_EUROPEAN_NUMBER_SEPARATOR: return ES;
        case U_EUROPEAN_NUMBER_TERMINATOR: return ET;
        case U_ARABIC_NUMBER: return AN;
        case U_COMMON_NUMBER_SEPARATOR: return CS;
        case U_DIR_NON_SPACING_MARK: return NSM;
        case U_BOUNDARY_NEUTRAL: return BN;
        case U_BLOCK_SEPARATOR: return B;
        case U_SEGMENT_SEPARATOR: return S;
        case U_WHITE_SPACE_NEUTRAL: return WS;
        case U_OTHER_NEUTRAL: return ON;
        case U_LEFT_TO_RIGHT_EMBEDDING: return LRE;
        case U_RIGHT_TO_LEFT_EMBEDDING: return RLE;
        case U_LEFT_TO_RIGHT_OVERRIDE: return LRO;
        case U_RIGHT_TO_LEFT_OVERRIDE: return RLO;
        case U_POP_DIRECTIONAL_FORMAT: return PDF;
        case U_LEFT_TO_RIGHT_ISOLATE: return LRI;
        case U_RIGHT_TO_LEFT_ISOLATE: return RLI;
        case U_FIRST_STRONG_ISOLATE: return FSI;
        case U_POP_DIRECTIONAL_ISOLATE: return PDI;
        default: return Unknown;
    }
}

struct Forms {
    int isolated = 0, initial = 0, medial = 0, final = 0;
};

void WriteList(std::ostream& out, const char* name, const std::vector<std::vector<int>>& rows, bool last) {
    out << "  \"" << name << "\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        out << (i == 0 ? "\n    [" : ",\n    [");
        for (size_t j = 0; j < rows[i].size(); ++j) out << (j ? "," : "") << rows[i][j];
        out << "]";
    }
    out << "\n  ]" << (last ? "\n" : ",\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output .json>\n";
        return 2;
    }

    // Bidi classes as runs; L is the default of the lookup and is left out.
    std::vector<std::vector<int>> bidiRuns;
    std::vector<std::vector<int>> punctuationRuns;
    for (int c = 0; c <= 0xFFFF;) {
        const int type = ToBidiType(u_charDirection(c));
        int end = c + 1;
        while (end <= 0xFFFF && ToBidiType(u_charDirection(end)) == type) ++end;
        if (type != L) bidiRuns.push_back({c, end - c, type});
        c = end;
    }
    for (int c = 0; c <= 0xFFFF;) {
        const bool po = u_charType(c) == U_OTHER_PUNCTUATION;
        int end = c + 1;
        while (end <= 0xFFFF && (u_charType(end) == U_OTHER_PUNCTUATION) == po) ++end;
        if (po) punctuationRuns.push_back({c, end - c});
        c = end;
    }

    std::vector<std::vector<int>> brackets;
    for (int c = 0; c <= 0xFFFF; ++c) {
        const int type = u_getIntPropertyValue(c, UCHAR_BIDI_PAIRED_BRACKET_TYPE);
        if (type == U_BPT_NONE) continue;
        brackets.push_back({c, static_cast<int>(u_getBidiPairedBracket(c)), type == U_BPT_OPEN ? 1 : 0});
    }

    // Arabic Presentation Forms-B: each form decomposes to its base letter
    // under an <isolated>, <initial>, <medial> or <final> tag.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    if (U_FAILURE(status)) {
        std::cerr << "ICU normaliser unavailable: " << u_errorName(status) << "\n";
        return 1;
    }
    std::map<int, Forms> letters;
    for (int form = 0xFE70; form <= 0xFEFE; ++form) {
        icu::UnicodeString decomposition;
        if (!nfkd->getRawDecomposition(form, decomposition) || decomposition.length() != 1) continue;
        const int base = decomposition.charAt(0);
        Forms& f = letters[base];
        switch (u_getIntPropertyValue(form, UCHAR_DECOMPOSITION_TYPE)) {
            case U_DT_ISOLATED: f.isolated = form; break;
            case U_DT_INITIAL: f.initial = form; break;
            case U_DT_MEDIAL: f.medial = form; break;
            case U_DT_FINAL: f.final = form; break;
            default: break;
        }
    }
    // The lam-alef ligature the shaping writes in place of lam + alef; it
    // joins only to the letter before it.
    letters[0xFEFB] = Forms{0xFEFB, 0, 0, 0xFEFC};

    std::vector<std::vector<int>> letterRows;
    for (auto& [base, f] : letters) {
        if (u_charDirection(base) != U_RIGHT_TO_LEFT_ARABIC || f.isolated == 0) continue;
        if (f.initial != 0 && f.medial != 0 && f.final != 0) {
            letterRows.push_back({base, f.isolated, f.initial, f.medial, f.final});
        } else {
            // Joins to the previous letter at most: medial equal to final
            // marks that it never joins to the next one.
            const int joined = f.final != 0 ? f.final : f.isolated;
            letterRows.push_back({base, f.isolated, f.isolated, joined, joined});
        }
    }

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    out << "{\n  \"$type\": \"UnicodeData\",\n";
    WriteList(out, "m_unicodeData", bidiRuns, false);
    WriteList(out, "m_letterLookup", letterRows, false);
    WriteList(out, "m_bracketLookup", brackets, false);
    WriteList(out, "m_otherPunctuation", punctuationRuns, true);
    out << "}\n";
    if (!out.flush()) {
        std::cerr << "write failed: " << argv[1] << "\n";
        return 1;
    }
    std::cout << "wrote " << bidiRuns.size() << " bidi runs, " << letterRows.size() << " letters, "
              << brackets.size() << " brackets, " << punctuationRuns.size() << " punctuation runs\n";
    return 0;
}
