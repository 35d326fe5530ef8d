#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "child_process.h"
#include "engine/desktop/secret_service_vault.h"
#include "game/cloud/velmo_credential_vault.h"
#include "secret_scan.h"
#include "support/temp_folder.h"

namespace Velmo::Testing {
namespace {

// A session bus of the test's own with GNOME Keyring on it, its keyrings in a temporary home. The test
// program's environment points at it, so libsecret finds it as the desktop's. Unlocked, the keyring makes
// its login collection with a test password. Otherwise it has none and its first write would wait on a
// password prompt: started without a password, or left to the bus, which starts it on demand from its
// service file as a bus on a bare display does. libsecret keeps the first bus it met for the life of the
// process, so one keyring serves one test program run (CTest runs each case on its own).
enum class KeyringLogin { Unlocked, None, OnDemand };

class PrivateKeyring {
public:
    explicit PrivateKeyring(KeyringLogin login = KeyringLogin::Unlocked) {
        for (const char* program : {"/usr/bin/dbus-daemon", "/usr/bin/gnome-keyring-daemon"}) {
            if (!std::filesystem::exists(program)) {
                problem_ = std::string(program) + " is not installed";
                return;
            }
        }
        const std::filesystem::path run = home_ / "run";
        std::filesystem::create_directories(run);
        std::filesystem::permissions(run, std::filesystem::perms::owner_all);
        setenv("HOME", home_.Path().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);

        bus_ = std::make_unique<ChildProcess>(
            "/usr/bin/dbus-daemon",
            std::vector<std::string>{"--session", "--nofork", "--print-address=1",
                                     "--address=unix:path=" + (run / "bus").string()},
            home_ / "bus.log");
        const std::string address = bus_->ReadLine(10).value_or("");
        if (address.empty()) {
            problem_ = "the session bus did not start";
            return;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        const std::string daemon = "/usr/bin/gnome-keyring-daemon --foreground --components=secrets";
        if (login != KeyringLogin::OnDemand) {
            keyring_ = std::make_unique<ChildProcess>(
                "/bin/sh",
                std::vector<std::string>{"-c",
                                         login == KeyringLogin::Unlocked
                                             ? "printf %s \"$0\" | exec " + daemon + " --unlock"
                                             : "exec " + daemon + " </dev/null",
                                         kUnlockPassword},
                home_ / "keyring.log");
        }

        // Until the keyring has taken its name on the bus, calls fail at once; an unlocked one then takes a
        // moment more to make and unlock its login collection from the password it was given.
        Engine::SecretServiceVault probe(2.0);
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (probe.Get("probe").Ok() && (login != KeyringLogin::Unlocked || probe.Ready().Ok())) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        problem_ = "gnome-keyring-daemon did not answer on the session bus";
    }
    ~PrivateKeyring() {
        keyring_.reset();
        bus_.reset();
    }

    // Empty when the keyring runs.
    const std::string& Problem() const { return problem_; }
    std::filesystem::path DataFolder() const { return home_ / "data"; }

    static constexpr const char* kUnlockPassword = "senha-do-chaveiro-de-teste";

private:
    TempFolder home_;
    std::unique_ptr<ChildProcess> bus_;
    std::unique_ptr<ChildProcess> keyring_;
    std::string problem_;
};

TEST(RealKeyringTest, RemembersReplacesAndForgetsAnAccountsPassword) {
    PrivateKeyring keyring;
    if (!keyring.Problem().empty()) GTEST_SKIP() << "no keyring daemon: " << keyring.Problem();

    Engine::SecretServiceVault secrets;
    const Cloud::VelmoCredentialVault vault(&secrets);
    EXPECT_TRUE(secrets.Ready().Ok()) << secrets.Ready().Error();
    EXPECT_TRUE(vault.Supported());
    EXPECT_FALSE(vault.Read("Ana").has_value());

    const std::string first = "sênha-çom-acentos-🙂";
    ASSERT_TRUE(vault.Store("Ana", first));
    EXPECT_EQ(vault.Read("  ana ").value_or("none"), first);
    ASSERT_TRUE(vault.Store("ANA", "segunda-senha-1"));
    EXPECT_EQ(vault.Read("Ana").value_or("none"), "segunda-senha-1");
    ASSERT_TRUE(vault.Store("Bruno", "senha-do-bruno"));

    // Another vault, as a later run of the game would open, reads what the keyring keeps.
    Engine::SecretServiceVault later;
    const Cloud::VelmoCredentialVault again(&later);
    EXPECT_EQ(again.Read("ana").value_or("none"), "segunda-senha-1");
    EXPECT_TRUE(again.Delete("Ana"));
    EXPECT_FALSE(vault.Read("Ana").has_value());
    EXPECT_TRUE(again.Delete("Ana"));
    EXPECT_EQ(vault.Read("Bruno").value_or("none"), "senha-do-bruno");

    // What the keyring writes to disk is its own encrypted file, never the password as typed.
    EXPECT_GE(ExpectNoSecretInFiles(keyring.DataFolder(), {first, "segunda-senha-1", "senha-do-bruno"}), 1);
}

// The keyring answers reads, but nothing could be stored without a person to answer the prompt: the
// device has no usable vault, and asking costs no prompt's wait.
class KeyringWithoutLogin : public testing::TestWithParam<KeyringLogin> {};

TEST_P(KeyringWithoutLogin, IsNoVault) {
    PrivateKeyring keyring(GetParam());
    if (!keyring.Problem().empty()) GTEST_SKIP() << "no keyring daemon: " << keyring.Problem();

    Engine::SecretServiceVault secrets(2.0);
    ASSERT_TRUE(secrets.Get("probe").Ok());
    const auto start = std::chrono::steady_clock::now();
    const Engine::Status ready = secrets.Ready();
    EXPECT_FALSE(ready.Ok());
    EXPECT_FALSE(Cloud::VelmoCredentialVault(&secrets).Supported());
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    EXPECT_EQ(ready.Error().rfind("keyring", 0), 0u) << ready.Error();
}

INSTANTIATE_TEST_SUITE_P(StartedOrOnDemand, KeyringWithoutLogin,
                         testing::Values(KeyringLogin::None, KeyringLogin::OnDemand),
                         [](const testing::TestParamInfo<KeyringLogin>& param) {
                             return param.param == KeyringLogin::None ? "Started" : "OnDemand";
                         });

}  // namespace
}  // namespace Velmo::Testing
