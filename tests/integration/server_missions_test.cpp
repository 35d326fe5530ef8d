// The lobby's server missions against the real local server: the story section lists what the server
// counts from the uploaded save, and a claim goes through the client's route into the account's mail.

#include "game/screens/lobby/server_missions.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "engine/ui/text_element.h"
#include "live_cloud.h"
#include "server/mail_store.h"

namespace Velmo::Testing {
namespace {

// A server of its own that serves the game's shipped missions, in front of which no faults are needed.
class ServerMissionsLiveTest : public LiveCloudTest {
protected:
    ServerMissionsLiveTest() {
        const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
        auto started = Server::LocalServer::Start(
            {.dataDirectory = folder_ / "data",
             .contentDirectory = std::filesystem::path(source != nullptr ? source : ".") / "content"});
        EXPECT_TRUE(started) << started.Error();
        if (started) server_ = std::move(started).Value();
    }

    std::unique_ptr<Device> NewDevice() {
        return std::make_unique<Device>(http_, server_ ? server_->ManifestUrl() : "http://127.0.0.1:1");
    }
    std::filesystem::path DatabaseFile() const {
        return folder_ / "data" / Server::LocalServer::kDatabaseFile;
    }

private:
    TempFolder folder_;
    std::unique_ptr<Server::LocalServer> server_;
};

// The card of the mission titled `title` in the holder, or null.
Engine::Element* CardTitled(Engine::Element& holder, std::string_view title) {
    for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
        auto* heading = dynamic_cast<Engine::TextElement*>(&holder.ChildAt(i).ChildAt(0));
        if (heading != nullptr && heading->Text() == title) return &holder.ChildAt(i);
    }
    return nullptr;
}

bool Shows(Engine::Element& element, std::string_view text) {
    bool found = false;
    element.ForEach([&](Engine::Element& e) {
        auto* shown = dynamic_cast<Engine::TextElement*>(&e);
        found = found || (shown != nullptr && shown->Text() == text);
    });
    return found;
}

TEST_F(ServerMissionsLiveTest, AStoryMissionTheSaveCompletedIsClaimedIntoTheMail) {
    auto device = NewDevice();
    device->Start();
    ASSERT_TRUE(device->SignIn("Aline", true).ok);
    device->Player().RegisterEnemyDefeated();
    ASSERT_TRUE(device->Player().SaveCurrentData());
    ASSERT_TRUE(device->Sync());

    Engine::Panel panel;
    panel.SetWindowSize(1600.0f, 900.0f);
    UI::AppendLiveMissionsV21(&panel.Root(), RPG::MissionCategory::Story);
    Engine::Element& holder = panel.Root().ChildAt(0);
    const auto frame = [&] {
        device->Frame();
        panel.Update(0.1);
    };
    const auto until = [&](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < end) frame();
        return done();
    };
    ASSERT_TRUE(until([&] { return CardTitled(holder, "Primeiro Sangue") != nullptr; }));
    // Only the story line: the daily and weekly missions belong to the board's sections.
    EXPECT_EQ(CardTitled(holder, "Caçada da Aurora"), nullptr);
    Engine::Element& card = *CardTitled(holder, "Primeiro Sangue");
    EXPECT_TRUE(Shows(card, "1 / 1"));
    EXPECT_TRUE(Shows(*CardTitled(holder, "Veterano da Fenda"), "0 / 50"));

    Engine::Button* claim = nullptr;
    card.ForEach([&](Engine::Element& e) {
        if (claim == nullptr) claim = dynamic_cast<Engine::Button*>(&e);
    });
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->Text(), "RESGATAR RECOMPENSA");
    claim->Send(Engine::EventType::Click);
    ASSERT_TRUE(until([&] {
        Engine::Element* shown = CardTitled(holder, "Primeiro Sangue");
        return shown != nullptr && Shows(*shown, "RECOMPENSA ENVIADA AO CORREIO");
    }));

    auto database = Server::Database::Open(DatabaseFile());
    ASSERT_TRUE(database) << database.Error();
    auto inbox = Server::MailStore(**database).Inbox(device->Client().PlayerId());
    ASSERT_TRUE(inbox) << inbox.Error();
    ASSERT_EQ(inbox->size(), 1u);
    EXPECT_EQ(inbox->front().subject, "Missão concluída: Primeiro Sangue");
}

}  // namespace
}  // namespace Velmo::Testing
