// The renderers of the hub's world tabs: events, news, friends, loadouts, legends, and the report of the
// last run from the save.

#include <utility>

#include "engine/core/text.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/text_field.h"
#include "game/save/player_save_data.h"
#include "game/screens/online/hub_kit.h"
#include "game/screens/online/hub_records.h"
#include "game/screens/online/hub_tabs.h"
#include "game/screens/online/reply_reading.h"

namespace Velmo::Cloud::Hub {

using namespace HubKit;
using Engine::Element;
using Engine::Status;

// Turns the replies behind the hub's world tabs into cards appended to the `body` it is given;
// nothing here clears that body first. The tabs fed by a reply share one path: `ReadReply` parses
// the text, a parse failure goes back to the caller as a failed `Status`, and a readable reply
// without records is still a success. `RenderReport` works from the local save instead and answers
// with a bool. Clicks leave through the callbacks of `HubActions`, copied into the button
// handlers, so the renderers keep no state of their own.
Status RenderEvents(Element& body, std::string_view reply, const HubActions&) {
    auto read = ReadReply<EventPage>(reply);
    if (!read) return Engine::Fail(read.Error());
    // Two questions in order: the line above asked whether the reply could be read, this one
    // whether it held a page at all. The page is dereferenced only after that second test.
    if (!*read || (*read)->events.empty()) {
        Card(body, "Nenhum evento ativo", "Novas anomalias serão anunciadas aqui.");
        return Status::Success();
    }
    for (const EventView& event : (*read)->events)
        Card(body, event.title, event.description + "\n" + event.startsAt + " — " + event.endsAt);
    return Status::Success();
}

Status RenderNews(Element& body, std::string_view reply, const HubActions&) {
    auto read = ReadReply<BulletinPage>(reply);
    if (!read) return Engine::Fail(read.Error());
    // No placeholder card here: a missing page and an empty list both leave the body as it was and
    // count as success.
    if (*read) {
        for (const Bulletin& bulletin : (*read)->news) Card(body, bulletin.title, bulletin.body);
    }
    return Status::Success();
}

// Adds the invitation form alone. `RenderFriends` does not call it, so a screen that wants both
// the form and the list has to call both.
void AddFriendForm(Element& body, const HubActions& actions) {
    auto& form = body.Emplace<Element>().Name("hub-friend-form").MarginBottom(9).FlexShrink(0);
    form.Add(HubLabel("NOME DO JOGADOR", 12, Muted, true));
    auto& row = form.Add(Row());
    row.AlignItems(Engine::Align::Center);
    auto& field = row.Emplace<Engine::TextField>()
                      .Name("hub-friend-name")
                      .MaxLength(24)
                      .Width(260)
                      .Height(36)
                      .MarginRight(8)
                      .MarginBottom(6);
    // The click handler can outlive the field if the tab is redrawn, so it holds a weak handle and
    // looks the field up on each click.
    const auto weakField = Engine::MakeWeak(field);
    row.Add(HubButton("ENVIAR CONVITE", 180)).OnClick([send = actions.sendInvite, weakField] {
        // The callback receives the field itself, not its text, and reading or checking the name
        // is left to it. With the field gone or no callback set, the click does nothing.
        if (auto* name = weakField.Get(); name != nullptr && send) send(*name);
    });
}

Status RenderFriends(Element& body, std::string_view reply, const HubActions& actions) {
    auto read = ReadReply<FriendPage>(reply);
    if (!read) return Engine::Fail(read.Error());
    if (!*read) return Status::Success();
    for (const Friend& ally : (*read)->friends) {
        Element& card = Card(body, ally.username, ally.accepted ? "Aliado confirmado" : "Convite pendente");
        // An empty `playerId` means no invitation counts as addressed to this player. Without that
        // test, an empty recipient would equal an empty id and offer a button to accept it.
        const bool toMe =
            !actions.playerId.empty() && Engine::EqualsIgnoreCase(ally.recipient, actions.playerId);
        // The button needs a pending invitation, addressed to this player, from a requester whose
        // id passes `UsableRouteId`. An invitation the player sent stays a plain card marked as
        // pending.
        if (!ally.accepted && toMe && UsableRouteId(ally.requester)) {
            // Copied because `ally` lives in the parsed reply, which is destroyed when this
            // function returns, long before a click.
            const std::string requester = ally.requester;
            card.Add(HubButton("ACEITAR", 110)).OnClick([accept = actions.acceptFriend, requester] {
                if (accept) accept(requester);
            });
        }
    }
    return Status::Success();
}

Status RenderLoadouts(Element& body, std::string_view reply, const HubActions&) {
    auto read = ReadReply<LoadoutPage>(reply);
    if (!read) return Engine::Fail(read.Error());
    if (!*read || (*read)->loadouts.empty()) {
        Card(body, "Nenhum preset gravado",
             "A aplicação direta aos equipamentos será vinculada ao PlayerData em uma etapa posterior.");
        return Status::Success();
    }
    for (const Loadout& loadout : (*read)->loadouts) {
        Card(body, "SLOT " + Plain(loadout.slot) + " • " + loadout.name,
             "Configuração armazenada. Aplicação automática ainda não habilitada.");
    }
    return Status::Success();
}

Status RenderLegends(Element& body, std::string_view reply, const HubActions&) {
    auto read = ReadReply<LegendPage>(reply);
    if (!read) return Engine::Fail(read.Error());
    if (!*read || (*read)->legends.empty()) {
        Card(body, "O Salão aguarda seus heróis",
             "Os primeiros recordes aparecerão após a finalização de uma temporada.");
        return Status::Success();
    }
    // Cards follow the order of the reply, while the number shown is the record's own `position`;
    // nothing is sorted or renumbered here.
    for (const Legend& legend : (*read)->legends) {
        Card(body, "#" + Plain(legend.position) + "  " + Engine::ToUpperInvariant(legend.username),
             legend.season + " • " + legend.metric + " • " + Grouped(legend.value));
    }
    return Status::Success();
}

// Returns true only when a run was drawn. Both placeholder cards return false, and a null `save`
// is an accepted input.
bool RenderReport(Element& body, const Save::PlayerSaveData* save) {
    if (save == nullptr) {
        Card(body, "Nenhum resultado disponível", "Conclua uma Fenda para registrar dados de combate.");
        return false;
    }
    const Save::RiftRunSummarySaveData& run = save->lastRiftRun;
    // `hasData` guards every figure below; without it a save with no recorded run would be drawn
    // as a run.
    if (!run.hasData) {
        Card(body, "Nenhuma incursão registrada", "O jogo ainda não salvou um resumo de Fenda nesta conta.");
        return false;
    }
    // Victory is tested first, so it wins whatever `completed` says. A run with neither flag set
    // is shown as still in progress.
    Card(body,
         run.victory     ? "VITÓRIA NA FENDA"
         : run.completed ? "INCURSÃO FINALIZADA"
                         : "INCURSÃO EM ANDAMENTO",
         "POWER LEVEL " + Plain(run.powerLevel) + "   •   NÍVEL DA INCURSÃO " + Plain(run.runLevel));
    Card(body, "DANO CAUSADO", Grouped(run.damageDealt));
    Card(body, "DANO RECEBIDO", Grouped(run.damageTaken));
    Card(body, "ESCUDOS DESTRUIDOS", Grouped(run.barrierLayersBroken));
    Card(body, "INIMIGOS / CHEFES", Grouped(run.enemiesDefeated) + " / " + Grouped(run.bossesDefeated));
    Card(body, "ESQUIVAS E CONTRA-ATAQUES",
         Plain(run.successfulDodges) + " esquivas • " + Plain(run.successfulCounterAttacks) +
             " contra-ataques");
    Card(body, "RECOMPENSAS DA INCURSÃO",
         Grouped(run.goldEarned) + " ouro • " + Grouped(run.permanentXpEarned) + " XP • " +
             Plain(run.itemsFound) + " itens");
    return true;
}

}  // namespace Velmo::Cloud::Hub
