#pragma once
// Thai vowel and tone marks rewritten to the glyph variants of the Thai fonts'
// private-use range, so that stacked marks clear each other and the tall or
// descending consonants. The predicates and mappings are shared with the
// rich-text pipeline's pass; FixThaiVowel serves strings outside it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localisation {

class ThaiReformatting {
public:
    static constexpr char16_t MAI_HAN_AKAT = 0x0E31;
    static constexpr char16_t SARA_AA = 0x0E32;
    static constexpr char16_t SARA_AM = 0x0E33;
    static constexpr char16_t SARA_I = 0x0E34;
    static constexpr char16_t SARA_Ii = 0x0E35;
    static constexpr char16_t SARA_Ue = 0x0E36;
    static constexpr char16_t SARA_Uee = 0x0E37;
    static constexpr char16_t SARA_U = 0x0E38;
    static constexpr char16_t SARA_UU = 0x0E39;
    static constexpr char16_t PHINTHU = 0x0E3A;
    static constexpr char16_t MAI_TAI_KHU = 0x0E47;
    static constexpr char16_t MAI_EK = 0x0E48;
    static constexpr char16_t MAI_THO = 0x0E49;
    static constexpr char16_t MAI_TRI = 0x0E4A;
    static constexpr char16_t MAI_CHATTAWA = 0x0E4B;
    static constexpr char16_t THANTHAKHAT = 0x0E4C;
    static constexpr char16_t NIKHAHIT = 0x0E4D;

    static constexpr char16_t PO_PLA = 0x0E1B;
    static constexpr char16_t FO_FA = 0x0E1D;
    static constexpr char16_t FO_FAN = 0x0E1F;
    static constexpr char16_t LOchULA = 0x0E2C;
    static constexpr char16_t YO_YING = 0x0E0D;
    static constexpr char16_t DOchADA = 0x0E0E;
    static constexpr char16_t TO_PATAK = 0x0E0F;
    static constexpr char16_t THO_THAN = 0x0E10;
    static constexpr char16_t RU = 0x0E24;
    static constexpr char16_t LU = 0x0E26;

    static constexpr char16_t SARA_U_DOWN = 0xF718;
    static constexpr char16_t SARA_UU_DOWN = 0xF719;
    static constexpr char16_t PHINTHU_DOWN = 0xF71A;
    static constexpr char16_t MAI_EK_DOWN = 0xF70A;
    static constexpr char16_t MAI_THO_DOWN = 0xF70B;
    static constexpr char16_t MAI_TRI_DOWN = 0xF70C;
    static constexpr char16_t MAI_CHATTAWA_DOWN = 0xF70D;
    static constexpr char16_t THANTHAKHAT_DOWN = 0xF70E;
    static constexpr char16_t MAI_EK_LEFT_SHIFT = 0xF713;
    static constexpr char16_t MAI_THO_LEFT_SHIFT = 0xF714;
    static constexpr char16_t MAI_TRI_LEFT_SHIFT = 0xF715;
    static constexpr char16_t MAI_CHATTAWA_LEFT_SHIFT = 0xF716;
    static constexpr char16_t THANTHAKHAT_LEFT_SHIFT = 0xF717;
    static constexpr char16_t MAI_EK_PULL_DOWN_AND_LEFT_SHIFT = 0xF705;
    static constexpr char16_t MAI_THO_PULL_DOWN_AND_LEFT_SHIFT = 0xF706;
    static constexpr char16_t MAI_TRI_PULL_DOWN_AND_LEFT_SHIFT = 0xF707;
    static constexpr char16_t MAI_CHATTAWA_PULL_DOWN_AND_LEFT_SHIFT = 0xF708;
    static constexpr char16_t THANTHAKHAT_PULL_DOWN_AND_LEFT_SHIFT = 0xF709;
    static constexpr char16_t MAI_HAN_AKAT_LEFT_SHIFT = 0xF710;
    static constexpr char16_t SARA_I_LEFT_SHIFT = 0xF701;
    static constexpr char16_t SARA_Ii_LEFT_SHIFT = 0xF702;
    static constexpr char16_t SARA_Ue_LEFT_SHIFT = 0xF703;
    static constexpr char16_t SARA_Uee_LEFT_SHIFT = 0xF704;
    static constexpr char16_t MAI_TAI_KHU_LEFT_SHIFT = 0xF712;
    static constexpr char16_t NIKHAHIT_LEFT_SHIFT = 0xF711;
    static constexpr char16_t YO_YING_CUT_TAIL = 0xF70F;
    static constexpr char16_t THO_THAN_CUT_TAIL = 0xF700;

    static bool IsUpperLevel1(char16_t c);
    static bool IsUpperLevel2(char16_t c);
    static bool IsLowerLevel(char16_t c);
    static bool IsUpTail(char16_t c);
    static bool IsDownTail(char16_t c);
    static bool IsPullDown(char16_t c);
    static bool IsLeftShiftUpperLevel1(char16_t c);
    static bool IsSaraAm(char16_t c) { return c == SARA_AM; }

    static char16_t GetPullDownCharacter(char16_t c);
    static char16_t GetPullUpCharacter(char16_t c);
    static char16_t GetShiftLeftCharacter(char16_t c);
    static char16_t GetPullDownAndShiftLeftCharacter(char16_t c);
    static char16_t GetCutTailCharacter(char16_t c);

    // Rewrites the marks of text[start, end) in place; the first code unit
    // is judged with nothing before it.
    static void FixThaiVowel(char16_t* text, size_t start, size_t end) { FixMarks(text, start, start, end); }
    // The whole string fixed, built through the shared work buffer.
    static std::u16string FixThaiVowel(std::u16string_view text);

    // The pass itself: rewrites the code units of [start, end), looking back
    // (and rewriting) no further than `first` (first <= start).
    static void FixMarks(char16_t* text, size_t first, size_t start, size_t end);

private:
    static std::vector<char16_t> s_tmpCharBuffer;
};

}  // namespace Corvane::Localisation
