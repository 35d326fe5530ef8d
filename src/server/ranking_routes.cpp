/*
 * Answers the rankings requests: the category list, one page of a category, the caller's own place
 * in it, and the caller's value in every category. Handlers are registered through Authenticated,
 * so they run with an account already resolved from the token. The page and own-place routes first
 * resolve the key in the path, then compute the category's full standings and pick from them; the
 * statistics load the caller's save alone. No result is kept here between requests.
 */
#include <charconv>
#include <optional>

#include <httplib.h>

#include "engine/core/json.h"
#include "server/api_reply.h"
#include "server/ranking_records.h"
#include "server/ranking_store.h"
#include "server/routes.h"

namespace Velmo::Server {

namespace {

constexpr std::int32_t kDefaultPageSize = 20;
constexpr std::int32_t kMaxPageSize = 100;

// A query parameter of plain digits; `fallback` when absent, nothing when malformed or out of range.
std::optional<std::int32_t> PageParameter(const httplib::Request& request, const char* name,
                                          std::int32_t fallback, std::int32_t highest) {
    if (!request.has_param(name)) return fallback;
    const std::string text = request.get_param_value(name);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 and is refused
    // because the end was not reached. "-5" parses whole and fails the lower bound; a number too
    // large for 32 bits sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

// The category named by the path; otherwise replies 404 and gives nothing.
const RankingMetric* RequireMetric(const httplib::Request& request, httplib::Response& response) {
    // Only ever compared with the table's own keys.
    const RankingMetric* metric = FindRankingMetric(request.matches[1].str());
    if (metric == nullptr) ReplyError(response, 404, Messages::kUnknownMetric);
    return metric;
}

void ListMetrics(const AccountRow&, const httplib::Request&, httplib::Response& response, ServerState&) {
    // The client reads a bare array.
    std::string body = "[";
    for (const RankingMetric& metric : RankingMetrics()) {
        // Before the first element the body holds the bracket alone, so a size above 1 means a
        // comma is due.
        if (body.size() > 1) body += ',';
        body += Engine::ToJson(
            Metric{std::string(metric.key), std::string(metric.label), std::string(metric.unit)});
    }
    body += ']';
    ReplyJson(response, 200, body);
}

void RankingPageRoute(const AccountRow&, const httplib::Request& request, httplib::Response& response,
                      ServerState& state) {
    const RankingMetric* metric = RequireMetric(request, response);
    // RequireMetric has already written the 404, so there is nothing left to reply.
    if (metric == nullptr) return;
    const auto page = PageParameter(request, "page", 1, 1'000'000);
    const auto pageSize = PageParameter(request, "pageSize", kDefaultPageSize, kMaxPageSize);
    // Tested before Standings, which reads and parses every stored save, so a malformed page costs
    // none of that work.
    if (!page || !pageSize) return ReplyError(response, 400, Messages::kBadPage);
    auto standings = state.rankings.Standings(*metric);
    if (!standings) return ReplyInternalError(response, standings.Error());

    RankingPage reply{std::string(metric->key),
                      std::string(metric->label),
                      std::string(metric->unit),
                      *page,
                      *pageSize,
                      static_cast<std::int64_t>(standings->size()),
                      {}};
    // Pages count from 1: page 3 of size 20 covers indexes 40 to 59. A page past the end runs the
    // loop zero times and replies with no entries, while the total still tells the real count.
    const std::size_t first = static_cast<std::size_t>(*page - 1) * static_cast<std::size_t>(*pageSize);
    for (std::size_t index = first; index < standings->size() && index < first + *pageSize; ++index) {
        // The standings belong to this request and each index is visited once, so the strings can
        // be moved out.
        RankedPlayer& player = (*standings)[index];
        reply.entries.push_back(RankingEntry{player.position, std::move(player.accountId),
                                             std::move(player.username), player.value});
    }
    Reply(response, 200, reply);
}

void OwnPosition(const AccountRow& account, const httplib::Request& request, httplib::Response& response,
                 ServerState& state) {
    const RankingMetric* metric = RequireMetric(request, response);
    if (metric == nullptr) return;
    auto standings = state.rankings.Standings(*metric);
    if (!standings) return ReplyInternalError(response, standings.Error());
    RankingPosition reply{std::string(metric->key), std::string(metric->label), std::string(metric->unit), 0,
                          0};
    // Positions come from the same standings as the pages, so both agree for the same saves. A
    // caller who is not among them keeps position 0.
    for (const RankedPlayer& player : *standings) {
        if (player.accountId == account.id) {
            reply.position = player.position;
            reply.value = player.value;
        }
    }
    Reply(response, 200, reply);
}

void OwnStatistics(const AccountRow& account, const httplib::Request&, httplib::Response& response,
                   ServerState& state) {
    auto save = state.saves.Load(account.id);
    if (!save) return ReplyInternalError(response, save.Error());
    // The outer test above caught a failed load; the inner one is for an account with nothing
    // stored, which is read as an empty document.
    const SaveCounters counters = SaveCounters::Read(*save ? (*save)->document : std::string());
    // Every category, with 0 for what the save does not hold; the keys are the table's own constants.
    std::string body = "{";
    for (const RankingMetric& metric : RankingMetrics()) {
        if (body.size() > 1) body += ',';
        body += '"';
        body += metric.key;
        body += "\":";
        // The same conversion as in the rankings, so play time appears in whole hours here too.
        body += std::to_string(MetricValue(counters, metric));
    }
    body += '}';
    ReplyJson(response, 200, body);
}

}  // namespace

void AddRankingRoutes(httplib::Server& server, ServerState& state) {
    server.Get("/api/rankings", Authenticated(state, ListMetrics));
    // The key cannot contain a slash and the whole path has to match, so "/api/rankings/gold/me"
    // passes this pattern by and reaches the next. An empty key does match and gets the 404 of
    // RequireMetric.
    server.Get(R"(/api/rankings/([^/]*))", Authenticated(state, RankingPageRoute));
    server.Get(R"(/api/rankings/([^/]*)/me)", Authenticated(state, OwnPosition));
    server.Get("/api/players/me/stats", Authenticated(state, OwnStatistics));
}

}  // namespace Velmo::Server
