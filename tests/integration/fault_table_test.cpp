#include <string>

#include <gtest/gtest.h>

#include "../server/server_client.h"
#include "live_cloud.h"
#include "support/log_expectations.h"

namespace Velmo::Testing {
namespace {

constexpr const char* kConflict =
    "Conflito 409: save remoto mudou. Nenhum dado foi sobrescrito. Saia e entre novamente para reconciliar.";
constexpr const char* kAccessLost =
    "Sessão expirada ou acesso negado. Faça login novamente; cache pendente preservado.";
constexpr const char* kRecovered = "Progresso pendente recuperado deste dispositivo; sincronizando.";

// The requests of a sign-in, in order, and the upload.
enum class Step { Manifest, Login, SaveFetch, Creation, Upload };

enum class Trouble { Refused, TimeOut, LostReply, Status401, Status409, Status500, Garbage };

constexpr const char* Route(Step step) {
    switch (step) {
        case Step::Manifest:
            return "GET /endpoint.json";
        case Step::Login:
            return "POST /api/auth/login";
        case Step::SaveFetch:
            return "GET /api/save";
        case Step::Creation:
        case Step::Upload:
            return "PUT /api/save";
    }
    return "";
}

// The request answered just before the step's, after which the listener closes to refuse it.
constexpr const char* RouteBefore(Step step) {
    switch (step) {
        case Step::Login:
            return "GET /endpoint.json";
        case Step::SaveFetch:
            return "POST /api/auth/login";
        case Step::Creation:
            return "GET /api/save";
        default:
            return "";
    }
}

struct Row {
    Step step;
    Trouble trouble;
    // The sign-in's message or the upload's warning, whole; a prefix when `prefixOnly`.
    const char* message;
    bool prefixOnly = false;
};

std::string Name(const Row& row);

// Names the row in test names and messages, in place of its bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << Name(row); }

std::string Name(const Row& row) {
    static constexpr const char* kSteps[] = {"Manifest", "Login", "SaveFetch", "Creation", "Upload"};
    static constexpr const char* kTroubles[] = {"Refused",   "TimeOut",   "LostReply", "Status401",
                                                "Status409", "Status500", "Garbage"};
    return std::string(kSteps[static_cast<int>(row.step)]) + "_" + kTroubles[static_cast<int>(row.trouble)];
}

Fault FaultFor(Trouble trouble) {
    switch (trouble) {
        case Trouble::TimeOut:
            return {.kind = Fault::Kind::Delay, .delaySeconds = 7.0};
        case Trouble::LostReply:
            return {.kind = Fault::Kind::LoseReply};
        case Trouble::Status401:
            return {Fault::Kind::Replace, 401,
                    R"({"message":"Sessão inválida ou expirada. Faça login novamente."})"};
        case Trouble::Status409:
            return {Fault::Kind::Replace, 409,
                    R"({"message":"O save mudou em outro lugar.","currentVersion":9})"};
        case Trouble::Status500:
            return {Fault::Kind::Replace, 500, R"({"message":"Erro interno do servidor."})"};
        case Trouble::Garbage:
            return {.kind = Fault::Kind::Corrupt};
        case Trouble::Refused:
            break;
    }
    return {};
}

using GoldAndVersion = std::pair<std::int64_t, std::int64_t>;

class FaultTest : public LiveCloudTest, public testing::WithParamInterface<Row> {
protected:
    // The listener closes just before the step's request, or the fault waits for it.
    void Arm(const Row& row) {
        if (row.trouble != Trouble::Refused) return Proxy().Arm(Route(row.step), FaultFor(row.trouble));
        if (row.step == Step::Manifest || row.step == Step::Upload) return Proxy().StopListening();
        Proxy().RefuseAfter(RouteBefore(row.step));
    }

    static void ExpectMessage(const Row& row, const std::string& message) {
        if (row.prefixOnly) {
            EXPECT_EQ(message.rfind(row.message, 0), 0u) << message;
        } else {
            EXPECT_EQ(message, row.message);
        }
    }

    // The gold and version of the account's save on the server.
    GoldAndVersion OnServer(const std::string& username) {
        const ServerClient server(LocalServer().BaseUrl());
        const std::string token = server.Login(username, kPassword).Text("accessToken");
        const Answer save = server.Get("/api/save", token);
        return {save.Number("save.gold"), save.Number("version")};
    }
};

class SignInFaultTest : public FaultTest {};
class FirstSaveFaultTest : public FaultTest {};
class UploadFaultTest : public FaultTest {};

// Sign-in of an account whose last play is still pending on the device: whatever the fault, the sign-in
// fails with its message, and the next one takes the play up and uploads it.
TEST_P(SignInFaultTest, LosesNoProgress) {
    const Row row = GetParam();
    auto device = NewDevice();
    device->Start();
    ASSERT_TRUE(device->SignIn("Dora", true).ok);
    ASSERT_TRUE(device->Earn(40));
    ASSERT_TRUE(device->Sync());
    ASSERT_TRUE(device->Earn(3));  // the app is closed before this one goes up
    const std::int32_t played = device->Player().Gold();
    device->Start();

    Arm(row);
    const SignInOutcome failed = device->SignIn("Dora");
    EXPECT_FALSE(failed.ok);
    ExpectMessage(row, failed.message);
    EXPECT_FALSE(device->Client().IsSessionReady());

    Proxy().Listen();
    const SignInOutcome recovered = device->SignIn("Dora");
    ASSERT_TRUE(recovered.ok) << recovered.message;
    EXPECT_EQ(recovered.message, kRecovered);
    EXPECT_EQ(device->Player().Gold(), played);
    ASSERT_TRUE(device->Sync());
    EXPECT_EQ(OnServer("Dora"), GoldAndVersion(played, device->Client().ServerSaveVersion()));
}

// Registration whose first save fails to go up: the next sign-in finds the account with a first save.
TEST_P(FirstSaveFaultTest, LeavesAUsableAccount) {
    const Row row = GetParam();
    auto device = NewDevice();
    device->Start();
    Arm(row);
    const SignInOutcome failed = device->SignIn("Enzo", true);
    EXPECT_FALSE(failed.ok);
    ExpectMessage(row, failed.message);
    EXPECT_FALSE(device->Client().IsSessionReady());

    Proxy().Listen();
    const SignInOutcome recovered = device->SignIn("Enzo");
    ASSERT_TRUE(recovered.ok) << recovered.message;
    EXPECT_EQ(recovered.message, "");
    ASSERT_TRUE(device->Earn(8));
    ASSERT_TRUE(device->Sync());
    EXPECT_EQ(OnServer("Enzo"),
              GoldAndVersion(device->Player().Gold(), device->Client().ServerSaveVersion()));
}

// An upload that meets the fault keeps the play pending on the device until it goes up: by itself after
// a passing fault, or after signing in again when uploads stopped.
TEST_P(UploadFaultTest, LosesNoProgress) {
    const Row row = GetParam();
    auto device = NewDevice();
    device->Start();
    ASSERT_TRUE(device->SignIn("Fabi", true).ok);
    const std::int32_t version = device->Client().ServerSaveVersion();

    Arm(row);
    std::optional<ExpectLog> conflictLogged;
    if (row.trouble == Trouble::Status409) conflictLogged.emplace(Engine::LogLevel::Warning, kConflict);
    ASSERT_TRUE(device->Earn(60));
    const std::int32_t played = device->Player().Gold();
    ASSERT_TRUE(device->RunUntil([&] { return !device->Client().LastWarning().empty(); }));
    ExpectMessage(row, device->Client().LastWarning());
    conflictLogged.reset();
    EXPECT_TRUE(device->Client().IsSyncPending());

    Proxy().Listen();
    const bool stopped = device->Client().HasConflict();
    EXPECT_EQ(stopped, row.trouble == Trouble::Status401 || row.trouble == Trouble::Status409);
    if (stopped) {
        device->Client().Logout();
        const SignInOutcome again = device->SignIn("Fabi");
        ASSERT_TRUE(again.ok);
        EXPECT_EQ(again.message, kRecovered);
    }
    ASSERT_TRUE(device->Sync());
    EXPECT_EQ(device->Client().LastWarning(), "");
    // The client knows the server's version: nothing it sent was taken for another device's.
    EXPECT_EQ(OnServer("Fabi"), GoldAndVersion(played, device->Client().ServerSaveVersion()));
    EXPECT_GT(device->Client().ServerSaveVersion(), version);
}

constexpr const char* kJsonStorage = "Não foi possível consultar JSONStorage: ";
constexpr const char* kFetch = "Não foi possível obter o save: ";
constexpr const char* kCreate = "Não foi possível criar o save 0.1.2: ";
constexpr const char* kSync = "Sincronização pendente: ";

std::string Join(const char* a, const char* b) { return std::string(a) + b; }

// Texts of the transport's failures and of the fault bodies above.
const std::string kRows[][7] = {
    {Join(kJsonStorage, "connection refused"), Join(kJsonStorage, "timed out"),
     Join(kJsonStorage, "empty reply"), Join(kJsonStorage, "Unauthorized"), Join(kJsonStorage, "Conflict"),
     Join(kJsonStorage, "Internal Server Error"), "JSON inválido: "},
    {"connection refused", "timed out", "empty reply",
     "401: Sessão inválida ou expirada. Faça login novamente.", "409: O save mudou em outro lugar.",
     "500: Erro interno do servidor.", "Resposta inválida de login: "},
    {Join(kFetch, "connection refused"), Join(kFetch, "timed out"), Join(kFetch, "empty reply"),
     Join(kFetch, "401: Sessão inválida ou expirada. Faça login novamente."),
     Join(kFetch, "409: O save mudou em outro lugar."), Join(kFetch, "500: Erro interno do servidor."),
     "Save remoto inválido: "},
    {Join(kCreate, "connection refused"), Join(kCreate, "timed out"), Join(kCreate, "empty reply"),
     Join(kCreate, "401: Sessão inválida ou expirada. Faça login novamente."),
     Join(kCreate, "409: O save mudou em outro lugar."), Join(kCreate, "500: Erro interno do servidor."), ""},
    {Join(kSync, "connection refused"), Join(kSync, "timed out"), Join(kSync, "empty reply"), kAccessLost,
     kConflict, Join(kSync, "500: Erro interno do servidor."), "Resposta do save inválida: "},
};

std::vector<Row> RowsOf(std::initializer_list<Step> steps) {
    std::vector<Row> rows;
    for (const Step step : steps) {
        for (int trouble = 0; trouble < 7; ++trouble) {
            const bool garbage = static_cast<Trouble>(trouble) == Trouble::Garbage;
            rows.push_back({step, static_cast<Trouble>(trouble),
                            kRows[static_cast<int>(step)][trouble].c_str(), garbage});
        }
    }
    return rows;
}

std::string RowName(const testing::TestParamInfo<Row>& info) { return Name(info.param); }

INSTANTIATE_TEST_SUITE_P(EachRequest, SignInFaultTest,
                         testing::ValuesIn(RowsOf({Step::Manifest, Step::Login, Step::SaveFetch})), RowName);
INSTANTIATE_TEST_SUITE_P(EachFault, FirstSaveFaultTest, testing::ValuesIn(RowsOf({Step::Creation})), RowName);
INSTANTIATE_TEST_SUITE_P(EachFault, UploadFaultTest, testing::ValuesIn(RowsOf({Step::Upload})), RowName);

}  // namespace
}  // namespace Velmo::Testing
