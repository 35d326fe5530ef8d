#pragma once

// The rules of the content folder's live files, beyond their JSON shape. Each check gives every problem
// of a file as "place: what" ("$.entries[2].slug: is used by an earlier entry of the same kind"), so a
// broken file is reported whole.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "server/hub_records.h"
#include "server/live_records.h"

namespace Velmo::Server {

// The speed ceilings the game knows; any other would read as the lowest.
bool IsKnownSpeedCeiling(std::int32_t multiplier);

// `mediaFolder` is where the live file's pictures must be.
std::vector<std::string> CheckLiveFile(const LiveFile& file, const std::filesystem::path& mediaFolder);
std::vector<std::string> CheckCatalog(const CatalogPage& file);
std::vector<std::string> CheckTasks(const TaskPage& file);
std::vector<std::string> CheckEvents(const EventPage& file);
std::vector<std::string> CheckNews(const BulletinPage& file);
std::vector<std::string> CheckLegends(const LegendPage& file);

}  // namespace Velmo::Server
