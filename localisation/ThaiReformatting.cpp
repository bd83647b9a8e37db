#include "localisation/ThaiReformatting.h"

#include <algorithm>

namespace Corvane::Localisation {

std::vector<char16_t> ThaiReformatting::s_tmpCharBuffer;

bool ThaiReformatting::IsUpperLevel1(char16_t c) {
    return c == MAI_HAN_AKAT || c == SARA_I || c == SARA_Ii || c == SARA_Ue || c == SARA_Uee || c == MAI_TAI_KHU ||
           c == NIKHAHIT;
}

bool ThaiReformatting::IsUpperLevel2(char16_t c) { return c >= MAI_EK && c <= THANTHAKHAT; }

bool ThaiReformatting::IsLowerLevel(char16_t c) { return c >= SARA_U && c <= PHINTHU; }

bool ThaiReformatting::IsUpTail(char16_t c) { return c == PO_PLA || c == FO_FA || c == FO_FAN || c == LOchULA; }

bool ThaiReformatting::IsDownTail(char16_t c) {
    return c == YO_YING || c == DOchADA || c == TO_PATAK || c == THO_THAN || c == RU || c == LU;
}

bool ThaiReformatting::IsPullDown(char16_t c) {
    return (c >= MAI_EK_DOWN && c <= THANTHAKHAT_DOWN) || (c >= SARA_U_DOWN && c <= PHINTHU_DOWN);
}

bool ThaiReformatting::IsLeftShiftUpperLevel1(char16_t c) {
    return (c >= SARA_I_LEFT_SHIFT && c <= SARA_Uee_LEFT_SHIFT) ||
           (c >= MAI_HAN_AKAT_LEFT_SHIFT && c <= MAI_TAI_KHU_LEFT_SHIFT);
}

char16_t ThaiReformatting::GetPullDownCharacter(char16_t c) {
    switch (c) {
        case SARA_U: return SARA_U_DOWN;
        case SARA_UU: return SARA_UU_DOWN;
        case PHINTHU: return PHINTHU_DOWN;
        case MAI_EK: return MAI_EK_DOWN;
        case MAI_THO: return MAI_THO_DOWN;
        case MAI_TRI: return MAI_TRI_DOWN;
        case MAI_CHATTAWA: return MAI_CHATTAWA_DOWN;
        case THANTHAKHAT: return THANTHAKHAT_DOWN;
        default: return c;
    }
}

char16_t ThaiReformatting::GetPullUpCharacter(char16_t c) {
    switch (c) {
        case SARA_U_DOWN: return SARA_U;
        case SARA_UU_DOWN: return SARA_UU;
        case PHINTHU_DOWN: return PHINTHU;
        case MAI_EK_DOWN: return MAI_EK;
        case MAI_THO_DOWN: return MAI_THO;
        case MAI_TRI_DOWN: return MAI_TRI;
        case MAI_CHATTAWA_DOWN: return MAI_CHATTAWA;
        case THANTHAKHAT_DOWN: return THANTHAKHAT;
        default: return c;
    }
}

char16_t ThaiReformatting::GetShiftLeftCharacter(char16_t c) {
    switch (c) {
        case MAI_HAN_AKAT: return MAI_HAN_AKAT_LEFT_SHIFT;
        case SARA_I: return SARA_I_LEFT_SHIFT;
        case SARA_Ii: return SARA_Ii_LEFT_SHIFT;
        case SARA_Ue: return SARA_Ue_LEFT_SHIFT;
        case SARA_Uee: return SARA_Uee_LEFT_SHIFT;
        case MAI_TAI_KHU: return MAI_TAI_KHU_LEFT_SHIFT;
        case NIKHAHIT: return NIKHAHIT_LEFT_SHIFT;
        case MAI_EK: return MAI_EK_LEFT_SHIFT;
        case MAI_THO: return MAI_THO_LEFT_SHIFT;
        case MAI_TRI: return MAI_TRI_LEFT_SHIFT;
        case MAI_CHATTAWA: return MAI_CHATTAWA_LEFT_SHIFT;
        case THANTHAKHAT: return THANTHAKHAT_LEFT_SHIFT;
        default: return c;
    }
}

char16_t ThaiReformatting::GetPullDownAndShiftLeftCharacter(char16_t c) {
    switch (c) {
        case MAI_EK: return MAI_EK_PULL_DOWN_AND_LEFT_SHIFT;
        case MAI_THO: return MAI_THO_PULL_DOWN_AND_LEFT_SHIFT;
        case MAI_TRI: return MAI_TRI_PULL_DOWN_AND_LEFT_SHIFT;
        case MAI_CHATTAWA: return MAI_CHATTAWA_PULL_DOWN_AND_LEFT_SHIFT;
        case THANTHAKHAT: return THANTHAKHAT_PULL_DOWN_AND_LEFT_SHIFT;
        case MAI_HAN_AKAT: return MAI_HAN_AKAT_LEFT_SHIFT;
        default: return c;
    }
}

char16_t ThaiReformatting::GetCutTailCharacter(char16_t c) {
    switch (c) {
        case YO_YING: return YO_YING_CUT_TAIL;
        case THO_THAN: return THO_THAN_CUT_TAIL;
        default: return c;
    }
}

void ThaiReformatting::FixMarks(char16_t* text, size_t first, size_t start, size_t end) {
    for (size_t i = start; i < end; ++i) {
        const char16_t c = text[i];
        // Only the vowels and marks from MAI_HAN_AKAT to NIKHAHIT change
        // anything: most text has none, so leave at once.
        if (c < MAI_HAN_AKAT || c > NIKHAHIT) continue;
        // p is the code unit before c as already rewritten, absent at `first`.
        const bool hasP = i > first;
        const char16_t p = hasP ? text[i - 1] : 0;
        if (IsUpperLevel1(c) && hasP && IsUpTail(p)) {
            text[i] = GetShiftLeftCharacter(c);
        } else if (IsUpperLevel2(c)) {
            // A lower vowel does not lift the tone mark: judge it by the code
            // unit before the vowel.
            bool hasQ = hasP;
            char16_t q = p;
            if (hasP && IsLowerLevel(p)) {
                hasQ = i - 1 > first;
                q = hasQ ? text[i - 2] : 0;
            }
            if (hasQ && IsUpperLevel1(q)) {
                // The upper vowel beneath already lifts the mark.
            } else if (hasQ && IsUpTail(q)) {
                text[i] = GetPullDownAndShiftLeftCharacter(c);
            } else if (hasQ && IsLeftShiftUpperLevel1(q)) {
                text[i] = GetShiftLeftCharacter(c);
            } else {
                text[i] = GetPullDownCharacter(c);
            }
        } else if (IsLowerLevel(c) && hasP) {
            if (p == DOchADA || p == TO_PATAK || p == RU || p == LU) {
                text[i] = GetPullDownCharacter(c);
            } else if (p == YO_YING || p == THO_THAN) {
                text[i - 1] = GetCutTailCharacter(p);
            }
        } else if (IsSaraAm(c) && hasP && IsPullDown(p)) {
            text[i - 1] = GetPullUpCharacter(p);
        }
    }
}

std::u16string ThaiReformatting::FixThaiVowel(std::u16string_view text) {
    if (s_tmpCharBuffer.empty()) {
        s_tmpCharBuffer.resize(std::max<size_t>(128, text.size()));
    } else if (s_tmpCharBuffer.size() < text.size()) {
        s_tmpCharBuffer.resize(std::max(2 * s_tmpCharBuffer.size(), text.size()));
    }
    std::copy(text.begin(), text.end(), s_tmpCharBuffer.begin());
    FixThaiVowel(s_tmpCharBuffer.data(), 0, text.size());
    return std::u16string(s_tmpCharBuffer.data(), text.size());
}

}  // namespace Corvane::Localisation
