#pragma once

// What the monkey checks of a save document after every step. Balances: every number anywhere in it is
// finite and not below 0. Progress: the counters the save rules only ever raise, per account, never go
// back from one observation to the next, whoever made it (the device, or the server's stored copy).
//
// Currencies, inventory counts, settings and the current run are left out of progress: spending,
// selling and a new run lower them legitimately.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

namespace Velmo::Monkey {

// "path: value" of each number below 0 or not finite.
std::vector<std::string> BalanceProblems(const boost::json::value& save);

// The progress counters of a save, by name: level and experience as one (level × 2^32 + experience), the
// lifetime statistics, the mission level and claims, the battle pass's experience and claimed tiers, the
// transcendence earned, the heroes owned and the play time. Absent counters read as 0.
std::map<std::string, double> ProgressOf(const boost::json::object& save);

// "name: before → now" of each counter `now` holds below `before`.
std::vector<std::string> ProgressLost(const std::map<std::string, double>& before,
                                      const std::map<std::string, double>& now);

// What the server's copy lacks of the device's progress after a last sync: ProgressLost, but with the
// play time allowed to trail by up to two minutes, as it is uploaded, not streamed.
std::vector<std::string> ServerBehind(const std::map<std::string, double>& device,
                                      const std::map<std::string, double>& server);

class ProgressLedger {
public:
    // The problems of this observation of `account`'s progress against the highest `source` (the device,
    // the server) saw so far, which it then raises. Each source is its own line: the server's copy may
    // legitimately lag the device's until the next upload.
    std::vector<std::string> Observe(const std::string& account,
                                     const std::map<std::string, double>& progress, std::string_view source);
    // The server's stored version of `account`, which only grows.
    std::vector<std::string> ObserveVersion(const std::string& account, std::int64_t version);

private:
    std::map<std::string, std::map<std::string, double>> highest_;
    std::map<std::string, std::int64_t> versions_;
};

}  // namespace Velmo::Monkey
