/*
 * Turns records and failures into HTTP replies. An error text is wrapped in an ApiError,
 * serialised by the Reply template and written by ReplyJson, so successes and failures share one
 * content type and one place that sets the status.
 */
#include "server/api_reply.h"

#include <httplib.h>

#include "engine/core/log.h"
#include "server/api_records.h"

namespace Velmo::Server {

void ReplyJson(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json; charset=utf-8");
}

void ReplyError(httplib::Response& response, int status, std::string_view message) {
    Reply(response, status, ApiError{std::string(message)});
}

void ReplyInternalError(httplib::Response& response, std::string_view cause) {
    Engine::Log::Error(std::string("[Server] ") + std::string(cause));
    ReplyError(response, 500, StatusMessage(500));
}

std::string_view StatusMessage(int status) {
    switch (status) {
        case 400:
            return "Requisição inválida.";
        case 401:
            return Messages::kNotSignedIn;
        case 404:
            return "Rota não encontrada.";
        case 405:
            return "Método não permitido.";
        case 413:
            return "Requisição grande demais.";
        case 414:
        case 431:
            return "Cabeçalhos ou endereço grandes demais.";
        case 500:
            return "Erro interno do servidor.";
        default:
            // Other codes are split at 500: 403 gets the refused-request text, 503 the one that
            // puts the failure on the server.
            return status < 500 ? "Requisição recusada." : "O servidor não pôde atender a requisição.";
    }
}

}  // namespace Velmo::Server
