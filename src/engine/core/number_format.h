#pragma once

// Numbers as the player reads them: a handful of fixed formats, rounded half away from zero on the exact
// binary value, with the decimal and group separators of a culture. No C or C++ locale is ever consulted
// or set; the device's culture comes from the environment through a small table.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Engine {

struct NumberCulture {
    std::string decimalSeparator;
    std::string groupSeparator;

    bool operator==(const NumberCulture&) const = default;

    // "." and ",".
    static NumberCulture Invariant();
    // The culture of a POSIX locale name such as "pt_BR.UTF-8"; unknown languages, "C" and "POSIX" give
    // the invariant culture.
    static NumberCulture ForLocale(std::string_view localeName);
    // Read once from LC_ALL, then LC_NUMERIC, then LANG.
    static const NumberCulture& Device();
};

// Formats are "0", "00" (at least two integer digits), "0.#", "0.##" (up to one or two decimals, trailing
// zeros dropped), "0.0" (exactly one decimal) and "N0" (whole number with group separators). Any other
// format is treated as "0.##" and warned about once. A result that rounds to zero never carries a minus
// sign. NaN gives "0"; infinities give "∞" and "-∞".
std::string FormatNumber(double value, std::string_view format,
                         const NumberCulture& culture = NumberCulture::Invariant());
std::string FormatNumber(std::int64_t value, std::string_view format,
                         const NumberCulture& culture = NumberCulture::Invariant());

// Every other integer that fits in int64 goes to the exact overload, so FormatNumber(5, "00") is not
// ambiguous.
template <std::integral Int>
requires(!std::same_as<Int, bool> && !std::same_as<Int, std::int64_t> &&
         (std::signed_integral<Int> || sizeof(Int) < sizeof(std::int64_t))) std::string
    FormatNumber(Int value, std::string_view format,
                 const NumberCulture& culture = NumberCulture::Invariant()) {
    return FormatNumber(static_cast<std::int64_t>(value), format, culture);
}

}  // namespace Velmo::Engine
