#pragma once

// The player hub's twelve tabs and the renderers that turn a server reply into cards. A renderer reads
// the whole reply first: one that does not read adds nothing and hands back the reader's message. The
// buttons a card offers call back through HubActions, which the hub fills in.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Engine {
class Element;
class TextField;
}  // namespace Velmo::Engine

namespace Velmo::Save {
struct PlayerSaveData;
}

namespace Velmo::Cloud::Hub {

struct TabInfo {
    std::string_view id;
    std::string_view button;
    std::string_view heading;
    std::string_view subheading;
};

inline constexpr std::string_view kTaskNote =
    "Objetivos informativos. Resgates serão habilitados após validação de progresso pelo servidor.";

inline constexpr std::array<TabInfo, 12> kTabs{{
    {"mail", "CORREIO IMPERIAL", "CORREIO IMPERIAL",
     "Mensagens oficiais e Keldrins. Itens, heróis e ouro ficam registrados para entrega futura ao "
     "inventário."},
    {"presence", "PRESENÇA", "RECOMPENSAS DE PRESENÇA",
     "Cada dia é contabilizado em UTC. Anexos chegam ao Correio Imperial."},
    {"shop", "KELDRINS E PACOTES", "KELDRINS  /  TESOUROS DA FENDA",
     "Preços em dólares americanos (USD). Compras reais ainda não habilitadas."},
    {"chronicle", "CRÔNICAS", "CRÔNICAS DA FENDA", kTaskNote},
    {"contract", "CONTRATOS", "CONTRATOS IMPERIAIS", kTaskNote},
    {"achievement", "CONQUISTAS", "CODEX DE CONQUISTAS", kTaskNote},
    {"events", "EVENTOS", "ANOMALIAS DA FENDA", "Eventos globais agendados pelo servidor."},
    {"news", "NOVIDADES", "CENTRAL DE NOVIDADES", "Atualizações, notícias e comunicados oficiais."},
    {"friends", "AMIGOS", "ALIADOS DA FENDA", "Solicitações de amizade entre contas PC e Android."},
    {"loadouts", "ARSENAL", "ARSENAL DE CONFIGURAÇÕES",
     "Até 5 configurações por conta — armazenamento no servidor."},
    {"legends", "SALÃO DAS LENDAS", "SALÃO DAS LENDAS",
     "Recordes preservados após o encerramento de cada temporada."},
    {"report", "RELATÓRIO", "RELATÓRIO DE INCURSÃO", "Desempenho pessoal da última Fenda."},
}};

const TabInfo* FindTab(std::string_view id);
// The route a tab fetches; empty for the report and for ids outside the table. The shop fetches two.
std::string_view TabRoute(std::string_view id);
inline constexpr std::string_view kWalletRoute = "/api/v20/wallet";
inline constexpr std::string_view kCatalogRoute = "/api/v20/catalog";

struct HubActions {
    std::function<void(const std::string& mailId)> claimMail;
    std::function<void()> registerAttendance;
    std::function<void(const std::string& requester)> acceptFriend;
    std::function<void(Engine::TextField& name)> sendInvite;
    // The signed-in player's id, to tell the requests addressed to them.
    std::string playerId;
};

// A tab's renderer for a server reply; the report and the friend form have their own.
using Renderer = Engine::Status (*)(Engine::Element& body, std::string_view reply, const HubActions& actions);
Renderer TabRenderer(std::string_view id);

Engine::Status RenderMail(Engine::Element& body, std::string_view reply, const HubActions& actions);
Engine::Status RenderAttendance(Engine::Element& body, std::string_view reply, const HubActions& actions);
Engine::Status RenderWallet(Engine::Element& body, std::string_view reply, const HubActions& actions);
Engine::Status RenderCatalog(Engine::Element& body, std::string_view reply, const HubActions& actions);
// The task tabs: their own category; the achievements also take "secret".
Engine::Status RenderTasks(Engine::Element& body, std::string_view reply, std::string_view tab);
Engine::Status RenderEvents(Engine::Element& body, std::string_view reply, const HubActions& actions);
Engine::Status RenderNews(Engine::Element& body, std::string_view reply, const HubActions& actions);
Engine::Status RenderFriends(Engine::Element& body, std::string_view reply, const HubActions& actions);
Engine::Status RenderLoadouts(Engine::Element& body, std::string_view reply, const HubActions& actions);
Engine::Status RenderLegends(Engine::Element& body, std::string_view reply, const HubActions& actions);

// The friend request form: the name field and its button.
void AddFriendForm(Engine::Element& body, const HubActions& actions);
// The last run of the save, or its empty card; true when the seven cards were shown.
bool RenderReport(Engine::Element& body, const Save::PlayerSaveData* save);

}  // namespace Velmo::Cloud::Hub
