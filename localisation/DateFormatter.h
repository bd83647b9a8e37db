#pragma once
// Dates and times in a language's own words and order, from its record in
// the language table: English "5 March, 2024 1:05 pm", German "5. März 2024
// 13:05", Korean "2024년 3월 5일 오후 1:05".
#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "localisation/LanguageDetails.h"

namespace Corvane::Localisation {

enum class FormatStyle : int32_t { DateAndTime = 0, DateOnly = 1, TimeOnly = 2 };

class DateFormatter {
public:
    // Without a record, the current language's (English's with no manager).
    // A record whose formats hold more placeholders than they are given, or
    // that uses month names without listing them, throws Base::FormatException.
    static std::string ToFormatedDate(Base::DateTime dateTime, FormatStyle style, bool shortMonth = false,
                                      const LanguageDetails* languageDetails = nullptr);
};

}  // namespace Corvane::Localisation
