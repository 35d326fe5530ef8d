/*
 * Gives a test a real server it can fill with content before starting, then talk to over HTTP as
 * one or more signed-up players. SetUp only makes the folders, so a test writes its content files,
 * calls Start, and signs players up after that. Each request goes through a new client built from
 * the running server's address. Upload keeps the save version per token, so tests can send save
 * after save without tracking versions themselves.
 */
#pragma once

// A local server on a content folder of the test's own and a fixed clock, with the requests the tests of
// the online routes repeat.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/core/manual_clock.h"
#include "server/local_server.h"
#include "server_client.h"
#include "support/temp_folder.h"

namespace Velmo::Testing {

// The fields must form a real date, because the result is unwrapped without a check.
inline Engine::DateTime UtcAt(int year, int month, int day, int hour = 0) {
    return *Engine::DateTime::FromCivil({.year = year, .month = month, .day = day, .hour = hour});
}

class LiveServerTest : public testing::Test {
protected:
    struct Player {
        std::string token;
        std::string id;
    };

    void SetUp() override { std::filesystem::create_directories(folder_ / "content/server/live-media"); }

    // Writes a file below the content folder's "server/".
    void WriteContent(const std::string& name, std::string_view text) {
        const std::filesystem::path path = folder_ / "content/server" / name;
        // A name may hold subfolders, such as "live-media/a.json"; they are made on the way. An
        // existing file is replaced whole.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    void Start() {
        // Any earlier server goes first, so a second call reopens the same data folder with no
        // other server of this fixture on it. Port 0 lets the system choose a free port.
        server_.reset();
        auto started = Server::LocalServer::Start({.dataDirectory = folder_ / "data",
                                                   .contentDirectory = folder_ / "content",
                                                   .port = 0,
                                                   .clock = &clock_});
        ASSERT_TRUE(started) << started.Error();
        server_ = std::move(started).Value();
    }

    ServerClient Client() const { return ServerClient(server_->BaseUrl()); }

    Player SignUp(std::string_view name) const {
        const Answer answer = Client().Register(name, "senha-secreta-1");
        // EXPECT, as ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(answer.status, 200) << answer.body;
        return {answer.Text("accessToken"), answer.Text("player.id")};
    }

    void Upload(const Player& player, const std::string& save) {
        // A token not seen before gives version 0, which is what a first save must send. If the
        // reply says 1, the next upload sends 1. A new token for the same player would begin at 0
        // again.
        const Answer answer = Client().PutSave(player.token, versions_[player.token], save);
        ASSERT_EQ(answer.status, 200) << answer.body;
        versions_[player.token] = answer.Number("version");
    }

    Answer Get(std::string_view path, const Player& player) const { return Client().Get(path, player.token); }
    Answer Post(std::string_view path, const Player& player, std::string_view body = "{}") const {
        return Client().Send("POST", path, body, "Bearer " + player.token);
    }

    static boost::json::value Parse(const Answer& answer) {
        boost::json::error_code error;
        boost::json::value value = boost::json::parse(answer.body, error);
        EXPECT_FALSE(error) << answer.body;
        return value;
    }

    // folder_ and clock_ are declared before server_, so they are destroyed after it; the server
    // holds a pointer to the clock.
    TempFolder folder_;
    // A Tuesday.
    Engine::ManualClock clock_{UtcAt(2026, 12, 29, 10)};
    std::unique_ptr<Server::LocalServer> server_;
    std::map<std::string, std::int64_t> versions_;
};

}  // namespace Velmo::Testing
