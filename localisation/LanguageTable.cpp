/*
 * Builds the table of interface languages, keyed by names such as "german", from constant wording
 * and one row per language. Unit and month lists stand apart from the rows, which point to them,
 * so that several languages can share one list. Create passes each row through ToDetails, which
 * copies everything into a LanguageDetails that owns its text. DateFormatter later fills the date
 * and time formats by argument number, so a row's formats, month lists and flags must agree with
 * each other.
 */
#include "localisation/LanguageTable.h"

#include <utility>

namespace Corvane::Localisation {

namespace {

using Months = DateTimeFormat::Months;

// No-break space: keeps a short count and its unit on one line.
const std::string NB = "\xC2\xA0";

// The four texts go by position, days, hours, minutes, seconds, and share one type, so a swapped
// pair still compiles.
TimeSpanFormat Units(std::string d, std::string h, std::string m, std::string s) {
    return {std::move(d), std::move(h), std::move(m), std::move(s)};
}

// Short units written "{0}<no-break space>unit".
TimeSpanFormat SpacedUnits(const char* d, const char* h, const char* m, const char* s) {
    // Joining at run time keeps the unit letter out of the hex escape, which takes in any hex
    // digit after it: "\xC2\xA0d" in one literal would read the d as part of the escape.
    return Units("{0}" + NB + d, "{0}" + NB + h, "{0}" + NB + m, "{0}" + NB + s);
}

// Serves English and also the Croatian, Czech, Hebrew, Hindi, Hungarian and Romanian rows, so a
// change of wording here shows in seven languages.
const TimeSpanFormat S1 = Units("{0} days", "{0} hours", "{0} minutes", "{0} seconds");
const TimeSpanFormat S2 = Units("{0}d", "{0}h", "{0}m", "{0}s");
// One text serves all counts, so the plural ending is written as optional: 2 gives "2 heure(s)".
const TimeSpanFormat S3 = Units("{0} jours", "{0} heure(s)", "{0} minute(s)", "{0} seconde(s)");
// SpacedUnits reads NB, and objects at namespace scope are built from top to bottom, so NB has to
// stay above this line.
const TimeSpanFormat S4 = SpacedUnits("j", "h", "m", "s");
const TimeSpanFormat S5 = Units("{0} giorni", "{0} ore", "{0} minuti", "{0} secondi");
const TimeSpanFormat S6 = Units("{0}g", "{0}h", "{0}m", "{0}s");
const TimeSpanFormat S7 = Units("{0} Tage", "{0} Stunden", "{0} Minuten", "{0} Sekunden");
const TimeSpanFormat S8 = SpacedUnits("T", "Std.", "M.", "S.");
const TimeSpanFormat S9 = Units("{0} días", "{0} horas", "{0} minutos", "{0} segundos");
// Differs from S9 in the days alone, "dias" without the accent.
const TimeSpanFormat S9Portuguese = Units("{0} dias", "{0} horas", "{0} minutos", "{0} segundos");
const TimeSpanFormat S10 = SpacedUnits("d", "h", "m", "s");
const TimeSpanFormat S11 = Units("{0} дн.", "{0} ч.", "{0} мин.", "{0} с.");
const TimeSpanFormat S12 = SpacedUnits("д.", "ч.", "м.", "с.");
// The Chinese, Japanese and Korean lists S13 to S16 fill the long and the short column alike.
const TimeSpanFormat S13 = Units("{0}天", "{0}小时", "{0}分", "{0}秒");
const TimeSpanFormat S14 = Units("{0}天", "{0}小時", "{0}分", "{0}秒");
const TimeSpanFormat S15 = Units("{0}日", "{0}時間", "{0}分", "{0}秒");
const TimeSpanFormat S16 = Units("{0}일", "{0}시간", "{0}분", "{0}초");
const TimeSpanFormat S17 = Units("{0} dage", "{0} timer", "{0} minutter", "{0} sekunder");
// t is the hour of timer, or timmar in Swedish; Danish, Norwegian and Swedish share this list.
const TimeSpanFormat S18 = Units("{0}d", "{0}t", "{0}m", "{0}s");
const TimeSpanFormat S19 = Units("{0} dagen", "{0} uur", "{0} minuten", "{0} seconden");
const TimeSpanFormat S20 = Units("{0}d", "{0}u", "{0}m", "{0}s");
const TimeSpanFormat S21 = Units("{0} päivää", "{0} tuntia", "{0} minuuttia", "{0} sekuntia");
const TimeSpanFormat S22 = Units("{0}p", "{0}t", "{0}m", "{0}s");
const TimeSpanFormat S23 = Units("{0} hari", "{0} jam", "{0} menit", "{0} detik");
// Read by position, not by English letters: h is hari, days, and d is detik, seconds, so 3 days
// give "3h".
const TimeSpanFormat S24 = Units("{0}h", "{0}j", "{0}m", "{0}d");
const TimeSpanFormat S25 = Units("{0} hari", "{0} jam", "{0} minit", "{0} saat");
const TimeSpanFormat S26 = Units("{0}h", "{0}j", "{0}m", "{0}s");
const TimeSpanFormat S27 = Units("{0} dager", "{0} timer", "{0} minutter", "{0} sekunder");
const TimeSpanFormat S28 = Units("{0} gün", "{0} saat", "{0} dakika", "{0} saniye");
const TimeSpanFormat S29 = Units("{0}g", "{0}sa", "{0}dk", "{0}sn");
const TimeSpanFormat S30 = Units("{0} ngày", "{0} giờ", "{0} phút", "{0} giây");
const TimeSpanFormat S31 = Units("{0}n", "{0}h", "{0}p", "{0}g");
const TimeSpanFormat S32 = Units("{0} dagar", "{0} timmar", "{0} minuter", "{0} sekunder");
const TimeSpanFormat S33 = Units("{0} أيام", "{0} ساعات", "{0} دقائق", "{0} ثانية");
const TimeSpanFormat S34 = SpacedUnits("ي", "س", "د", "ث");
const TimeSpanFormat S35 = Units("{0} วัน", "{0} ชั่วโมง", "{0} นาที", "{0} วินาที");
const TimeSpanFormat S36 = Units("{0} ημέρες", "{0} ώρες", "{0} λεπτά", "{0} δευτερόλεπτα");
const TimeSpanFormat S37 = Units("{0}η", "{0}ώ", "{0}λ", "{0}δ");
const TimeSpanFormat S38 = Units("{0} dni", "{0} godzin", "{0} minut", "{0} sekund");
const TimeSpanFormat S39 = Units("{0}d", "{0}g", "{0}m", "{0}s");
const TimeSpanFormat S40 = Units("{0} днів", "{0} годин", "{0} хвилин", "{0} секунд");
const TimeSpanFormat S41 = Units("{0}д", "{0}г", "{0}х", "{0}с");

// Month lists start with January, since DateFormatter reads entry Month() - 1. A list with fewer
// than twelve names still compiles and leaves empty texts at its end.
const Months M1 = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
const Months M2 = {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sep", "Oct", "Nov", "Dec"};
const Months M3 = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
const Months M4 = {"jan.", "fév.", "mar.", "avr.", "mai", "juin", "juil.", "août", "sep.", "oct.", "nov.", "déc."};
// Italian dates have no separators of their own ("{0}{1}{2}").
const Months M5 = {" gennaio ", " febbraio ", " marzo ", " aprile ", " maggio ", " giugno ", " luglio ", " agosto ", " settembre ", " ottobre ", " novembre ", " dicembre "};
// The hyphens are the separators here: 5 March 2024 gives "5-mar-2024", and "5 marzo 2024" with
// M5.
const Months M6 = {"-gen-", "-feb-", "-mar-", "-apr-", "-mag-", "-giu-", "-lug-", "-ago-", "-set-", "-ott-", "-nov-", "-dic-"};
const Months M7 = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"};
const Months M8 = {"Jan.", "Feb.", "Mär.", "Apr.", "Mai", "Jun.", "Jul.", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};
const Months M9 = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const Months M10 = {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sep.", "oct.", "nov.", "dic."};
// For the es-MX row; differs from M10 in January and August.
const Months M11 = {"en.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ag.", "sep.", "oct.", "nov.", "dic."};
const Months M12 = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
const Months M13 = {"Jan.", "Fev.", "Mar.", "Abr.", "Maio", "Jun.", "Jul.", "Ago.", "Set.", "Out.", "Nov.", "Dez."};
const Months M14 = {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября", "декабря"};
// Genitive forms, as they follow a day number: "5 марта 2024 г.". The Greek, Polish and Ukrainian
// long lists M35, M37 and M39 are genitive too, so none of them suits a month standing alone.
const Months M15 = {"янв.", "фев.", "мар.", "апр.", "мая", "июня", "июля", "авг.", "сен.", "окт.", "нбр.", "дек."};
const Months M16 = {"januar", "februar", "marts", "april", "maj", "juni", "juli", "august", "september", "oktober", "november", "december"};
const Months M17 = {"jan.", "feb.", "mar.", "apr.", "maj", "juni", "juli", "aug.", "sep.", "okt.", "nov.", "dec."};
const Months M18 = {"Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September", "Oktober", "November", "December"};
const Months M19 = {"Jan.", "Feb.", "Mar.", "Apr.", "Mei", "Jun.", "Jul.", "Aug.", "Sep.", "Okt.", "Nov.", "Dec."};
// Partitive forms for use after a day number; the short list M21 holds bare stems.
const Months M20 = {"tammikuuta", "helmikuuta", "maaliskuuta", "huhtikuuta", "toukokuuta", "kesäkuuta", "heinäkuuta", "elokuuta", "syyskuuta", "lokakuuta", "marraskuuta", "joulukuuta"};
const Months M21 = {"tammi", "helmi", "maalis", "huhti", "touko", "kesä", "heinä", "elo", "syys", "loka", "marras", "joulu"};
const Months M22 = {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November", "Desember"};
const Months M23 = {"Jan", "Feb", "Mar", "Apr", "Mei", "Juni", "Juli", "Agu", "Sept", "Okt", "Nov", "Des"};
const Months M24 = {"Januari", "Februari", "Mac", "April", "Mei", "Jun", "Julai", "Ogos", "September", "Oktober", "November", "Disember"};
const Months M25 = {"Jan", "Feb", "Mac", "Apr", "Mei", "Jun", "Jul", "Ogos", "Sep", "Okt", "Nov", "Dis"};
// Close to the Danish M16 but not the same: mars, mai and desember against marts, maj and
// december.
const Months M26 = {"januar", "februar", "mars", "april", "mai", "juni", "juli", "august", "september", "oktober", "november", "desember"};
const Months M27 = {"jan.", "feb.", "mars", "apr.", "mai", "juni", "juli", "aug.", "sep.", "okt.", "nov.", "des."};
const Months M28 = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
const Months M29 = {"Oca.", "Şub.", "Mar.", "Nis.", "May.", "Haz.", "Tem.", "Ağu.", "Eyl.", "Eki.", "Kas.", "Ara."};
const Months M30 = {"januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti", "september", "oktober", "november", "december"};
const Months M31 = {"jan", "feb", "mars", "apr", "maj", "juni", "juli", "aug", "sep", "okt", "nov", "dec"};
// Fills both month columns of the Arabic row, so shortMonth makes no difference there.
const Months M32 = {"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
const Months M33 = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน", "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"};
const Months M34 = {"ม.ค.", "ก.พ.", "มี.ค.", "เม.ย.", "พ.ค.", "มิ.ย.", "ก.ค.", "ส.ค.", "ก.ย.", "ต.ค.", "พ.ย.", "ธ.ค."};
const Months M35 = {"Ιανουαρίου", "Φεβρουαρίου", "Μαρτίου", "Απριλίου", "Μαΐου", "Ιουνίου", "Ιουλίου", "Αυγούστου", "Σεπτεμβρίου", "Οκτωβρίου", "Νοεμβρίου", "Δεκεμβρίου"};
const Months M36 = {"Ιαν.", "Φεβ.", "Μαρ.", "Απρ.", "Μαΐ.", "Ιουν.", "Ιουλ.", "Αυγ.", "Σεπ.", "Οκτ.", "Νοε.", "Δεκ."};
const Months M37 = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca", "sierpnia", "września", "października", "listopada", "grudnia"};
const Months M38 = {"stycz.", "luty", "mar.", "kwiec.", "maj", "czerw.", "lip.", "sierp.", "wrzes.", "pazdz.", "listop.", "grudz."};
const Months M39 = {"січня", "лютого", "березня", "квітня", "травня", "червня", "липня", "серпня", "вересня", "жовтня", "листопада", "грудня"};
const Months M40 = {"січ.", "лют.", "бер.", "квт.", "трв.", "чер.", "лип.", "сер.", "вер.", "жов.", "лст.", "грд."};

const std::optional<std::string> None;

// The common accept header of every language but English.
std::string Accept(const char* language) { return std::string(language) + ",en;q=0.7,*;q=0.5"; }

// One row of the table. The rows are filled by position, so a new field goes at the end with a
// default, as bidiMode does, or has to be added to all rows.
struct Record {
    const char* key;
    const char* title;
    // Owned text, because Accept builds its result at run time: "fr" gives "fr,en;q=0.7,*;q=0.5".
    // The plain pointers beside it refer to literals.
    std::string acceptHeader;
    // Not derived from the header's language: Norwegian sends "no" but uses "nb-NO", and both
    // Chinese rows use "zh". "el-GR" must stay as it is, since CulturedCapitaliseFormatter
    // compares the culture's name with exactly that text.
    const char* cultureCode;
    const char* delimiter;
    const TimeSpanFormat& longUnits;
    const TimeSpanFormat& shortUnits;
    // Placeholders are numbered by meaning, not by place: for 5 March 2024 "{2}年{1}月{0}日" gives
    // "2024年3月5日".
    const char* dateFormat;
    // Null for languages that write the month as a number; a row with useMonthNames set needs both
    // lists, or DateFormatter throws for the missing one.
    const Months* longMonths;
    const Months* shortMonths;
    // May use "{2}", the AM or PM word, just where is24Hour is false, because DateFormatter passes
    // two arguments on the 24-hour clock.
    const char* timeFormat;
    bool is24Hour;
    std::optional<std::string> am;
    std::optional<std::string> pm;
    bool useMonthNames;
    // The default serves all rows but Arabic and Hebrew, which name RightToLeft.
    BidiMode bidiMode = BidiMode::LeftToRight;
};

// Copies a row into a record that no longer depends on it. The culture code is not checked here;
// LanguageDetails looks it up on first use.
LanguageDetails ToDetails(const Record& r) {
    LanguageDetails d;
    d.Title = r.title;
    d.AcceptHeader = r.acceptHeader;
    d.CultureCode = r.cultureCode;
    d.TimeSpanDelimeter = r.delimiter;
    d.TimeSpanFormatLong = r.longUnits;
    d.TimeSpanFormatShort = r.shortUnits;
    d.DateFormat.DateFormat = r.dateFormat;
    if (r.longMonths) d.DateFormat.LongMonths = *r.longMonths;
    if (r.shortMonths) d.DateFormat.ShortMonths = *r.shortMonths;
    d.DateFormat.TimeFormat = r.timeFormat;
    d.DateFormat.Is24Hour = r.is24Hour;
    d.DateFormat.AM = r.am;
    d.DateFormat.PM = r.pm;
    d.DateFormat.UseMonthNames = r.useMonthNames;
    d.BidiMode = r.bidiMode;
    return d;
}

}  // namespace

// Returns a new table by value on each call. It reads the lists above, so it must not run from
// another file's static initialiser, where they may not be built yet.
std::map<std::string, LanguageDetails> LanguageTable::Create() {
    // D2 pads the minutes and the hour stays as it is: 7 and 5 give "7:05".
    const char* H24 = "{0}:{1:D2}";
    // The same with the word last; Traditional Chinese and Korean put "{2}" first and so bring
    // their own format.
    const char* H12 = "{0}:{1:D2} {2}";
    // Rows with false for useMonthNames pass null lists, and rows with false for is24Hour give
    // both the AM and the PM word; keep these pairs together.
    const Record records[] = {
        {"english", "English", "en,*;q=0.5", "en-US", " ", S1, S2, "{0} {1}, {2}", &M1, &M2, H12, false, "am", "pm", true},
        {"french", "Français", Accept("fr"), "fr-FR", " ", S3, S4, "{0} {1} {2}", &M3, &M4, H24, true, None, None, true},
        {"italian", "Italiano", Accept("it"), "it-IT", " ", S5, S6, "{0}{1}{2}", &M5, &M6, H24, true, None, None, true},
        {"german", "Deutsch", Accept("de"), "de-AT", " ", S7, S8, "{0}. {1} {2}", &M7, &M8, H24, true, None, None, true},
        {"spanish", "Español", Accept("es"), "es-ES", " ", S9, S10, "{0} {1} {2}", &M9, &M10, H24, true, None, None, true},
        {"spanish_mexican", "Español (LA)", Accept("es-MX"), "es-MX", " ", S9, S10, "{0} de {1} {2}", &M9, &M11, H24, true, None, None, true},
        {"portuguese", "Português", Accept("pt"), "pt-PT", " ", S9Portuguese, S10, "{0} de {1} de {2}", &M12, &M13, H24, true, None, None, true},
        {"portuguese_brazillian", "Português (BR)", Accept("pt-BR"), "pt-BR", " ", S9Portuguese, S10, "{0} de {1} de {2}", &M12, &M13, H24, true, None, None, true},
        {"russian", "Русский", Accept("ru"), "ru-RU", " ", S11, S12, "{0} {1} {2} г.", &M14, &M15, H24, true, None, None, true},
        {"chinese_simplified", "简体中文", Accept("zh-CN"), "zh", "", S13, S13, "{2}年{1}月{0}日", nullptr, nullptr, H24, true, None, None, false},
        {"chinese_traditional", "繁體中文", Accept("zh-TW"), "zh", "", S14, S14, "{2}年{1}月{0}日", nullptr, nullptr, "{2}{0}:{1:D2}", false, "上午", "下午", false},
        {"japanese", "日本語", Accept("ja"), "ja-JP", " ", S15, S15, "{2}年{1}月{0}日", nullptr, nullptr, H24, true, None, None, false},
        {"korean", "한국어", Accept("ko"), "ko-KR", " ", S16, S16, "{2}년 {1}월 {0}일", nullptr, nullptr, "{2} {0}:{1:D2}", false, "오전", "오후", false},
        {"danish", "Dansk", Accept("da"), "da-DK", " ", S17, S18, "{0} {1} {2}", &M16, &M17, H24, true, None, None, true},
        {"dutch", "Nederlands", Accept("nl"), "nl-NL", " ", S19, S20, "{0}. {1} {2}", &M18, &M19, H24, true, None, None, true},
        {"finnish", "Suomi", Accept("fi"), "fi-FI", " ", S21, S22, "{0}. {1} {2}", &M20, &M21, H24, true, None, None, true},
        {"indonesian", "Bahasa Indonesia", Accept("id"), "id-ID", " ", S23, S24, "{0} {1}, {2}", &M22, &M23, H24, true, None, None, true},
        {"malay", "Bahasa Malaysia", Accept("ms"), "ms-MY", " ", S25, S26, "{0} {1}, {2}", &M24, &M25, H12, false, "PG", "PTG", true},
        {"norwegian", "Norsk", Accept("no"), "nb-NO", " ", S27, S18, "{0}. {1} {2}", &M26, &M27, H24, true, None, None, true},
        {"turkish", "Türkçe", Accept("tr"), "tr-TR", " ", S28, S29, "{0} {1} {2}", &M28, &M29, H24, true, None, None, true},
        {"vietnamese", "Tiếng Việt", Accept("vi"), "vi-VN", " ", S30, S31, "{0}/{1}/{2}", nullptr, nullptr, H12, false, "SA", "CH", false},
        {"swedish", "Svenska", Accept("sv"), "sv-SE", " ", S32, S18, "{0} {1} {2}", &M30, &M31, H24, true, None, None, true},
        {"arabic", "العربية", Accept("ar"), "ar-EG", " ", S33, S34, "{0} {2} {1}", &M32, &M32, H12, false, "ص", "م", true, BidiMode::RightToLeft},
        {"thai", "ภาษาไทย", Accept("th"), "th-TH", " ", S35, S2, "{0} {1} {2}", &M33, &M34, H24, true, None, None, true},
        {"greek", "Ελληνικά", Accept("el"), "el-GR", " ", S36, S37, "{0} {1} {2}", &M35, &M36, H12, false, "πμ", "μμ", true},
        {"polish", "Polski", Accept("pl"), "pl-PL", " ", S38, S39, "{0} {1} {2} r.", &M37, &M38, H24, true, None, None, true},
        {"ukrainian", "Українська", Accept("uk"), "uk-UA", " ", S40, S41, "{0} {1} {2} р.", &M39, &M40, H24, true, None, None, true},
        {"croatian", "Hrvatski", Accept("hr"), "hr-HR", " ", S1, S2, "{0} {1}, {2}", &M1, &M2, H12, false, "am", "pm", true},
        {"czech", "Čeština", Accept("cs"), "cs-CZ", " ", S1, S2, "{0} {1}, {2}", &M1, &M2, H12, false, "am", "pm", true},
        {"hebrew", "עִבְרִית", Accept("he"), "he-IL", " ", S1, S2, "{0} {1}, {2}", &M1, &M2, H12, false, "am", "pm", true, BidiMode::RightToLeft},
        {"hindi", "हिन्दी", Accept("hi"), "hi-IN", " ", S1, S2, "{0} {1}, {2}", &M1, &M2, H12, false, "am", "pm", true},
        {"hungarian", "Magyar", Accept("hu"), "hu-HU", " ", S1, S2, "{0} {1}, {2}", &M1, &M2, H12, false, "am", "pm", true},
        {"romanian", "Română", Accept("ro"), "ro-RO", " ", S1, S2, "{0} {1}, {2}", &M1, &M2, H12, false, "am", "pm", true},
    };
    std::map<std::string, LanguageDetails> table;
    // emplace keeps the first row of a key, so a repeated key would be dropped without notice. The
    // map sorts by key, so the order of the rows does not carry over.
    for (const Record& r : records) table.emplace(r.key, ToDetails(r));
    return table;
}

}  // namespace Corvane::Localisation
