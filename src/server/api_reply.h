#pragma once

// Replies of the HTTP API: JSON bodies, and the ApiError of every failure with a message in Portuguese for
// the player. Failures of the server itself are logged here, without anything a request carried.

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace httplib {
struct Response;
}

namespace Velmo::Server {

void ReplyJson(httplib::Response& response, int status, const std::string& body);

template <Engine::Record T>
void Reply(httplib::Response& response, int status, const T& record) {
    ReplyJson(response, status, Engine::ToJson(record));
}

void ReplyError(httplib::Response& response, int status, std::string_view message);
// 500, with the cause in the log only.
void ReplyInternalError(httplib::Response& response, std::string_view cause);

// The player's message for a failure status that no handler described (an unknown route, a body over
// the bound, a request that does not parse).
std::string_view StatusMessage(int status);

namespace Messages {
inline constexpr std::string_view kInvalidJson = "JSON inválido.";
inline constexpr std::string_view kBadCredentials = "Usuário ou senha inválidos.";
inline constexpr std::string_view kBadUserName = "Usuário: 3 a 24 caracteres (letras, números, _ ou -).";
inline constexpr std::string_view kBadPassword = "Senha: de 10 a 128 caracteres.";
inline constexpr std::string_view kNameTaken = "Este nome de usuário já está em uso.";
inline constexpr std::string_view kNotSignedIn = "Sessão inválida ou expirada. Faça login novamente.";
inline constexpr std::string_view kNoSave = "Nenhum save encontrado para esta conta.";
inline constexpr std::string_view kStaleVersion = "Versão do save desatualizada.";
inline constexpr std::string_view kInvalidMission = "Missão inválida.";
inline constexpr std::string_view kUnknownMission = "Missão não encontrada.";
inline constexpr std::string_view kMissionClaimed = "Recompensa já resgatada neste período.";
inline constexpr std::string_view kMissionIncomplete = "A missão ainda não foi concluída.";
inline constexpr std::string_view kUnknownMetric = "Categoria de ranking não encontrada.";
inline constexpr std::string_view kBadPage = "Página inválida: page de 1 em diante e pageSize de 1 a 100.";
inline constexpr std::string_view kUnknownMail = "Mensagem não encontrada.";
inline constexpr std::string_view kMailClaimed = "Os anexos desta mensagem já foram resgatados.";
inline constexpr std::string_view kNothingAttached = "Esta mensagem não tem anexos.";
inline constexpr std::string_view kAttendanceDone = "Presença de hoje já registrada. Volte amanhã.";
inline constexpr std::string_view kBadFriendName = "Informe um nome válido.";
inline constexpr std::string_view kUnknownPlayer = "Jogador não encontrado.";
inline constexpr std::string_view kFriendSelf = "Você não pode enviar um convite para si mesmo.";
inline constexpr std::string_view kNoFriendRequest = "Convite não encontrado.";
inline constexpr std::string_view kAlreadyFriends = "Este convite já foi aceito.";
inline constexpr std::string_view kBadPulse = "Sessão de presença inválida.";
inline constexpr std::string_view kNoMedia = "Imagem não encontrada.";
}  // namespace Messages

}  // namespace Velmo::Server
