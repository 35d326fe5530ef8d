#pragma once

// The live content of the content folder's "server/" files: the live snapshot with its maintenance notice
// and speed ceiling, the shop's catalogue, tasks, events, news and legends, and the pictures under
// "server/live-media/". Each file is re-read when it changes on disk (see reloading_file.h), so operators
// edit live content without a restart. Without a content folder every file reads as empty.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/hub_records.h"
#include "server/live_records.h"
#include "server/reloading_file.h"

namespace Velmo::Server {

class ServerContent {
public:
    explicit ServerContent(const std::filesystem::path& contentDirectory);

    std::shared_ptr<const LiveFile> Live() { return live_.Current(); }
    std::shared_ptr<const CatalogPage> Catalog() { return catalog_.Current(); }
    std::shared_ptr<const TaskPage> Tasks() { return tasks_.Current(); }
    std::shared_ptr<const EventPage> Events() { return events_.Current(); }
    std::shared_ptr<const BulletinPage> News() { return news_.Current(); }
    std::shared_ptr<const LegendPage> Legends() { return legends_.Current(); }
    // Empty without a content folder.
    const std::filesystem::path& MediaFolder() const { return mediaFolder_; }

    // Reads every file now, so that a broken one is logged when the server starts.
    void ReadAll();

private:
    std::filesystem::path mediaFolder_;
    ReloadingFile<LiveFile> live_;
    ReloadingFile<CatalogPage> catalog_;
    ReloadingFile<TaskPage> tasks_;
    ReloadingFile<EventPage> events_;
    ReloadingFile<BulletinPage> news_;
    ReloadingFile<LegendPage> legends_;
};

// Every problem of the content folder's server files, missions included, each as "file: place: what";
// a missing file is one. For the game's content check.
std::vector<std::string> CheckServerContent(const std::filesystem::path& contentDirectory);

}  // namespace Velmo::Server
