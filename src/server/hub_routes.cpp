/*
 * Answers the player hub's requests, mostly by passing on what a store or the content folder
 * holds. Wallet, mail, attendance and loadouts belong to the account that Authenticated() supplies
 * and can fail with an internal error. Catalogue, tasks, events, news and legends ignore the
 * account, so players share the same content. Only the two claim handlers ask a store to change
 * something.
 */
#include <httplib.h>

#include "engine/core/iso8601.h"
#include "server/api_reply.h"
#include "server/hub_records.h"
#include "server/routes.h"

namespace Velmo::Server {

namespace {

void GetWallet(const AccountRow& account, const httplib::Request&, httplib::Response& response,
               ServerState& state) {
    auto wallet = state.wallets.Balance(account.id);
    if (!wallet) return ReplyInternalError(response, wallet.Error());
    Reply(response, 200, *wallet);
}

void GetMail(const AccountRow& account, const httplib::Request&, httplib::Response& response,
             ServerState& state) {
    auto inbox = state.mail.Inbox(account.id);
    if (!inbox) return ReplyInternalError(response, inbox.Error());
    Reply(response, 200, MailPage{std::move(inbox).Value()});
}

void ClaimMail(const AccountRow& account, const httplib::Request& request, httplib::Response& response,
               ServerState& state) {
    // Only ever bound as a parameter.
    const std::string id = request.matches[1];
    // The route lets an empty id through, as in "/mail//claim". Such ids get the same 404 as
    // unknown mail, without asking the store.
    if (id.empty() || id == "." || id == "..") return ReplyError(response, 404, Messages::kUnknownMail);
    auto claim = state.mail.Claim(account.id, id);
    if (!claim) return ReplyInternalError(response, claim.Error());
    switch (claim->outcome) {
        case MailClaimOutcome::Claimed:
            // The claim itself returns the wallet, so the client learns its balance without a
            // second request.
            return Reply(response, 200, claim->wallet);
        case MailClaimOutcome::NotFound:
            return ReplyError(response, 404, Messages::kUnknownMail);
        case MailClaimOutcome::AlreadyClaimed:
            return ReplyError(response, 409, Messages::kMailClaimed);
        // Mail without an attachment exists but has nothing to claim, hence a 409 and not a 404.
        case MailClaimOutcome::NothingAttached:
            return ReplyError(response, 409, Messages::kNothingAttached);
    }
}

void GetAttendance(const AccountRow& account, const httplib::Request&, httplib::Response& response,
                   ServerState& state) {
    auto attendance = state.attendance.Look(account.id, state.clock.UtcNow());
    if (!attendance) return ReplyInternalError(response, attendance.Error());
    Reply(response, 200, *attendance);
}

void ClaimAttendance(const AccountRow& account, const httplib::Request&, httplib::Response& response,
                     ServerState& state) {
    // One reading of the clock serves both calls. Were it read again, a claim at 23:59:59 UTC
    // could be followed by a look at 00:00:00, and the reply would describe the next day.
    const Engine::DateTime now = state.clock.UtcNow();
    auto claim = state.attendance.Claim(account.id, now);
    if (!claim) return ReplyInternalError(response, claim.Error());
    // The store reports a day already registered as a normal result, not as a failure, so it is
    // told apart here.
    if (!claim->registered) return ReplyError(response, 409, Messages::kAttendanceDone);
    // Looked up after the claim, so the reply shows the new state in the same shape as
    // GetAttendance() and the client can simply replace its copy.
    auto attendance = state.attendance.Look(account.id, now);
    if (!attendance) return ReplyInternalError(response, attendance.Error());
    Reply(response, 200, *attendance);
}

void GetCatalog(const AccountRow&, const httplib::Request&, httplib::Response& response, ServerState& state) {
    Reply(response, 200, *state.content.Catalog());
}

void GetTasks(const AccountRow&, const httplib::Request&, httplib::Response& response, ServerState& state) {
    Reply(response, 200, *state.content.Tasks());
}

// Events that have ended are no longer listed; the file may keep them.
void GetEvents(const AccountRow&, const httplib::Request&, httplib::Response& response, ServerState& state) {
    const Engine::DateTime now = state.clock.UtcNow();
    EventPage page;
    for (const EventView& event : state.content.Events()->events) {
        // An end that cannot be parsed counts as no end, so a mistyped date keeps the event
        // visible. The end itself is exclusive: an event ending at 12:00:00 is gone at 12:00:00.
        // The start is not tested, which lets coming events through.
        const auto ends = Engine::ParseIso8601(event.endsAt);
        if (!ends || now < ends->utc) page.events.push_back(event);
    }
    Reply(response, 200, page);
}

void GetNews(const AccountRow&, const httplib::Request&, httplib::Response& response, ServerState& state) {
    Reply(response, 200, *state.content.News());
}

void GetLegends(const AccountRow&, const httplib::Request&, httplib::Response& response, ServerState& state) {
    Reply(response, 200, *state.content.Legends());
}

void GetLoadouts(const AccountRow& account, const httplib::Request&, httplib::Response& response,
                 ServerState& state) {
    // An account without presets yields an empty list and a 200, not an error.
    auto loadouts = state.loadouts.List(account.id);
    if (!loadouts) return ReplyInternalError(response, loadouts.Error());
    Reply(response, 200, LoadoutPage{std::move(loadouts).Value()});
}

}  // namespace

// Binds the handlers to their paths. The "presence" paths lead to the attendance store;
// state.presence, which records heartbeats, is a different thing. The handlers work on `state`, so
// it has to outlive the server.
void AddHubRoutes(httplib::Server& server, ServerState& state) {
    server.Get("/api/v20/wallet", Authenticated(state, GetWallet));
    server.Get("/api/v20/mail", Authenticated(state, GetMail));
    // The path is matched after percent-decoding, so an id holding "/" never reaches the handler.
    server.Post(R"(/api/v20/mail/([^/]*)/claim)", Authenticated(state, ClaimMail));
    server.Get("/api/v20/presence", Authenticated(state, GetAttendance));
    server.Post("/api/v20/presence/claim", Authenticated(state, ClaimAttendance));
    server.Get("/api/v20/catalog", Authenticated(state, GetCatalog));
    server.Get("/api/v20/tasks", Authenticated(state, GetTasks));
    server.Get("/api/v20/events", Authenticated(state, GetEvents));
    server.Get("/api/v20/news", Authenticated(state, GetNews));
    server.Get("/api/v20/legends", Authenticated(state, GetLegends));
    server.Get("/api/v20/loadouts", Authenticated(state, GetLoadouts));
}

}  // namespace Velmo::Server
