/*
 * Checks what a live server gives out from its content folder: the live snapshot, the speed limit,
 * the hub's lists and the pictures, together with the heartbeat that records who is playing. The
 * fixture writes a working live file and one picture but does not start the server, so each test
 * first adds, removes or breaks files and then calls `Start`. Edits made after that test the
 * reload, where a bad file must leave the last good copy in service. The last test needs no server
 * and checks the game's own content files.
 */
#include <chrono>

#include "live_server_fixture.h"
#include "server/database.h"
#include "server/server_content.h"
#include "support/log_expectations.h"

namespace Velmo::Testing {
namespace {

using boost::json::value;

// The eight bytes that open a PNG file, then filler. That is enough to be served as an image,
// though no program could draw it.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, 'p');

// `extraEntry` lands right behind the hero, so it must begin with a comma, and it becomes entry 1,
// the index that the expected errors below name.
std::string LiveFile(std::string_view version, int speed, std::string_view extraEntry = {}) {
    return R"({"version": ")" + std::string(version) + R"(",
  "maintenance": {"startsAt": "2026-12-29T10:10:00Z", "message": "Contagem do cofre."},
  "speed": {"maxMultiplier": )" +
           std::to_string(speed) + R"(},
  "entries": [
    {"kind": "hero", "slug": "vigia", "document": {"title": "Vigia", "spriteUrl": "/live-media/heroes/vigia.png",
     "rarity": 3, "dodge": 46}}
    )" + std::string(extraEntry) +
           "]}";
}

// `Start` is left to the tests, because some of them must change the files before the server comes
// up.
class LiveContentTest : public LiveServerTest {
protected:
    void SetUp() override {
        LiveServerTest::SetUp();
        WriteContent("live-media/heroes/vigia.png", kPng);
        WriteContent("live.json", LiveFile("v1", 32));
    }

    // Rewrites a live file so that its change shows even within the file system's time resolution.
    void Edit(const std::string& name, std::string_view text) {
        const std::filesystem::path path = folder_ / "content/server" / name;
        // Read before the write, so each edit is dated two seconds after the one before it, and
        // several edits within one second still differ. The file must already exist, or this call
        // throws.
        const auto before = std::filesystem::last_write_time(path);
        WriteContent(name, text);
        std::filesystem::last_write_time(path, before + std::chrono::seconds(2));
    }
};

TEST_F(LiveContentTest, TheSnapshotAndSpeedFollowTheLiveFileAsItIsEdited) {
    Start();
    const Player ayla = SignUp("Ayla");
    value snapshot = Parse(Get("/api/live/snapshot", ayla));
    EXPECT_EQ(snapshot.at("version"), "v1");
    // The time comes from the fixture's clock, which stands at 10:00:00, not from the machine.
    EXPECT_EQ(snapshot.at("checkedAt"), "2026-12-29T10:00:00.0000000Z");
    ASSERT_EQ(snapshot.at("entries").as_array().size(), 1u);
    // This refers into `snapshot`, so it must not be used once `snapshot` is assigned again below.
    const value& hero = snapshot.at("entries").as_array()[0];
    EXPECT_EQ(hero.at("kind"), "hero");
    EXPECT_EQ(hero.at("slug"), "vigia");
    EXPECT_EQ(hero.at("document").at("spriteUrl"), "/live-media/heroes/vigia.png");
    // The live file names no `counterAttack`, so the server itself adds this value to the
    // document.
    EXPECT_EQ(hero.at("document").at("counterAttack"), 40);
    EXPECT_EQ(snapshot.at("maintenance").at("startsAt"), "2026-12-29T10:10:00Z");
    // The maintenance starts at 10:10 and the clock stands at 10:00, so it is announced but not
    // yet active.
    EXPECT_FALSE(snapshot.at("maintenance").at("active").as_bool());
    EXPECT_EQ(Get("/api/v21/speed", ayla).body, R"({"maxMultiplier":32})");

    // The server is not restarted: the next request must already show the edit.
    Edit("live.json",
         LiveFile("v2", 128, R"(,{"kind": "event", "slug": "noite", "document": {"title": "Noite"}})"));
    snapshot = Parse(Get("/api/live/snapshot", ayla));
    EXPECT_EQ(snapshot.at("version"), "v2");
    EXPECT_EQ(snapshot.at("entries").as_array().size(), 2u);
    EXPECT_EQ(Get("/api/v21/speed", ayla).Number("maxMultiplier"), 128);

    // A half-saved file, or one that breaks a rule, leaves the last good copy in service.
    const std::pair<std::string, std::string> broken[] = {
        {R"({"version": "v3", "entries": [)", "server/live.json"},
        {LiveFile("v3", 48), "$.speed.maxMultiplier"},
        {LiveFile("v3", 64, R"(,{"kind": "hero", "slug": "vigia", "document": {"title": "Outra"}})"),
         "$.entries[1].slug"},
        {LiveFile(
             "v3", 64,
             R"(,{"kind": "item", "slug": "x", "document": {"title": "X", "spriteUrl": "/live-media/../live.json"}})"),
         "$.entries[1].document.spriteUrl"},
        // The game reads an effect's kind as a number, and drops a whole snapshot that names one.
        {LiveFile(
             "v3", 64,
             R"(,{"kind": "item", "slug": "x", "document": {"title": "X", "effects": [{"effectType": "MinimumD20Roll"}]}})"),
         "$.entries[1].document.effects[0].effectType"},
        {LiveFile(
             "v3", 64,
             R"(,{"kind": "item", "slug": "x", "document": {"title": "X", "effects": [{"effectType": 0}]}})"),
         "$.entries[1].document.effects[0].effectType"},
    };
    // Each row pairs a bad file with the text that the logged error must hold, mostly the path of
    // the bad value. A speed of 48 is refused though it lies between the accepted 32 and 128, so
    // the rule is more than a range.
    for (const auto& [text, problem] : broken) {
        // Both expectations stand before the edit, so that they are in place when the server reads
        // the broken file.
        ExpectLog logged(Engine::LogLevel::Error, problem);
        ExpectLog kept(Engine::LogLevel::Error, "the last good copy stays in service");
        Edit("live.json", text);
        // The version and the speed must both still come from v2, so that no part of a refused
        // file slips through.
        EXPECT_EQ(Parse(Get("/api/live/snapshot", ayla)).at("version"), "v2") << problem;
        EXPECT_EQ(Get("/api/v21/speed", ayla).Number("maxMultiplier"), 128);
    }
}

TEST_F(LiveContentTest, WithoutLiveFilesTheRoutesServeEmptyRecords) {
    // `SetUp` wrote this file, so it has to go before the server starts. The catalog and the tasks
    // were not written at all.
    std::filesystem::remove(folder_ / "content/server/live.json");
    Start();
    const Player ayla = SignUp("Ayla");
    const value snapshot = Parse(Get("/api/live/snapshot", ayla));
    EXPECT_EQ(snapshot.at("version"), "");
    EXPECT_TRUE(snapshot.at("entries").as_array().empty());
    // Without a file the limit is 8, not 0.
    EXPECT_EQ(Get("/api/v21/speed", ayla).Number("maxMultiplier"), 8);
    EXPECT_EQ(Get("/api/v20/catalog", ayla).body, R"({"products":[],"purchasingEnabled":false})");
    EXPECT_EQ(Get("/api/v20/tasks", ayla).body, R"({"tasks":[]})");
}

TEST_F(LiveContentTest, TheHubsFilesAreServedAndEndedEventsLeaveTheList) {
    WriteContent("catalog.json", R"({"products": [{"sku": "bolsa", "title": "Bolsa", "usdCents": 1999,
        "rewards": [{"type": "keldrins", "id": "keldrins", "quantity": 60}]}]})");
    WriteContent("tasks.json",
                 R"({"tasks": [{"id": "t1", "title": "Vigília", "category": "secret", "target": 3}]})");
    // The first event ended one second before the clock's 10:00:00 and the second is still
    // running, so only the second may be listed.
    WriteContent("events.json", R"({"events": [
        {"title": "Passado", "startsAt": "2026-12-01T00:00:00Z", "endsAt": "2026-12-29T09:59:59Z"},
        {"title": "Agora", "startsAt": "2026-12-26T12:00:00Z", "endsAt": "2027-01-10T12:00:00Z"}]})");
    WriteContent(
        "news.json",
        R"({"news": [{"title": "Chegou", "body": "A Vigia.", "publishedAt": "2026-12-26T12:00:00Z"}]})");
    WriteContent(
        "legends.json",
        R"({"legends": [{"season": "Cinzas", "metric": "Chefes", "username": "Ysolde", "position": 1, "value": 9}]})");
    Start();
    const Player ayla = SignUp("Ayla");
    // One value is read from each list, enough to show that each route serves its own file.
    EXPECT_EQ(Parse(Get("/api/v20/catalog", ayla)).at("products").as_array()[0].at("usdCents"), 1999);
    EXPECT_EQ(Parse(Get("/api/v20/tasks", ayla)).at("tasks").as_array()[0].at("category"), "secret");
    const value events = Parse(Get("/api/v20/events", ayla)).at("events");
    ASSERT_EQ(events.as_array().size(), 1u);
    EXPECT_EQ(events.as_array()[0].at("title"), "Agora");
    EXPECT_EQ(Parse(Get("/api/v20/news", ayla)).at("news").as_array()[0].at("title"), "Chegou");
    EXPECT_EQ(Parse(Get("/api/v20/legends", ayla)).at("legends").as_array()[0].at("username"), "Ysolde");
}

TEST_F(LiveContentTest, ABrokenFileAtStartIsLoggedAndServesNothing) {
    WriteContent("tasks.json",
                 R"({"tasks": [{"id": "t1", "title": "X", "category": "diaria", "target": 3}]})");
    // The category `diaria` is the fault here. The expectations come before `Start`, since that is
    // when the error is logged.
    ExpectLog logged(Engine::LogLevel::Error, "$.tasks[0].category");
    ExpectLog empty(Engine::LogLevel::Error, "nothing of it is served");
    Start();
    // At the start there is no earlier good copy to fall back on, unlike after an edit, so the
    // list is empty.
    EXPECT_EQ(Get("/api/v20/tasks", SignUp("Ayla")).body, R"({"tasks":[]})");
}

TEST_F(LiveContentTest, TheHeartbeatRecordsThePresenceSession) {
    Start();
    const Player ayla = SignUp("Ayla");
    const std::string session = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const std::string pulse =
        R"({"sessionId":")" + session + R"(","version":"0.1.0","platform":"Linux","end":false})";
    const Answer answer = Post("/api/live/session/heartbeat", ayla, pulse);
    EXPECT_EQ(answer.status, 204);
    // The same session reports again a minute later, which must renew its row rather than add a
    // second one.
    clock_.Advance(60);
    EXPECT_EQ(Post("/api/live/session/heartbeat", ayla, pulse).status, 204);
    {
        auto database = Server::Database::Open(folder_ / "data" / Server::LocalServer::kDatabaseFile);
        ASSERT_TRUE(database);
        auto lock = (*database)->Lock();
        auto query = (*database)->Prepare(
            "SELECT account_id, session_id, version, platform, last_seen FROM presence_sessions");
        ASSERT_TRUE(query);
        // The outer check in such a line is on the value behind the star, which tells whether the
        // step gave a row.
        ASSERT_TRUE(*query->Step());
        EXPECT_EQ(query->Text(0), ayla.id);
        EXPECT_EQ(query->Text(1), session);
        EXPECT_EQ(query->Text(2), "0.1.0");
        EXPECT_EQ(query->Text(3), "Linux");
        // The first pulse came at 10:00:00 and the second 60 seconds later, so this is the time of
        // the second.
        EXPECT_EQ(query->Text(4), "2026-12-29T10:01:00.0000000Z");
        // No second row: both pulses went into one.
        EXPECT_FALSE(*query->Step());
    }
    // An id of 65 characters and a version of 40 are too long. The line break after the <script>
    // body is plain white space in JSON, so that row is refused for its platform. In the last row
    // the \n stays an escape inside the raw literal, and JSON decodes it to a line break within
    // the name.
    const std::string bad[] = {
        "",
        "[]",
        R"({"sessionId":""})",
        R"({"sessionId":"x'); DROP TABLE accounts;--"})",
        R"({"sessionId":")" + std::string(65, 'a') + "\"}",
        R"({"sessionId":"abc","version":")" + std::string(40, '9') + "\"}",
        R"({"sessionId":"abc","platform":"<script>"})"
        "\n",
        R"({"sessionId":"abc","platform":"Li\nnux"})",
    };
    for (const std::string& body : bad) {
        const Answer refused = Post("/api/live/session/heartbeat", ayla, body);
        EXPECT_EQ(refused.status, 400) << body;
        EXPECT_FALSE(refused.Text("message").empty()) << body;
    }
}

TEST_F(LiveContentTest, PicturesAreServedFromTheMediaFolderAloneAndOnlyAsImages) {
    WriteContent("live-media/notes.txt", "não é imagem");
    // The name says PNG but the bytes do not, so a check of the extension alone would let it
    // through.
    WriteContent("live-media/fake.png", "GIF89a falsa");
    // It opens like a real picture, so only its size, 72 bytes over 2 MiB, is left as a reason to
    // refuse it.
    WriteContent("live-media/big.png", kPng + std::string(2 * 1024 * 1024, 'x'));
    WriteContent("outside.png", kPng);
    // Two links lead out of the media folder, one to a file and one to the folder above. The file
    // they reach is a proper picture, so its content gives no reason to refuse it.
    std::filesystem::create_symlink(folder_ / "content/server/outside.png",
                                    folder_ / "content/server/live-media/link.png");
    std::filesystem::create_directory_symlink(folder_ / "content/server",
                                              folder_ / "content/server/live-media/up");
    Start();
    const Answer served = Client().Get("/live-media/heroes/vigia.png");
    ASSERT_EQ(served.status, 200) << served.body;
    EXPECT_EQ(served.contentType, "image/png");
    EXPECT_EQ(served.body, kPng);

    // These try to climb out, to pass a link, to cut the name short with a zero byte or to fetch
    // something that is no picture. The code %252e decodes once to %2e and only a second time to a
    // dot, so it would catch a server that decodes twice. The capitals show that names must match
    // exactly.
    const char* const hostile[] = {
        "/live-media/../live.json",
        "/live-media/%2e%2e/live.json",
        "/live-media/%2e%2e%2flive.json",
        "/live-media/heroes/..%2F..%2Foutside.png",
        "/live-media/%252e%252e/outside.png",
        "/live-media/./heroes/vigia.png",
        "/live-media//etc/passwd",
        "/live-media/%2Fetc%2Fpasswd",
        "/live-media/heroes%5Cvigia.png",
        "/live-media/heroes/vigia.png%00.txt",
        "/live-media/heroes/vigia.png%00",
        "/live-media/link.png",
        "/live-media/up/outside.png",
        "/live-media/notes.txt",
        "/live-media/fake.png",
        "/live-media/big.png",
        "/live-media/heroes",
        "/live-media/",
        "/live-media/nada.png",
        "/live-media/HEROES/VIGIA.PNG",
    };
    for (const char* path : hostile) {
        const Answer answer = Client().Get(path);
        // Either refusal will do, since it depends on how far the path gets. A status of 0 fails,
        // so a server that drops the connection is noticed.
        EXPECT_TRUE(answer.status == 404 || answer.status == 400) << path << " gave " << answer.status;
        // `outside.png` holds these same bytes, so a path that escaped the folder would show here.
        EXPECT_NE(answer.body, kPng) << path;
    }
}

TEST(ServerContentFileTest, TheGamesServerFilesCheckClean) {
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const std::string& problem : Server::CheckServerContent(ORVANDEL_CONTENT)) ADD_FAILURE() << problem;
    Server::ServerContent content{std::filesystem::path(ORVANDEL_CONTENT)};
    const auto live = content.Live();
    bool hero = false;
    bool item = false;
    // One entry of each kind with a picture is enough; the others may go without.
    for (const Server::LiveEntry& entry : live->entries) {
        hero = hero || (entry.kind == "hero" && !entry.document.spriteUrl.empty());
        item = item || (entry.kind == "item" && !entry.document.spriteUrl.empty());
    }
    EXPECT_TRUE(hero && item) << "a live hero and a live item, with pictures";
    EXPECT_FALSE(content.Catalog()->products.empty());
    EXPECT_FALSE(content.News()->news.empty());
    EXPECT_FALSE(content.Legends()->legends.empty());
    // Each of these categories needs at least one task, and the name of an empty one is printed.
    for (const char* category : {"chronicle", "contract", "achievement", "secret"}) {
        const auto& tasks = content.Tasks()->tasks;
        EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(), [&](const auto& t) {
            return t.category == category;
        })) << category;
    }
}

}  // namespace
}  // namespace Velmo::Testing
