/*
 * Turns the designers' XML into rows of a rumble table. ParseRumbles walks down to the pattern
 * entries and resolves each name through NameToPattern and each number through ReadNumber, then
 * files the row under its pattern and strength. A missing element or an unusable name or index
 * throws and ends the whole parse, while an unreadable number only becomes 0. ImportRumbles wraps
 * this and turns the exception into a logged error and a false answer.
 */
#include "input/RumbleParser.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "base/Exceptions.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Input::RumbleParser {

namespace {

// In the order they are tried: "ball_lost" before "bonus_ball_lost" is
// harmless, as neither begins the other.
struct Prefix {
    std::string_view prefix;
    RumblePattern pattern;
};
// The first match wins, so a new name that begins with a listed one must stand ahead of it.
// Whatever follows the prefix is ignored: "ball_lost_low" would read as BallLost.
constexpr Prefix kPrefixes[] = {
    {"bat_ball_collision", RumblePattern::BatBallCollision},
    {"settings", RumblePattern::Settings},
    {"boss_damage", RumblePattern::BossDamage},
    {"bat_brick_collision", RumblePattern::BatBrickCollision},
    {"ball_brick_collision", RumblePattern::BallBrickCollision},
    {"shard_storm", RumblePattern::ShardStorm},
    {"ball_lost", RumblePattern::BallLost},
    {"level_complete", RumblePattern::LevelComplete},
    {"bonus_ball_lost", RumblePattern::BonusBallLost},
    {"bonus_ball_contact", RumblePattern::BonusBallContact},
    {"ball_launch", RumblePattern::BallLaunch},
    {"bat_pickup_collision", RumblePattern::BatPickupCollision},
};

// Takes the first child of that name. In nested calls the outer levels are looked up first, so the
// message names the topmost element that is absent.
pugi::xml_node Required(const pugi::xml_node& parent, const char* name) {
    const pugi::xml_node child = parent.child(name);
    if (!child) throw Base::FormatException(std::string("the rumble file lacks <") + name + "> in <" + parent.name() + ">");
    return child;
}

// The cast matters: std::isspace is undefined for negative values, which bytes of UTF-8 text can
// be where char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void TrimSpaces(std::string_view& text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
}

// Strips one currency sign ("$" or the generic "¤") from either end.
void TrimCurrency(std::string_view& text) {
    for (std::string_view sign : {std::string_view("$"), std::string_view("\xC2\xA4")}) {
        if (text.substr(0, sign.size()) == sign) text.remove_prefix(sign.size());
        else if (text.size() >= sign.size() && text.substr(text.size() - sign.size()) == sign)
            text.remove_suffix(sign.size());
    }
    // Blanks between sign and number only come to the ends now, as in "$ 5".
    TrimSpaces(text);
}

}  // namespace

float ReadNumber(std::string_view text) {
    TrimSpaces(text);
    // Done before and after the plus or minus is taken off, because the currency sign may stand on
    // either side of it: "$-5" needs this call, "-$5" the second one.
    TrimCurrency(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    TrimCurrency(text);
    // Thousands separators only ahead of the decimal point and exponent.
    std::string digits;
    bool inIntegerPart = true;
    // "1,234.5" becomes "1234.5". A comma at the very start or after the point is kept, which
    // makes the conversion below stop early and the result 0.
    for (char c : text) {
        if (c == '.' || c == 'e' || c == 'E') inIntegerPart = false;
        if (c == ',' && inIntegerPart && !digits.empty()) continue;
        digits.push_back(c);
    }
    float value = 0.0f;
    const char* end = digits.data() + digits.size();
    // The whole text must be consumed, so "5x" reads 0, as does a value out of float's range.
    // "--5" also reads 0, since the second minus is still in front.
    auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // from_chars takes its own sign; one was already taken off.
    if (digits.empty() || digits.front() == '-' || ec != std::errc() || ptr != end) return 0.0f;
    return negative ? -value : value;
}

std::optional<RumblePattern> NameToPattern(std::string_view name) {
    for (const Prefix& p : kPrefixes)
        if (name.substr(0, p.prefix.size()) == p.prefix) return p.pattern;
    Engine::Debug::LogError("Unhandled name " + std::string(name));
    return std::nullopt;
}

Rumbles ParseRumbles(std::string_view rumbleSettings) {
    pugi::xml_document document;
    // pugixml copies the buffer, so the text needs no terminating zero and is left unchanged.
    const pugi::xml_parse_result result = document.load_buffer(rumbleSettings.data(), rumbleSettings.size());
    if (!result) throw Base::FormatException(std::string("the rumble file is not well-formed XML: ") + result.description());
    const pugi::xml_node patterns =
        Required(Required(Required(Required(document.document_element(), "rumble_set"), "kel_rumble_patterns"), "entry"),
                 "patterns");
    Rumbles table;
    for (const pugi::xml_node& entry : patterns.children("entry")) {
        const std::string name = Required(entry, "rumble_name").child_value();
        const std::optional<RumblePattern> pattern = NameToPattern(name);
        if (!pattern) throw Base::FormatException("the rumble file names no pattern with " + name);
        // Text that is no number gives a duration or strength of 0 without complaint; for the
        // index that same 0 fails the range check below.
        const float duration = ReadNumber(Required(entry, "duration").child_value());
        const float index = ReadNumber(Required(entry, "index").child_value());
        std::vector<Actuator> actuators;
        for (const pugi::xml_node& motor : Required(entry, "actuator").children("entry"))
            actuators.emplace_back(ReadNumber(Required(motor, "strength").child_value()),
                                   ReadNumber(Required(motor, "end_strength").child_value()));
        // Further actuators are accepted and must be complete too, but RumblePatternValues keeps
        // only the first two.
        if (actuators.size() < 2) throw Base::FormatException("rumble " + name + " has fewer than two actuators");
        // Exact comparison is sound here, as small whole numbers have exact floats; 2.5 is
        // refused. The file counts from 1 and the rows from 0, so index 3 fills row 2.
        if (index != 1.0f && index != 2.0f && index != 3.0f)
            throw Base::FormatException("rumble " + name + " has a strength index outside 1 to 3");
        // A repeated pattern and index replaces the earlier row.
        table.Add(*pattern, RumblePatternValues(duration, actuators), static_cast<int>(index) - 1);
    }
    return table;
}

bool ImportRumbles(RumbleResources& asset, std::string_view rumbleSettings) {
    try {
        // The assignment happens only once the whole file has parsed, which is what keeps the old
        // table intact on a fault.
        asset.m_rumbles = ParseRumbles(rumbleSettings);
        return true;
    } catch (const Base::Exception& e) {
        Engine::Debug::LogError(std::string("Rumble import failed, the table is kept: ") + e.what());
        return false;
    }
}

}  // namespace Vitrel::Input::RumbleParser
