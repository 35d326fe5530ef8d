/*
 * Starts the server program as a child process and checks it from outside: the address it prints,
 * the requests it answers and its exit status. The first line of output carries the manifest
 * address, from which BaseOf cuts the base that the client talks to. A second run on the same data
 * folder and port shows that accounts outlast the process.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server_client.h"
#include "support/temp_folder.h"

extern char** environ;

namespace Velmo::Testing {
namespace {

// orvandel-server running in a process of its own, with its standard output read back.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ORVANDEL_SERVER);
        std::vector<char*> argv;
        // The pointers lead into the strings of arguments, so they are taken only after the
        // insert, which may move those strings.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int output[2];
        EXPECT_EQ(::pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        EXPECT_EQ(posix_spawn(&pid_, ORVANDEL_SERVER, &actions, nullptr, argv.data(), environ), 0);
        // The parent then closes its copy of the write end; while that stayed open, reading would
        // never reach the end of the output after the program exits.
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        output_ = ::fdopen(output[0], "r");
    }
    ~ServerProcess() {
        // Stop resets pid_, so a process already waited for is not signalled again.
        if (pid_ > 0) Stop(SIGKILL);
        std::fclose(output_);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The first line of output without its line end; empty when the program ended first.
    std::string FirstLine() {
        char line[512] = {};
        if (std::fgets(line, sizeof line, output_) == nullptr) return {};
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    // The exit status, or -1 when the program did not exit by itself.
    int Stop(int signal) {
        // Signal 0 sends nothing and just waits for the program to end by itself.
        if (signal != 0) ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

std::string BaseOf(const std::string& manifestUrl) {
    const std::string suffix = "/endpoint.json";
    // An address that is nothing but the suffix, or lacks it, gives an empty base, which the
    // caller's check then rejects.
    if (manifestUrl.size() <= suffix.size() || !manifestUrl.ends_with(suffix)) return {};
    return manifestUrl.substr(0, manifestUrl.size() - suffix.size());
}

TEST(ServerProgram, PrintsItsManifestAddressServesAndStopsOnASignal) {
    TempFolder folder;
    const std::string data = (folder / "data").string();
    std::string port;
    {
        ServerProcess server({"--data-dir", data});
        const std::string base = BaseOf(server.FirstLine());
        ASSERT_TRUE(base.starts_with("http://127.0.0.1:")) << base;
        const ServerClient client(base);
        EXPECT_EQ(client.Get("/endpoint.json").Text("apiUrl"), base);
        client.SignUp("Ayla");
        // Status 0 shows that the program handled the signal; being killed by it would give -1.
        EXPECT_EQ(server.Stop(SIGTERM), 0);
        // The last colon is the one before the port, as the scheme has one too.
        port = base.substr(base.rfind(':') + 1);
    }
    // The port just freed, asked for by number; the account outlives the process, and the content folder's
    // missions are served.
    ServerProcess server({"--data-dir", data, "--port", port, "--content", ORVANDEL_CONTENT});
    const std::string manifest = server.FirstLine();
    EXPECT_EQ(manifest, "http://127.0.0.1:" + port + "/endpoint.json");
    const ServerClient client(BaseOf(manifest));
    const Answer login = client.Login("Ayla", "senha-secreta-1");
    EXPECT_EQ(login.status, 200);
    const Answer missions = client.Get("/api/v21/missions", login.Text("accessToken"));
    EXPECT_EQ(missions.status, 200);
    EXPECT_NE(missions.body.find(R"("category":"daily")"), std::string::npos) << missions.body;
    EXPECT_EQ(server.Stop(SIGINT), 0);

    ServerProcess withoutData({});
    EXPECT_EQ(withoutData.FirstLine(), "");
    EXPECT_NE(withoutData.Stop(0), 0);
}

}  // namespace
}  // namespace Velmo::Testing
