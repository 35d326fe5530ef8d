// The hub's tab renderers on their own: what each card says for a reply, the empty cases, the buttons a
// card offers, and replies that do not read.

#include "game/screens/online/hub_tabs.h"

#include <gtest/gtest.h>

#include "engine/core/number_format.h"
#include "engine/ui/text_element.h"
#include "game/save/player_save_data.h"
#include "game/screens/online/hub_kit.h"

namespace Velmo::Cloud::Hub {
namespace {

// Formats expected numbers the way the cards do, so the grouping matches on any device.
std::string G(std::int64_t value) {
    return Engine::FormatNumber(value, "N0", Engine::NumberCulture::Device());
}

// Walks the whole tree and takes each text in order, captions of buttons included, since a button
// is a text element too. That is why "RESGATAR ANEXOS" and "ACEITAR" appear in the expected lists.
std::vector<std::string> Texts(Engine::Element& element) {
    std::vector<std::string> texts;
    element.ForEach([&](Engine::Element& e) {
        if (auto* text = dynamic_cast<Engine::TextElement*>(&e)) texts.push_back(text->Text());
    });
    return texts;
}

// Picks out the captions of buttons alone, for tests that ask whether an action is offered at all.
std::vector<std::string> Buttons(Engine::Element& element) {
    std::vector<std::string> texts;
    element.ForEach([&](Engine::Element& e) {
        if (auto* button = dynamic_cast<Engine::Button*>(&e)) texts.push_back(button->Text());
    });
    return texts;
}

using Texts_ = std::vector<std::string>;

TEST(HubTabs, EachRendererShowsItsCardsAndItsEmptyCase) {
    // The renderers share one signature, so a single table can hold them all. It fixes some uneven
    // details: an empty mailbox shows a card while an empty catalogue, news or friends list shows
    // nothing, and quantities are grouped while the attendance streak is printed plainly, as
    // 12000. Mail has three endings: a claim button, a tick when already claimed, or neither
    // without attachments.
    const struct {
        Renderer render;
        const char* reply;
        Texts_ texts;
    } cases[] = {
        {RenderMail, R"({"messages":[]})", {"Sua caixa está vazia", "Novas mensagens aparecerão aqui."}},
        {RenderMail, "null", {"Sua caixa está vazia", "Novas mensagens aparecerão aqui."}},
        {RenderMail, "{}", {"Sua caixa está vazia", "Novas mensagens aparecerão aqui."}},
        {RenderMail,
         R"({"messages":[null,{"id":"m1","subject":"Bem-vindo","body":"<b>Olá</b>","sender":"Equipe","createdAt":"2026-12-01","attachments":[{"type":"keldrins","id":"k","quantity":1500}]}]})",
         {"Bem-vindo", "DE: Equipe   •   2026-12-01", "<b>Olá</b>", "◆ KELDRINS k  x" + G(1500) + "",
          "RESGATAR ANEXOS"}},
        {RenderMail,
         R"({"messages":[{"id":"m2","subject":"Lido","claimed":true,"attachments":[{"type":"gold","quantity":1}]}]})",
         {"Lido", "DE:    •   ", "", "◆ GOLD   x1", "✓ Recompensas resgatadas"}},
        {RenderMail, R"({"messages":[{"id":"m3","subject":"Nota"}]})", {"Nota", "DE:    •   ", ""}},
        {RenderAttendance,
         R"({"canClaim":true,"streak":4})",
         {"SEQUÊNCIA DE PRESENÇA  •  4 DIA(S)",
          "Recompensas definidas pela equipe. Consulte o Correio Imperial após registrar a presença.",
          "REGISTRAR PRESENÇA"}},
        {RenderAttendance,
         R"({"canClaim":false,"streak":12000})",
         {"SEQUÊNCIA DE PRESENÇA  •  12000 DIA(S)",
          "Recompensas definidas pela equipe. Consulte o Correio Imperial após registrar a presença.",
          "Presença de hoje registrada. Volte amanhã."}},
        {RenderWallet,
         R"({"purchased":1000,"promotional":250,"total":1250})",
         {"◆ SALDO: " + G(1250) + " KELDRINS", "Comprados: " + G(1000) + "   •   Promocionais: 250"}},
        {RenderCatalog,
         R"({"products":[{"title":"Bolsa pequena","subtitle":"Para começar","usdCents":1999,"rewards":[{"type":"keldrins","quantity":1200}]},{"title":"x","usdCents":5}]})",
         {"BOLSA PEQUENA   /   US$ 19.99", "Para começar", "◆ " + G(1200) + " keldrins",
          "EM PREPARAÇÃO • SEM COBRANÇA", "X   /   US$ 0.05", "EM PREPARAÇÃO • SEM COBRANÇA"}},
        {RenderCatalog, "{}", {}},
        {RenderCatalog, R"({"products":[]})", {}},
        {RenderEvents,
         R"({"events":[{"title":"Eclipse","description":"Dobro de ouro","startsAt":"a","endsAt":"b"}]})",
         {"Eclipse", "Dobro de ouro\na — b"}},
        {RenderEvents, R"({"events":[]})", {"Nenhum evento ativo", "Novas anomalias serão anunciadas aqui."}},
        {RenderNews, R"({"news":[{"title":"Versão 0.2","body":"Notas"}]})", {"Versão 0.2", "Notas"}},
        {RenderNews, R"({"news":[]})", {}},
        {RenderLoadouts,
         R"({"loadouts":[{"slot":2,"name":"Tanque"}]})",
         {"SLOT 2 • Tanque", "Configuração armazenada. Aplicação automática ainda não habilitada."}},
        {RenderLoadouts,
         R"({"loadouts":[]})",
         {"Nenhum preset gravado",
          "A aplicação direta aos equipamentos será vinculada ao PlayerData em uma etapa posterior."}},
        {RenderLegends,
         R"({"legends":[{"season":"S1","metric":"level","username":"ana","position":1,"value":123456}]})",
         {"#1  ANA", "S1 • level • " + G(123456) + ""}},
        {RenderLegends,
         R"({"legends":[]})",
         {"O Salão aguarda seus heróis",
          "Os primeiros recordes aparecerão após a finalização de uma temporada."}},
        {RenderFriends, R"({"friends":[]})", {}},
    };
    for (const auto& c : cases) {
        Engine::Element body;
        // The actions are left empty, so a renderer must be able to draw its buttons without any
        // callback being set.
        const Engine::Status status = c.render(body, c.reply, HubActions{});
        EXPECT_TRUE(status) << c.reply << " " << status.Error();
        EXPECT_EQ(Texts(body), c.texts) << c.reply;
    }
}

TEST(HubTabs, TheTaskTabsTakeTheirOwnCategoryAndTheAchievementsTheSecretOnes) {
    // One reply with all four categories serves each tab, so a tab that failed to filter would
    // show titles of the others.
    const std::string reply =
        R"({"tasks":[{"title":"Caçador","description":"Derrote","category":"chronicle","reward":"ouro","target":1500},)"
        R"({"title":"Oculto","category":"secret","target":1},{"title":"Marco","category":"achievement","target":2},)"
        R"({"title":"Contrato","category":"contract","target":3}]})";
    // The secret task appears under achievements, ahead of the achievement itself, because tasks
    // keep the order of the reply and are not sorted by category.
    const struct {
        const char* tab;
        Texts_ titles;
    } cases[] = {
        {"chronicle", {"CAÇADOR  •  " + G(1500) + ""}},
        {"contract", {"CONTRATO  •  3"}},
        {"achievement", {"OCULTO  •  1", "MARCO  •  2"}},
    };
    for (const auto& c : cases) {
        Engine::Element body;
        ASSERT_TRUE(RenderTasks(body, reply, c.tab));
        Texts_ titles;
        // Reads the first child of each card, which must be its title label. A card count that is
        // off shows up as a list of a different length.
        for (std::size_t i = 0; i < body.ChildCount(); ++i)
            titles.push_back(static_cast<Engine::Label&>(body.ChildAt(i).ChildAt(0)).Text());
        EXPECT_EQ(titles, c.titles) << c.tab;
    }
    Engine::Element body;
    ASSERT_TRUE(RenderTasks(body, reply, "chronicle"));
    // Index 1 is the text right after the first title. The reward is added to the description on a
    // new line of the same label.
    EXPECT_EQ(Texts(body)[1], "Derrote\nRecompensa planejada: ouro");
    // "Chronicle" with a capital does not match the tab, so category names are compared exactly. A
    // reply whose tasks are all filtered out shows the same card as an empty list or null.
    for (const char* empty :
         {R"({"tasks":[{"title":"x","category":"Chronicle"}]})", R"({"tasks":[]})", "null"}) {
        Engine::Element none;
        ASSERT_TRUE(RenderTasks(none, empty, "chronicle"));
        EXPECT_EQ(Texts(none),
                  (Texts_{"Ainda não há objetivos ativos", "O servidor publicará novos desafios."}))
            << empty;
    }
}

TEST(HubTabs, OnlyPendingRequestsAddressedToThePlayerCanBeAccepted) {
    HubActions actions;
    // The first request is addressed to "P-7", so player ids have to match without regard to case.
    actions.playerId = "p-7";
    std::vector<std::string> accepted;
    actions.acceptFriend = [&](const std::string& requester) { accepted.push_back(requester); };
    Engine::Element body;
    // One request for each outcome. Bia's is pending and addressed to the player, so it gets a
    // button. Caio's was sent by the player, who cannot accept it, and Duda's is already accepted.
    // The last is pending and addressed to the player, but its requester, "..", cannot be used as
    // part of an address.
    ASSERT_TRUE(
        RenderFriends(body,
                      R"({"friends":[{"requester":"a1","recipient":"P-7","username":"Bia","accepted":false},)"
                      R"({"requester":"p-7","recipient":"c3","username":"Caio","accepted":false},)"
                      R"({"requester":"d4","recipient":"p-7","username":"Duda","accepted":true},)"
                      R"({"requester":"..","recipient":"p-7","username":"Ponto","accepted":false}]})",
                      actions));
    EXPECT_EQ(Texts(body), (Texts_{"Bia", "Convite pendente", "ACEITAR", "Caio", "Convite pendente", "Duda",
                                   "Aliado confirmado", "Ponto", "Convite pendente"}));
    // Child 0 is Bia's card, and its children are the name, the state and the button. The callback
    // must receive the requester's id, "a1", not the name shown.
    body.ChildAt(0).ChildAt(2).Send(Engine::EventType::Click);
    EXPECT_EQ(accepted, (std::vector<std::string>{"a1"}));
}

TEST(HubTabs, MailWithAnIdThatWouldLeaveTheClaimRouteOffersNoClaim) {
    // Each id would change the claim address instead of filling one part of it: a blank one leaves
    // the part empty, and "." and ".." are resolved as path steps. The mail has an unclaimed
    // attachment, so the id is the sole reason for the missing button.
    for (const char* id : {"", "  ", ".", ".."}) {
        Engine::Element body;
        ASSERT_TRUE(RenderMail(body,
                               std::string(R"({"messages":[{"id":")") + id +
                                   R"(","subject":"s","attachments":[{"type":"gold","quantity":1}]}]})",
                               HubActions{}));
        EXPECT_TRUE(Buttons(body).empty()) << '"' << id << '"';
    }
}

TEST(HubTabs, RepliesThatDoNotReadAddNothingAndSayWhy) {
    const std::string huge(1 << 20, 'x');
    // The task renderer is not in this list because it takes the tab as a third argument and does
    // not fit the shared signature.
    const Renderer renderers[] = {RenderMail, RenderAttendance, RenderWallet,   RenderCatalog, RenderEvents,
                                  RenderNews, RenderFriends,    RenderLoadouts, RenderLegends};
    for (Renderer render : renderers) {
        // The last reply is valid JSON with a wrong type in the field that each renderer reads, so
        // one text fails for all of them: "messages" for mail, "canClaim" for attendance, "total"
        // for the wallet.
        for (const std::string& reply :
             {std::string(""), std::string("[]"), std::string("42"), std::string("{"), "\"" + huge + "\"",
              std::string(R"({"messages":"x","canClaim":"sim","total":"muito","products":{},"events":1,)"
                          R"("news":[1],"friends":"x","loadouts":{},"legends":true})")}) {
            Engine::Element body;
            const Engine::Status status = render(body, reply, HubActions{});
            EXPECT_FALSE(status) << reply.substr(0, 40);
            EXPECT_FALSE(status.Error().empty());
            // Nothing may be left behind by a failed reply, so a renderer has to finish reading
            // before it adds its first card.
            EXPECT_EQ(body.ChildCount(), 0u) << reply.substr(0, 40);
        }
    }
}

// The input is in cents: 1999 becomes 19.99, and 5 is padded to 0.05.
TEST(HubKitNumbers, PricesUseAPointAndTwoDecimalsWhateverTheCulture) {
    EXPECT_EQ(HubKit::Price(1999), "19.99");
    EXPECT_EQ(HubKit::Price(5), "0.05");
    EXPECT_EQ(HubKit::Price(0), "0.00");
    // The sign is written once, in front. Formatting the quotient and the remainder separately
    // would give -1 and -50.
    EXPECT_EQ(HubKit::Price(-150), "-1.50");
    // The smallest int, written as a difference because 2147483648 does not fit in an int. Its
    // positive counterpart does not fit either, so simply negating the cents would overflow.
    EXPECT_EQ(HubKit::Price(-2147483647 - 1), "-21474836.48");
}

TEST(HubReport, TheLastRunInSevenCardsOrItsEmptyCard) {
    Engine::Element none;
    // The result tells whether there was a run to show. A missing save and a save without a run
    // both give false, but with different cards.
    EXPECT_FALSE(RenderReport(none, nullptr));
    EXPECT_EQ(Texts(none),
              (Texts_{"Nenhum resultado disponível", "Conclua uma Fenda para registrar dados de combate."}));

    Save::PlayerSaveData save;
    Engine::Element empty;
    EXPECT_FALSE(RenderReport(empty, &save));
    EXPECT_EQ(Texts(empty)[0], "Nenhuma incursão registrada");

    // This flag alone decides whether there is a report; without it the numbers below would not be
    // shown.
    save.lastRiftRun.hasData = true;
    save.lastRiftRun.powerLevel = 12;
    save.lastRiftRun.runLevel = 3;
    // Large values are chosen to tell the two formats apart: damage, defeated enemies and gold are
    // grouped, while 1200 dodges and 1001 items are printed without a separator. Fields left unset
    // must show as 0 and not be skipped.
    save.lastRiftRun.damageDealt = 1234567;
    save.lastRiftRun.enemiesDefeated = 1500;
    save.lastRiftRun.bossesDefeated = 2;
    save.lastRiftRun.successfulDodges = 1200;
    save.lastRiftRun.goldEarned = 4000;
    save.lastRiftRun.itemsFound = 1001;
    Engine::Element running;
    EXPECT_TRUE(RenderReport(running, &save));
    // Fourteen texts make the seven cards, each with a title and one line.
    EXPECT_EQ(
        Texts(running),
        (Texts_{"INCURSÃO EM ANDAMENTO", "POWER LEVEL 12   •   NÍVEL DA INCURSÃO 3", "DANO CAUSADO",
                "" + G(1234567) + "", "DANO RECEBIDO", "0", "ESCUDOS DESTRUIDOS", "0", "INIMIGOS / CHEFES",
                "" + G(1500) + " / 2", "ESQUIVAS E CONTRA-ATAQUES", "1200 esquivas • 0 contra-ataques",
                "RECOMPENSAS DA INCURSÃO", "" + G(4000) + " ouro • 0 XP • 1001 itens"}));
    save.lastRiftRun.completed = true;
    Engine::Element finished;
    // The title follows the state of the run: neither flag means it is still going on, and
    // completed alone means it ended.
    RenderReport(finished, &save);
    EXPECT_EQ(Texts(finished)[0], "INCURSÃO FINALIZADA");
    // Completed is still set here, so victory must be looked at first, or the title would stay at
    // the plain ending.
    save.lastRiftRun.victory = true;
    Engine::Element won;
    RenderReport(won, &save);
    EXPECT_EQ(Texts(won)[0], "VITÓRIA NA FENDA");
}

}  // namespace
}  // namespace Velmo::Cloud::Hub
