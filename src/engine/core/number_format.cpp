/*
 * Turns a number into text in three steps. ParseFormat maps the format to digit counts, a
 * FormatNumber overload produces the digits of the magnitude, and Compose trims, pads and groups
 * them with the culture's separators. The sign travels apart from the digits, so rounding the
 * magnitude up is rounding away from zero. The culture is chosen by the caller, and Device is one
 * way to get it from the environment.
 */
#include "engine/core/number_format.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"

namespace Velmo::Engine {

namespace {

struct FormatSpec {
    int minIntegerDigits = 1;
    int maxDecimals = 0;
    int minDecimals = 0;
    bool grouped = false;
};

FormatSpec ParseFormat(std::string_view format) {
    if (format == "0") return {};
    if (format == "00") return {.minIntegerDigits = 2};
    if (format == "0.#") return {.maxDecimals = 1};
    if (format == "0.##") return {.maxDecimals = 2};
    if (format == "0.0") return {.maxDecimals = 1, .minDecimals = 1};
    if (format == "N0") return {.grouped = true};
    static std::atomic<bool> warned{false};
    // exchange returns the earlier value, so when several threads arrive together just one of them
    // logs.
    if (!warned.exchange(true)) Log::Warning("[Format] Unsupported number format; formatting as 0.##");
    return {.maxDecimals = 2};
}

// Lays out a magnitude already rounded to at most spec.maxDecimals decimals.
std::string Compose(bool negative, std::string_view integerDigits, std::string_view decimals,
                    const FormatSpec& spec, const NumberCulture& culture) {
    // Zeros go only down to minDecimals: 2.0 arrives with the decimals "0", which "0.#" drops to
    // give "2" and "0.0" keeps to give "2.0".
    while (decimals.size() > static_cast<std::size_t>(spec.minDecimals) && decimals.back() == '0') {
        decimals.remove_suffix(1);
    }
    while (integerDigits.size() > 1 && integerDigits.front() == '0') integerDigits.remove_prefix(1);
    // Judged on the rounded digits, not on the input: -0.04 as "0.#" arrives as "0" and "0" and
    // comes out as "0", while -0.06 comes out as "-0.1".
    const bool zero = integerDigits == "0" && decimals.find_first_not_of('0') == std::string_view::npos;

    std::string out;
    if (negative && !zero) out += '-';
    for (std::size_t i = integerDigits.size(); i < static_cast<std::size_t>(spec.minIntegerDigits); ++i) {
        out += '0';
    }
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        // A separator goes before a digit when the count of digits from it to the end is a
        // multiple of three. For "1234567" that is at i = 1 (six left) and i = 4 (three left),
        // giving 1,234,567; i > 0 keeps "123" from starting with one.
        if (spec.grouped && i > 0 && (integerDigits.size() - i) % 3 == 0) out += culture.groupSeparator;
        out += integerDigits[i];
    }
    if (!decimals.empty()) {
        out += culture.decimalSeparator;
        out.append(decimals);
    }
    return out;
}

// Adds one to the last digit, carrying; may grow the string by a leading '1'.
void IncrementDigits(std::string& digits) {
    // The test runs before the decrement, so the unsigned index visits 0 and then stops without
    // wrapping. "129" becomes "130", and "99" becomes "00" and then "100".
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

NumberCulture NumberCulture::Invariant() { return {".", ","}; }

NumberCulture NumberCulture::ForLocale(std::string_view localeName) {
    // Without any of these marks find_first_of gives npos and substr keeps the whole name. The
    // comparison below is exact and case-sensitive, so "pt_BR" gives "pt" and matches, but "PT"
    // does not.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
    constexpr std::array<std::string_view, 6> commaDecimal = {"pt", "de", "es", "it", "nl", "id"};
    for (std::string_view candidate : commaDecimal) {
        if (language == candidate) return {",", "."};
    }
    // U+202F is a narrow no-break space. It takes several bytes in UTF-8, which is why separators
    // are strings and not single characters.
    if (language == "fr") return {",", "\u202F"};
    return Invariant();
}

const NumberCulture& NumberCulture::Device() {
    // Initialised on the first call, once even with several threads, so later changes to the
    // environment are not seen.
    static const NumberCulture device = [] {
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(variable);
            // An empty variable counts as unset and the next one is tried.
            if (value != nullptr && *value != '\0') return ForLocale(value);
        }
        return Invariant();
    }();
    return device;
}

std::string FormatNumber(double value, std::string_view format, const NumberCulture& culture) {
    const FormatSpec spec = ParseFormat(format);
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) return value < 0 ? "-\u221E" : "\u221E";

    // A finite double is k * 2^-n, whose decimal expansion ends after n digits; printing that many gives
    // the exact value, which is then cut and rounded here rather than by to_chars (which rounds ties to
    // even and would round 1.00499999... up at the third decimal).
    const double magnitude = std::fabs(value);
    int exactDecimals = 0;
    // Zero is left out because ilogb(0) is a huge negative number and the subtraction would
    // overflow. 1.5 has exponent 0 and gets 52 decimals, values from 2^52 up get none, and the cap
    // of 1074 fits because every double is a multiple of 2^-1074.
    if (magnitude != 0) exactDecimals = std::min(1074, std::max(0, 52 - std::ilogb(magnitude)));
    // At least one decimal more than the format shows, so the text always has a point and a first
    // dropped digit to look at below.
    const int precision = std::max(exactDecimals, spec.maxDecimals + 1);

    // 309 integer digits, the point and up to 1074 decimals.
    std::array<char, 1400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::fixed, precision);
    if (error != std::errc{}) return "0";
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t point = text.find('.');

    std::string digits(text.substr(0, point));
    digits.append(text.substr(point + 1, static_cast<std::size_t>(spec.maxDecimals)));
    // This one digit decides the rounding, since 5 or more means that the dropped part is at least
    // half. 2.5 as "0" drops a '5' and gives "3".
    const char firstDropped = text[point + 1 + static_cast<std::size_t>(spec.maxDecimals)];
    if (firstDropped >= '5') IncrementDigits(digits);

    // Measured after the increment, which may have added a digit: 9.96 as "0.#" has the digits
    // "99", rounds up to "100" and splits into "10" and "0", shown as "10".
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(spec.maxDecimals);
    return Compose(std::signbit(value), std::string_view(digits).substr(0, integerLength),
                   std::string_view(digits).substr(integerLength), spec, culture);
}

std::string FormatNumber(std::int64_t value, std::string_view format, const NumberCulture& culture) {
    const FormatSpec spec = ParseFormat(format);
    // The magnitude in unsigned arithmetic, so INT64_MIN has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The largest magnitude here is 2^63, which has 19 digits, so the conversion cannot run out of
    // room.
    std::array<char, 24> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    (void)error;
    // An integer has no decimals of its own, so just the required ones are supplied: 5 as "0.0"
    // gives "5.0".
    const std::string decimals(static_cast<std::size_t>(spec.minDecimals), '0');
    return Compose(value < 0, std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())),
                   decimals, spec, culture);
}

}  // namespace Velmo::Engine
