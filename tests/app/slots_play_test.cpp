// The slot machine played through the driver by a prepared rich account: tickets bought, spins watched
// and skipped, and a spin left in the middle, each checked in the saved document.

#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

std::int64_t Number(const json::object& save, std::string_view key) {
    return save.at(key).to_number<std::int64_t>();
}

TEST(SlotsPlay, BoughtTicketsAndEverySpinArePaidOnceWhetherWatchedOrSkipped) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "rich.json");
    const GameRun run = PlayGame("slots.play", folder);
    ExpectClean(run, "slots.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(TextOf(*dumps[0], "slot-result-line"), "A máquina aguarda o primeiro giro.");
    EXPECT_TRUE(Shows(*dumps[0], "GIRAR MAX (1000)"));
    EXPECT_TRUE(Shows(*dumps[0], "2147000000"));
    // In the middle of the spin the skip button is offered; at its end the page is built again.
    EXPECT_NE(Element(*dumps[1], "slot-skip"), nullptr);
    EXPECT_EQ(Element(*dumps[2], "slot-skip"), nullptr);
    EXPECT_TRUE(Shows(*dumps[2], "ÚLTIMOS GIROS"));
    EXPECT_EQ(Element(*dumps[3], "slot-skip"), nullptr);

    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_EQ(Number(save, "slotTicketsPurchased"), 10);
    EXPECT_EQ(Number(save, "goldSpentOnSlotTickets"), 5000);
    EXPECT_EQ(Number(save, "slotTicketsUsed"), 11);
    EXPECT_EQ(Number(save, "totalSlotSpins"), 11);
    EXPECT_EQ(save.at("slotHistory").as_array().size(), 11u);
    EXPECT_GE(Number(save, "slotTickets"), 1500000000 + 10 - 11);
    EXPECT_GE(Number(save, "gold"), 2147000000 - 5000);
}

TEST(SlotsPlay, ASpinLeftInTheMiddleStaysPaidOnceAndShowsNothingMore) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "rich.json");
    const GameRun run = PlayGame("slots_leave.play", folder);
    ExpectClean(run, "slots_leave.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 2u);
    // Closed: no page, and the spin's result was never toasted.
    EXPECT_EQ(Element(*dumps[0], "slot-machine-stage"), nullptr);
    EXPECT_EQ(Element(*dumps[0], "feedback-toast"), nullptr);
    const json::object& save = run.answers.back().at("save").as_object();
    ASSERT_EQ(save.at("slotHistory").as_array().size(), 1u);
    EXPECT_EQ(TextOf(*dumps[1], "slot-result-line"),
              std::string(save.at("slotHistory").as_array()[0].as_string()));
    EXPECT_EQ(Number(save, "slotTicketsUsed"), 1);
    EXPECT_EQ(Number(save, "totalSlotSpins"), 1);
}

}  // namespace
}  // namespace Velmo::App
