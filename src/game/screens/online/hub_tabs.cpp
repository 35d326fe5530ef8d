// The hub's tab table and the renderers of its account tabs: mail, attendance, the shop and the tasks.

#include "game/screens/online/hub_tabs.h"

#include <utility>

#include "engine/core/text.h"
#include "game/screens/online/hub_kit.h"
#include "game/screens/online/hub_records.h"
#include "game/screens/online/reply_reading.h"

namespace Velmo::Cloud::Hub {

using namespace HubKit;
using Engine::Element;
using Engine::Status;

// Compares ids exactly and returns null when none matches. The pointer refers to the constant
// table itself, so it stays valid and must not be freed.
const TabInfo* FindTab(std::string_view id) {
    for (const TabInfo& tab : kTabs) {
        if (tab.id == id) return &tab;
    }
    return nullptr;
}

std::string_view TabRoute(std::string_view id) {
    if (id == "mail") return "/api/v20/mail";
    if (id == "presence") return "/api/v20/presence";
    // These three share a route and so receive the same reply; RenderTasks separates them by
    // category afterwards.
    if (id == "chronicle" || id == "contract" || id == "achievement") return "/api/v20/tasks";
    if (id == "events") return "/api/v20/events";
    if (id == "news") return "/api/v20/news";
    if (id == "friends") return "/api/v20/friends";
    if (id == "loadouts") return "/api/v20/loadouts";
    if (id == "legends") return "/api/v20/legends";
    // "shop" ends here as well, because its two routes are separate constants. An empty result
    // therefore does not prove that the id is unknown.
    return {};
}

Renderer TabRenderer(std::string_view id) {
    if (id == "mail") return RenderMail;
    if (id == "presence") return RenderAttendance;
    if (id == "events") return RenderEvents;
    if (id == "news") return RenderNews;
    if (id == "friends") return RenderFriends;
    if (id == "loadouts") return RenderLoadouts;
    if (id == "legends") return RenderLegends;
    // Null covers the shop, the three task tabs and the report as well as unknown ids, so a caller
    // must test the result before calling it. RenderTasks could not be returned here: it takes the
    // tab's id where a Renderer takes the actions.
    return nullptr;
}

Status RenderMail(Element& body, std::string_view reply, const HubActions& actions) {
    auto page = ReadReply<MailPage>(reply);
    if (!page) return Engine::Fail(page.Error());
    // The result has two layers: the outer one says whether the reply could be read, the inner
    // optional whether it held a record. The inner test must come first, as the message list is
    // reached through it.
    if (!*page || (*page)->messages.empty()) {
        Card(body, "Sua caixa está vazia", "Novas mensagens aparecerão aqui.");
        return Status::Success();
    }
    for (const MailMessage& message : (*page)->messages) {
        Element& card = Card(body, message.subject, "DE: " + message.sender + "   •   " + message.createdAt);
        card.Add(HubLabel(message.body, 12, White));
        for (const Reward& reward : message.attachments) {
            card.Add(HubLabel("◆ " + Engine::ToUpperInvariant(reward.type) + " " + reward.id + "  x" +
                                  Grouped(reward.quantity),
                              12, Purple));
        }
        // Claimed is tested first, so a redeemed mail never offers its button again. An unclaimed
        // mail without attachments gets neither the label nor the button.
        if (message.claimed) {
            card.Add(HubLabel("✓ Recompensas resgatadas", 11, Accent));
        } else if (!message.attachments.empty() && UsableRouteId(message.id)) {
            // An id that would leave the claim's route gets no button: there is nothing it could claim.
            const std::string id = message.id;
            // The click comes after this function has returned and its page is gone, so the
            // handler holds its own copies of the id and the callback. The callback may be empty,
            // hence the test before the call.
            card.Add(HubButton("RESGATAR ANEXOS", 170)).OnClick([claim = actions.claimMail, id] {
                if (claim) claim(id);
            });
        }
    }
    return Status::Success();
}

Status RenderAttendance(Element& body, std::string_view reply, const HubActions& actions) {
    auto read = ReadReply<Attendance>(reply);
    if (!read) return Engine::Fail(read.Error());
    // A reply that holds no record falls back to the defaults: the card shows a streak of 0 and,
    // as canClaim is false, the label instead of the button.
    const Attendance attendance = read->value_or(Attendance{});
    Element& card =
        Card(body, "SEQUÊNCIA DE PRESENÇA  •  " + Plain(attendance.streak) + " DIA(S)",
             "Recompensas definidas pela equipe. Consulte o Correio Imperial após registrar a presença.");
    if (attendance.canClaim) {
        card.Add(HubButton("REGISTRAR PRESENÇA", 205)).OnClick([claim = actions.registerAttendance] {
            if (claim) claim();
        });
    } else {
        card.Add(HubLabel("Presença de hoje registrada. Volte amanhã.", 12, Accent));
    }
    return Status::Success();
}

Status RenderWallet(Element& body, std::string_view reply, const HubActions&) {
    auto read = ReadReply<Wallet>(reply);
    if (!read) return Engine::Fail(read.Error());
    // Without a record the balance card still appears, with zeros in all three amounts.
    const Wallet wallet = read->value_or(Wallet{});
    Card(body, "◆ SALDO: " + Grouped(wallet.total) + " KELDRINS",
         "Comprados: " + Grouped(wallet.purchased) + "   •   Promocionais: " + Grouped(wallet.promotional));
    return Status::Success();
}

Status RenderCatalog(Element& body, std::string_view reply, const HubActions&) {
    auto read = ReadReply<CatalogPage>(reply);
    if (!read) return Engine::Fail(read.Error());
    // Both optionals are tested before the loop dereferences them. Having no products is not a
    // failure, and no empty-state card is added, unlike in RenderMail.
    if (!*read || !(*read)->products) return Status::Success();
    for (const CatalogItem& product : *(*read)->products) {
        Element& card =
            Card(body, Engine::ToUpperInvariant(product.title) + "   /   US$ " + Price(product.usdCents),
                 product.subtitle);
        for (const Reward& reward : product.rewards)
            card.Add(HubLabel("◆ " + Grouped(reward.quantity) + " " + reward.type, 11, Purple));
        card.Add(HubLabel("EM PREPARAÇÃO • SEM COBRANÇA", 11, Accent));
    }
    return Status::Success();
}

Status RenderTasks(Element& body, std::string_view reply, std::string_view tab) {
    auto read = ReadReply<TaskPage>(reply);
    if (!read) return Engine::Fail(read.Error());
    bool shown = false;
    if (*read) {
        for (const TaskView& task : (*read)->tasks) {
            // Skips a task unless its category is the tab's id, with one exception: "secret"
            // passes on "achievement", but is skipped on "contract".
            if (task.category != tab && !(tab == "achievement" && task.category == "secret")) continue;
            Card(body, Engine::ToUpperInvariant(task.title) + "  •  " + Grouped(task.target),
                 task.description + "\nRecompensa planejada: " + task.reward);
            shown = true;
        }
    }
    // Depends on cards added, not tasks received: a reply with two "contract" tasks still gives
    // the "chronicle" tab this empty card.
    if (!shown) Card(body, "Ainda não há objetivos ativos", "O servidor publicará novos desafios.");
    return Status::Success();
}

}  // namespace Velmo::Cloud::Hub
