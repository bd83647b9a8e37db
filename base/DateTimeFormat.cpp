// Pattern formatting and ISO 8601 parsing of DateTime.
#include <cctype>
#include <optional>

#include "base/DateTime.h"
#include "base/Exceptions.h"

namespace Base {
namespace {

// The minus sign comes before the zeros and does not count towards the width: -5 with two digits
// gives "-05". A number longer than the width is written in full.
void AppendPadded(std::string& out, int64_t value, int digits) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(text.size()) < digits) out.append(digits - text.size(), '0');
    out += text;
}

// Counts how often the character at `pos` repeats from there on. It is at least 1 for a position
// inside the format, so FormatPattern moves forward.
int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// The pattern of a one-letter standard format, or nothing when unknown.
std::optional<std::string_view> StandardPattern(char f) {
    // Separators in quotes are copied as written, while a bare '/' or ':' is replaced from the
    // names table. The views refer to string literals and so stay valid after the return.
    switch (f) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M': return "MMMM dd";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: return std::nullopt;
    }
}

void AppendOffset(std::string& out, TimeSpan offset, int count) {
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is split off first, or it would turn up in both the hours and the minutes. An
    // offset of -330 minutes gives "-5", "-05" or "-05:30" for a count of 1, 2, or 3 and more.
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    out += minutes < 0 ? '-' : '+';
    AppendPadded(out, magnitude / 60, count >= 2 ? 2 : 1);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
}

// Walks the pattern one run of equal characters at a time, where the run length picks the width or
// form of the field. Cases that use just one character, or a quoted stretch, set `next`
// themselves; the others skip the whole run.
std::string FormatPattern(const DateTime& value, std::string_view format, const DateTimeNames& names) {
    const int year = value.Year(), month = value.Month(), day = value.Day(), hour = value.Hour();
    // Ticks within the current second, 0 to 9,999,999, which is why a fraction has at most seven
    // digits.
    const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int count = RepeatCount(format, i);
        size_t next = i + count;
        switch (c) {
            case 'y':
                // For 2009, "y" gives 9, "yy" gives 09 and "yyyy" gives 2009; longer runs add
                // leading zeros.
                if (count <= 2) AppendPadded(out, year % 100, count);
                else AppendPadded(out, year, count);
                break;
            case 'M':
                if (count <= 2) AppendPadded(out, month, count);
                else out += (count == 3 ? names.AbbreviatedMonthNames : names.MonthNames)[month - 1];
                break;
            case 'd':
                if (count <= 2) {
                    AppendPadded(out, day, count);
                } else {
                    // DayOfWeek starts at Sunday as 0, the same order as the day name tables.
                    const auto dow = static_cast<size_t>(value.DayOfWeek());
                    out += (count == 3 ? names.AbbreviatedDayNames : names.DayNames)[dow];
                }
                break;
            // Hours 0 and 12 both show as 12 on the twelve-hour clock, and 13 shows as 1.
            case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, count >= 2 ? 2 : 1); break;
            case 'H': AppendPadded(out, hour, count >= 2 ? 2 : 1); break;
            case 'm': AppendPadded(out, value.Minute(), count >= 2 ? 2 : 1); break;
            case 's': AppendPadded(out, value.Second(), count >= 2 ? 2 : 1); break;
            case 'f':
            case 'F': {
                if (count > 7) throw FormatException();
                int64_t digits = fraction;
                // Drops the digits below the requested precision without rounding: 1,200,000 ticks
                // with "fff" is divided four times and leaves 120.
                for (int k = count; k < 7; ++k) digits /= 10;
                std::string text;
                AppendPadded(text, digits, count);
                // 'F' trims trailing zeros, so 120 becomes "12"; a zero fraction disappears
                // altogether.
                if (c == 'F') {
                    while (!text.empty() && text.back() == '0') text.pop_back();
                    // A trimmed fraction also drops the separator right before it.
                    if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += text;
                break;
            }
            case 't': {
                const std::string& designator = hour < 12 ? names.AMDesignator : names.PMDesignator;
                // An empty designator is allowed and adds nothing.
                if (count == 1) out += designator.substr(0, designator.empty() ? 0 : 1);
                else out += designator;
                break;
            }
            case 'g': out += "A.D."; break;
            case 'z': AppendOffset(out, value.UtcOffset(), count); break;
            case 'K':
                // An unspecified kind writes nothing here, unlike "z", which shows the local
                // offset for it.
                if (value.Kind() == DateTimeKind::Utc) out += 'Z';
                else if (value.Kind() == DateTimeKind::Local) AppendOffset(out, value.UtcOffset(), 3);
                next = i + 1;
                break;
            case ':': out += names.TimeSeparator; next = i + 1; break;
            case '/': out += names.DateSeparator; next = i + 1; break;
            case '\'':
            case '"': {
                // The text ends at the next quote of the same sort, so the other sort may stand
                // inside it. Backslashes have no effect between quotes.
                const size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) throw FormatException();
                out.append(format.substr(i + 1, close - i - 1));
                next = close + 1;
                break;
            }
            case '%':
                // "%d" is the one-letter custom pattern "d", not the standard form.
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException();
                // Steps over the percent sign alone; the next turn reads the specifier after it as
                // usual.
                next = i + 1;
                break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatException();
                out += format[i + 1];
                next = i + 2;
                break;
            default:
                out += c;
                next = i + 1;
                break;
        }
        i = next;
    }
    return out;
}

// A small cursor over the text being parsed.
struct Reader {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // Moves on only when the character matches, so a caller can try alternatives one after
    // another.
    bool Accept(char c) {
        if (AtEnd() || text[pos] != c) return false;
        ++pos;
        return true;
    }
    // Exactly `min`..`max` digits.
    bool Digits(int min, int max, int& value) {
        size_t start = pos;
        value = 0;
        // Stops after `max` digits and leaves the rest unread: "123:00" read as an hour gives 12,
        // and the ':' expected next then fails on the 3.
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text[pos])) && pos - start < static_cast<size_t>(max))
            value = value * 10 + (text[pos++] - '0');
        // Digits already read stay consumed on failure, so a failed reader is not reused; TryParse
        // starts a new one.
        return pos - start >= static_cast<size_t>(min);
    }
};

// Fields as read from the text. The readers check the shape, and TryParse checks the calendar and
// clock ranges afterwards.
struct Parsed {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    enum class Zone { None, Utc, Offset } zone = Zone::None;
    int offsetMinutes = 0;
};

// Reads hours and minutes, with optional seconds. A fraction is looked for only after seconds and
// only if allowed; otherwise it stays unread and fails the end-of-text test in TryParse.
bool ReadTime(Reader& r, Parsed& p, bool allowFraction) {
    if (!r.Digits(1, 2, p.hour) || !r.Accept(':') || !r.Digits(2, 2, p.minute)) return false;
    if (r.Accept(':')) {
        if (!r.Digits(2, 2, p.second)) return false;
        if (allowFraction && (r.Accept('.') || r.Accept(','))) {
            // Seven digits are ticks; further digits are below a tick and dropped.
            int digits = 0;
            while (!r.AtEnd() && std::isdigit(static_cast<unsigned char>(r.text[r.pos]))) {
                if (digits < 7) p.fraction = p.fraction * 10 + (r.text[r.pos] - '0');
                ++digits;
                ++r.pos;
            }
            if (digits == 0) return false;
            // Scales a short fraction up to ticks: ".12" reads as 12 and is multiplied by ten five
            // times to 1,200,000 ticks, or 120 ms.
            for (; digits < 7; ++digits) p.fraction *= 10;
        }
    }
    return true;
}

// The zone is optional: if no zone sign follows, this succeeds, reads nothing and leaves the zone
// at None.
bool ReadZone(Reader& r, Parsed& p) {
    if (r.Accept('Z') || r.Accept('z')) {
        p.zone = Parsed::Zone::Utc;
        return true;
    }
    // The sign has to be noted before Accept moves past it.
    const bool negative = !r.AtEnd() && r.text[r.pos] == '-';
    if (!r.Accept('+') && !r.Accept('-')) return true;
    int hours = 0, minutes = 0;
    if (!r.Digits(2, 2, hours)) return false;
    // Takes "+05:30", "+0530" and "+05"; the first two give 330 minutes, the last 300.
    if (r.Accept(':')) {
        if (!r.Digits(2, 2, minutes)) return false;
    } else if (!r.AtEnd() && !r.Digits(2, 2, minutes)) {
        return false;
    }
    if (hours > 14 || minutes > 59) return false;
    p.zone = Parsed::Zone::Offset;
    p.offsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

bool ReadIso(Reader& r, Parsed& p) {
    if (!r.Digits(4, 4, p.year) || !r.Accept('-') || !r.Digits(2, 2, p.month) || !r.Accept('-') ||
        !r.Digits(2, 2, p.day))
        return false;
    // A date alone is complete and means midnight, since the time fields start at zero.
    if (r.AtEnd()) return true;
    if (!r.Accept('T') && !r.Accept(' ')) return false;
    return ReadTime(r, p, true) && ReadZone(r, p);
}

// Month first, then day. This form takes neither a fraction nor a zone, so its result has an
// unspecified kind.
bool ReadInvariant(Reader& r, Parsed& p) {
    if (!r.Digits(1, 2, p.month) || !r.Accept('/') || !r.Digits(1, 2, p.day) || !r.Accept('/') ||
        !r.Digits(4, 4, p.year))
        return false;
    if (r.AtEnd()) return true;
    return r.Accept(' ') && ReadTime(r, p, false);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

const DateTimeNames& DateTimeNames::Invariant() {
    // Built once on first use, which the language makes thread-safe, and kept until the program
    // ends, so the returned reference may be held. The lists must follow the member order of
    // DateTimeNames.
    static const DateTimeNames names{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
         "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        "AM",
        "PM",
        "/",
        ":",
    };
    return names;
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format, const DateTimeNames& names) const {
    if (format.empty()) format = "G";
    // Longer formats are custom patterns. A single letter must be a standard form, and an unknown
    // one throws below instead of being copied out.
    if (format.size() > 1) return FormatPattern(*this, format, names);
    const auto pattern = StandardPattern(format[0]);
    if (!pattern) throw FormatException();
    // The UTC forms show local values converted to UTC.
    const char f = format[0];
    const bool toUtc = f == 'r' || f == 'R' || f == 'u' || f == 'U';
    // An unspecified value is shown unchanged even by these forms, as only the local kind is
    // converted.
    const DateTime shown = toUtc && m_kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    // The standard forms keep the invariant separators whatever the names say.
    if (f == 'o' || f == 'O' || f == 'r' || f == 'R' || f == 's' || f == 'u') {
        return FormatPattern(shown, *pattern, DateTimeNames::Invariant());
    }
    return FormatPattern(shown, *pattern, names);
}

// Tries the ISO form and then the invariant one, checks the ranges and finally applies the zone.
// `result` is written only on success.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    const std::string_view trimmed = Trim(text);
    Parsed p;
    Reader iso{trimmed};
    // The whole text must be used up, so trailing characters make an otherwise good date fail.
    bool ok = ReadIso(iso, p) && iso.AtEnd();
    if (!ok) {
        // The failed first attempt may have filled in some fields, so the second starts from a
        // clean set.
        p = Parsed{};
        Reader invariant{trimmed};
        ok = ReadInvariant(invariant, p) && invariant.AtEnd();
    }
    // Order matters: DaysInMonth throws for a bad year or month, and the tests before it keep such
    // values away so that this returns false instead.
    if (!ok || p.year < 1 || p.month < 1 || p.month > 12 || p.day < 1 || p.day > DaysInMonth(p.year, p.month) ||
        p.hour > 23 || p.minute > 59 || p.second > 59)
        return false;
    // The constructor cannot throw after the checks above, and the largest fraction on 9999-12-31
    // 23:59:59 gives exactly MaxTicks.
    const int64_t ticks = DateTime(p.year, p.month, p.day, p.hour, p.minute, p.second).Ticks() + p.fraction;
    switch (p.zone) {
        case Parsed::Zone::None: result = DateTime(ticks, DateTimeKind::Unspecified, Unchecked{}); return true;
        case Parsed::Zone::Utc: result = DateTime(ticks, DateTimeKind::Utc, Unchecked{}); return true;
        case Parsed::Zone::Offset: {
            // The text holds the wall clock at its offset, so the offset is subtracted:
            // 12:00+02:00 is 10:00 UTC. Near either end of the range this can leave it, hence the
            // test that follows.
            const int64_t utc = ticks - p.offsetMinutes * TimeSpan::TicksPerMinute;
            if (utc < 0 || utc > MaxTicks) return false;
            result = DateTime(utc, DateTimeKind::Utc, Unchecked{}).ToLocalTime();
            return true;
        }
    }
    return false;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    // The message quotes the text as passed in, before trimming.
    if (!TryParse(text, result))
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return result;
}

}  // namespace Base
