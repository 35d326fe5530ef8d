// The lobby's online add-ons in the whole game, against its own local server: the cloud panel opened from
// the header and its profile page, then the hub the session client adds to the bottom dock, its twelve
// tabs and the report of the last run from the save.

#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

TEST(OnlinePlay, TheCloudPanelAndTheHubOpenOnTheLobbyAndTheReportReadsTheSave) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "cloud_hub.json");
    const GameRun run = PlayGame("cloud_hub.play", folder);
    ExpectClean(run, "cloud_hub.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 3u);

    const boost::json::object& profile = *dumps[0];
    EXPECT_TRUE(Element(profile, "velmo012-cloud-panel"));
    EXPECT_TRUE(Shows(profile, "USUÁRIO: " + std::string(kPreparedUser)));
    EXPECT_TRUE(Shows(profile, "TROCAR CONTA"));

    const boost::json::object& report = *dumps[1];
    EXPECT_FALSE(Element(report, "velmo012-cloud-panel"));
    ASSERT_TRUE(Element(report, "velmo020-liveops-panel"));
    for (const char* tab :
         {"CORREIO IMPERIAL", "PRESENÇA", "KELDRINS E PACOTES", "CRÔNICAS", "CONTRATOS", "CONQUISTAS",
          "EVENTOS", "NOVIDADES", "AMIGOS", "ARSENAL", "SALÃO DAS LENDAS", "RELATÓRIO"})
        EXPECT_TRUE(Shows(report, tab)) << tab;
    EXPECT_TRUE(Shows(report, "RELATÓRIO DE INCURSÃO"));
    EXPECT_TRUE(Shows(report, "VITÓRIA NA FENDA"));
    EXPECT_TRUE(Shows(report, "POWER LEVEL 9   •   NÍVEL DA INCURSÃO 4"));
    EXPECT_TRUE(Shows(report, "5 esquivas • 3 contra-ataques"));
    EXPECT_EQ(TextOf(report, "velmo020-hub-status"), "Resumo da última incursão carregado.");

    const boost::json::object& closed = *dumps[2];
    EXPECT_FALSE(Element(closed, "velmo020-liveops-panel"));
    EXPECT_TRUE(Shows(closed, "CENTRAL"));
    EXPECT_TRUE(HasClass(*Element(closed, "velmo020-hub-button"), "dock-button"));
}

}  // namespace
}  // namespace Velmo::App
