/*
 * Turns ISO 8601 text into UTC ticks and back. ParseIso8601 moves a Reader over the text once,
 * without backtracking, and checks only its shape; DateTime::FromCivil then decides whether the
 * fields form a real date and time. An offset is subtracted last, and the result is checked
 * against the tick range again. The formatting functions split the value into civil fields and pad
 * them to fixed widths.
 */
#include "engine/core/iso8601.h"

#include <cstdint>

#include <fmt/format.h>

namespace Velmo::Engine {

namespace {

// Reads the text from left to right; every step either consumes what it expects or fails.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    bool PeekDigit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }

    bool Skip(char c) {
        if (!Peek(c)) return false;
        ++at_;
        return true;
    }

    // Exactly `count` decimal digits.
    std::optional<int> Digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!PeekDigit()) return std::nullopt;
            value = value * 10 + (text_[at_++] - '0');
        }
        return value;
    }

    // One or more digits as ticks of a second: the first seven count, later ones are dropped.
    std::optional<int> Fraction() {
        if (!PeekDigit()) return std::nullopt;
        int ticks = 0;
        int used = 0;
        while (PeekDigit()) {
            const int digit = text_[at_++] - '0';
            // Later digits are still consumed, or they would be taken for trailing text; they are
            // cut off, not rounded. "123456789" gives 1234567.
            if (used < 7) {
                ticks = ticks * 10 + digit;
                ++used;
            }
        }
        // Scales a short fraction up to seven places: "5" becomes 5000000 ticks, half a second.
        for (; used < 7; ++used) ticks *= 10;
        return ticks;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The offset east of UTC in seconds, after the sign.
std::optional<std::int64_t> Offset(Reader& reader, int sign) {
    const std::optional<int> hours = reader.Digits(2);
    if (!hours || *hours > 23) return std::nullopt;
    int minutes = 0;
    if (!reader.AtEnd()) {
        // The colon is optional, so the result is ignored: "+05:30" and "+0530" both give 19800
        // seconds. After a colon the two minute digits are required.
        reader.Skip(':');
        const std::optional<int> read = reader.Digits(2);
        if (!read || *read > 59) return std::nullopt;
        minutes = *read;
    }
    return sign * (*hours * 3600 + minutes * 60);
}

}  // namespace

std::optional<ParsedDateTime> ParseIso8601(std::string_view text) {
    Reader reader(text);
    CivilTime civil;
    const std::optional<int> year = reader.Digits(4);
    if (!year || !reader.Skip('-')) return std::nullopt;
    const std::optional<int> month = reader.Digits(2);
    if (!month || !reader.Skip('-')) return std::nullopt;
    const std::optional<int> day = reader.Digits(2);
    if (!day) return std::nullopt;
    civil.year = *year;
    civil.month = *month;
    civil.day = *day;

    ParsedDateTime parsed;
    std::int64_t offsetSeconds = 0;
    if (!reader.AtEnd()) {
        if (!reader.Skip('T') && !reader.Skip(' ')) return std::nullopt;
        const std::optional<int> hour = reader.Digits(2);
        if (!hour || !reader.Skip(':')) return std::nullopt;
        const std::optional<int> minute = reader.Digits(2);
        if (!minute) return std::nullopt;
        civil.hour = *hour;
        civil.minute = *minute;
        // The fraction is looked for only after seconds, so "12:30.5" is left with unread text and
        // fails at the end check.
        if (reader.Skip(':')) {
            const std::optional<int> second = reader.Digits(2);
            if (!second) return std::nullopt;
            civil.second = *second;
            if (reader.Skip('.')) {
                const std::optional<int> ticks = reader.Fraction();
                if (!ticks) return std::nullopt;
                civil.ticks = *ticks;
            }
        }
        if (reader.Skip('Z') || reader.Skip('z')) {
            parsed.hadOffset = true;
        } else if (reader.Peek('+') || reader.Peek('-')) {
            const int sign = reader.Peek('+') ? 1 : -1;
            reader.Skip(sign > 0 ? '+' : '-');
            const std::optional<std::int64_t> offset = Offset(reader, sign);
            if (!offset) return std::nullopt;
            offsetSeconds = *offset;
            parsed.hadOffset = true;
        }
        // Without this, text after a valid time, such as "12:30Zx", would be accepted.
        if (!reader.AtEnd()) return std::nullopt;
    }

    const std::optional<DateTime> local = DateTime::FromCivil(civil);
    if (!local) return std::nullopt;
    // Local time is UTC plus the offset, so the offset is subtracted: 12:00+02:00 is 10:00 UTC.
    const std::int64_t utcTicks = local->Ticks() - offsetSeconds * DateTime::kTicksPerSecond;
    // A valid local time can still leave the range: midnight on 0001-01-01 at +01:00 lies an hour
    // before tick 0.
    if (utcTicks < 0 || utcTicks > DateTime::kMaxTicks) return std::nullopt;
    parsed.utc = DateTime::FromTicks(utcTicks);
    return parsed;
}

std::string FormatIso8601(DateTime utc) {
    const CivilTime c = utc.ToCivil();
    // Ticks are padded on the left because they are a count of ten-millionths: 5000 must read
    // ".0005000", which Fraction turns back into 5000.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", c.year, c.month, c.day, c.hour, c.minute,
                       c.second, c.ticks);
}

std::string FormatIsoDate(DateTime utc) {
    const CivilTime c = utc.ToCivil();
    return fmt::format("{:04}-{:02}-{:02}", c.year, c.month, c.day);
}

}  // namespace Velmo::Engine
