#pragma once
// How the game writes level times and scores. Times are whole milliseconds
// (what scoring stores) shown as minutes, seconds and hundredths, m:ss:cc;
// minutes never wrap into hours. Scores take the thousands separator of the
// current language. The mono-spaced forms wrap each field in the mesh text
// label's "<mspace=N>" tag so digits do not jitter while a timer runs.
//
//   VitrelFormatter::LongTimeToString(83456)                   // "1:23:45"
//   VitrelFormatter::LongTimeToStringMonoSpaced(83456, 30, false)
//       // "<mspace=30>1</mspace>:<mspace=30>23</mspace>:<mspace=30>45</mspace>"
//   VitrelFormatter::ToCommaSeparatedThousands(1234567)        // "1,234,567" ("1.234.567" in German)
#include <cstdint>
#include <string>

namespace Vitrel::UI {

class VitrelFormatter {
public:
    struct Time {
        int Minutes = 0;
        int Seconds = 0;
        int Hundredths = 0;
        bool operator==(const Time&) const = default;
    };

    // Seconds split into minutes, seconds and hundredths, each truncated.
    static Time FormatTime(float time);
    // Seconds to whole milliseconds, computed in single precision and
    // truncated (1.2345 s is 1234 ms).
    static int64_t TimeToLong_MinSecMilsec(float time);
    static float LongTimeToMilsec(int64_t time);

    static std::string LongTimeToString(int64_t totalMilliseconds);
    // With `lowPrecision` the last field is the tenths, still two digits.
    static std::string LongTimeToStringMonoSpaced(int64_t totalMilliseconds, int spacing, bool lowPrecision);

    // The value with the current language's group separators, no decimals;
    // invariant (",") while no localisation manager exists.
    static std::string ToCommaSeparatedThousands(int64_t value);
    static std::string ToCommaSeparatedThousandsMonoSpaced(int64_t value, int spacing);

    // UTF-8 text with every character the game's fonts cannot show replaced
    // by "□": anything but letters, digits, marks, white space, punctuation,
    // math and currency symbols, "`" and "^", and the IPA letters
    // U+0250 to U+02AF. Emoji become one "□" each.
    static std::string FixStringForUnknownCharacters(const std::string& value);
};

}  // namespace Vitrel::UI
