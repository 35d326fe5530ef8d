#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "live_cloud.h"
#include "secret_scan.h"
#include "support/log_expectations.h"

namespace Velmo::Testing {
namespace {

using SecretsTest = LiveCloudTest;

// A session with a wrong password, a conflict, a server error, a sign-out and a sign-in again: no log line
// and no file of the device or the server holds a password or a token.
TEST_F(SecretsTest, NoTokenOrPasswordReachesALogLineOrAFile) {
    const std::string wrongPassword = "senha-errada-tentada";
    LogRecorder log;
    {
        ExpectLog conflict(Engine::LogLevel::Warning, "[Velmo Cloud] Conflito 409");
        auto device = NewDevice();
        device->Start();
        ASSERT_TRUE(device->SignIn("Hana", true).ok);
        EXPECT_FALSE(device->SignIn("Hana", false, wrongPassword).ok);
        ASSERT_TRUE(device->SignIn("Hana").ok);

        Proxy().Arm("PUT /api/save",
                    {Fault::Kind::Replace, 500, R"({"message":"Erro interno do servidor."})"});
        ASSERT_TRUE(device->Earn(5));
        ASSERT_TRUE(device->Sync());
        Proxy().Arm("PUT /api/save", {Fault::Kind::Replace, 409, R"({"message":"O save mudou."})"});
        ASSERT_TRUE(device->Earn(6));
        ASSERT_TRUE(device->RunUntil([&] { return device->Client().HasConflict(); }));
        device->Client().Logout();
        ASSERT_TRUE(device->SignIn("Hana").ok);
        ASSERT_TRUE(device->Sync());
        device->Stop();

        std::vector<std::string> secrets = Proxy().Tokens();
        EXPECT_EQ(secrets.size(), 3u) << "each of the three sign-ins has a token of its own";
        secrets.insert(secrets.end(), {kPassword, wrongPassword});
        LocalServer().Stop();
        EXPECT_GE(ExpectNoSecretInFiles(device->Folder(), secrets), 2);
        EXPECT_GE(ExpectNoSecretInFiles(ServerFolder(), secrets), 1);
        const std::vector<std::string> lines = log.Lines();
        EXPECT_FALSE(lines.empty());
        for (const std::string& line : lines) ExpectNoSecretIn(line, secrets, "the log line " + line);
    }
}

}  // namespace
}  // namespace Velmo::Testing
