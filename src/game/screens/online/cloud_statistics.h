#pragma once

// The statistics reply has no record: its raw text is scanned for every pair of a key of lower-case ASCII
// letters and hyphens, in double quotes, and an integer after a colon ("kills": -3), anywhere, nested
// objects included, in text order. A decimal keeps only the digits before its point.

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Cloud {

struct StatisticPair {
    std::string key;
    // The digits as written, with their minus sign.
    std::string number;
    bool operator==(const StatisticPair&) const = default;
};

std::vector<StatisticPair> ScanStatistics(std::string_view text);

}  // namespace Velmo::Cloud
