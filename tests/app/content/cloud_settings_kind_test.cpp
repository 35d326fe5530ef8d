/*
 * Checks how the optional cloud settings file loads: absent, it gives no settings and no failure;
 * valid, its values reach the client's helpers; otherwise its problems are listed with their
 * place. The tests write the file into the fixture's temporary folder and load again after each
 * change.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "content_folder_fixture.h"
#include "game/cloud/cloud_settings.h"

namespace Velmo::App {
namespace {

using CloudSettingsKindTest = Testing::ContentFolderTest;

TEST_F(CloudSettingsKindTest, TheFileIsOptionalAndGivesTheClientsSettings) {
    // Merely compared with null, so it does not matter that the load is a temporary.
    EXPECT_EQ(Load().database.Single<Cloud::VelmoCloudSettings>(), nullptr);

    Write("definitions/cloud_settings.json",
          R"({"endpointManifestUrl":" https://outro.exemplo/endpoint.json ","syncIntervalSeconds":10,
              "requestTimeoutSeconds":30})");
    const ContentLoad load = Load();
    ASSERT_EQ(Problems(load), std::vector<std::string>{});
    const auto* settings = load.database.Single<Cloud::VelmoCloudSettings>();
    ASSERT_NE(settings, nullptr);
    // The blanks around the address are accepted by the check and kept in the record.
    EXPECT_EQ(settings->endpointManifestUrl, " https://outro.exemplo/endpoint.json ");
    // 10 and 30 lie within the allowed 1 to 30 and 5 to 60, so both come back unchanged.
    EXPECT_EQ(Cloud::SyncInterval(settings), 10.0f);
    EXPECT_EQ(Cloud::RequestTimeout(settings), 30);
}

TEST_F(CloudSettingsKindTest, ReportsRangesAndAnAddressThatIsNone) {
    // An empty address is allowed. 0.5 is below 1 and 61 above 60, and one load reports both. A
    // file: address is absolute but still refused, as it is neither HTTP nor HTTPS.
    const struct {
        const char* file;
        std::vector<std::string> problems;
    } cases[] = {
        {R"({"endpointManifestUrl":""})", {}},
        {R"({"syncIntervalSeconds":0.5,"requestTimeoutSeconds":61})",
         {"content/definitions/cloud_settings.json: $.syncIntervalSeconds: out of range (1 to 30)",
          "content/definitions/cloud_settings.json: $.requestTimeoutSeconds: out of range (5 to 60)"}},
        {R"({"endpointManifestUrl":"endpoint.json"})",
         {"content/definitions/cloud_settings.json: $.endpointManifestUrl: is no absolute HTTP or HTTPS "
          "address"}},
        {R"({"endpointManifestUrl":"file:///etc/endpoint.json"})",
         {"content/definitions/cloud_settings.json: $.endpointManifestUrl: is no absolute HTTP or HTTPS "
          "address"}},
    };
    for (const auto& c : cases) {
        Write("definitions/cloud_settings.json", c.file);
        EXPECT_EQ(Problems(Load()), c.problems) << c.file;
    }
}

}  // namespace
}  // namespace Velmo::App
