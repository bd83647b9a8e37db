#pragma once
// The fixed facts of one interface language: its own title, the backend's
// language header, the culture, duration and date wording, and direction.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "localisation/BidiMode.h"
#include "localisation/CultureInfo.h"

namespace Corvane::Localisation {

// Composite formats with one "{0}" for the count of each unit.
struct TimeSpanFormat {
    std::string Days;
    std::string Hours;
    std::string Minutes;
    std::string Seconds;
    friend bool operator==(const TimeSpanFormat&, const TimeSpanFormat&) = default;
};

struct DateTimeFormat {
    using Months = std::array<std::string, 12>;

    std::string DateFormat;  // "{0}" day, "{1}" month name or number, "{2}" year
    std::optional<Months> LongMonths;
    std::optional<Months> ShortMonths;
    std::string TimeFormat;  // "{0}" hour, "{1}" minute, "{2}" the AM or PM word
    bool Is24Hour = false;
    std::optional<std::string> AM;
    std::optional<std::string> PM;
    bool UseMonthNames = false;
};

class LanguageDetails {
public:
    std::string Title;
    std::string AcceptHeader;
    std::string CultureCode;
    std::string TimeSpanDelimeter;
    TimeSpanFormat TimeSpanFormatLong;
    TimeSpanFormat TimeSpanFormatShort;
    DateTimeFormat DateFormat;
    ::Corvane::Localisation::BidiMode BidiMode = ::Corvane::Localisation::BidiMode::Off;

    // The culture named by CultureCode, looked up once per record; an
    // unknown name logs an error and gives "en-US".
    const ::Corvane::Localisation::CultureInfo& CultureInfo() const;

private:
    mutable std::shared_ptr<const ::Corvane::Localisation::CultureInfo> m_cultureInfo;
};

}  // namespace Corvane::Localisation
