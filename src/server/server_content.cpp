/*
 * Binds each live content file to its record type and its check, for two uses. ServerContent holds
 * one reloading file for each and serves the running server, while CheckServerContent reads the
 * same files once, and the mission file as well, and collects their problems in a list. Both paths
 * share the names and check functions here, so a new file has to be added to the constructor,
 * ReadAll and CheckServerContent alike.
 */
#include "server/server_content.h"

#include "server/content_checks.h"
#include "server/mission_catalog.h"

namespace Velmo::Server {

namespace {

constexpr std::string_view kLiveFile = "server/live.json";
constexpr std::string_view kCatalogFile = "server/catalog.json";
constexpr std::string_view kTasksFile = "server/tasks.json";
constexpr std::string_view kEventsFile = "server/events.json";
constexpr std::string_view kNewsFile = "server/news.json";
constexpr std::string_view kLegendsFile = "server/legends.json";
constexpr std::string_view kMediaFolder = "server/live-media";

// An empty folder must give an empty path: joined with the name, it would become the relative path
// "server/live.json" and be looked up in the working directory.
std::filesystem::path Under(const std::filesystem::path& contentDirectory, std::string_view file) {
    return contentDirectory.empty() ? std::filesystem::path() : contentDirectory / file;
}

// Appends to the shared list, so one bad file does not stop the checks of the next. A missing or
// unreadable file adds a single line; otherwise there is one line per problem found. Callers name
// T explicitly, because it cannot be deduced from a lambda or function passed as a std::function.
template <Engine::Record T>
void CheckFile(std::vector<std::string>& problems, const std::filesystem::path& contentDirectory,
               std::string_view name, const std::function<std::vector<std::string>(const T&)>& check) {
    const std::filesystem::path path = contentDirectory / name;
    if (!StampOf(path).exists) {
        problems.push_back(std::string(name) + ": is missing");
        return;
    }
    const std::optional<std::string> text = ReadContentFile(path, name);
    if (!text) {
        problems.push_back(std::string(name) + ": cannot be read");
        return;
    }
    T record;
    // The record is only a target to read into and is dropped afterwards; the problems are what is
    // kept.
    for (const std::string& problem : ReadContent(*text, record, check)) {
        problems.push_back(std::string(name) + ": " + problem);
    }
}

}  // namespace

// The live file's check copies mediaFolder_, so that member must stay declared before live_:
// members are initialised in the order of their declaration. The copy also keeps the lambda
// independent of this object's address.
ServerContent::ServerContent(const std::filesystem::path& contentDirectory)
    : mediaFolder_(Under(contentDirectory, kMediaFolder)),
      live_(Under(contentDirectory, kLiveFile), std::string(kLiveFile),
            [folder = mediaFolder_](const LiveFile& file) { return CheckLiveFile(file, folder); }),
      catalog_(Under(contentDirectory, kCatalogFile), std::string(kCatalogFile), CheckCatalog),
      tasks_(Under(contentDirectory, kTasksFile), std::string(kTasksFile), CheckTasks),
      events_(Under(contentDirectory, kEventsFile), std::string(kEventsFile), CheckEvents),
      news_(Under(contentDirectory, kNewsFile), std::string(kNewsFile), CheckNews),
      legends_(Under(contentDirectory, kLegendsFile), std::string(kLegendsFile), CheckLegends) {}

// Calls the accessors for the reading they cause and drops the returned pointers.
void ServerContent::ReadAll() {
    Live();
    Catalog();
    Tasks();
    Events();
    News();
    Legends();
}

std::vector<std::string> CheckServerContent(const std::filesystem::path& contentDirectory) {
    std::vector<std::string> problems;
    const std::filesystem::path media = contentDirectory / kMediaFolder;
    CheckFile<ServerMissionFile>(problems, contentDirectory, MissionCatalog::kFile, CheckMissions);
    // Capturing the local path by reference is enough here, since the check runs before CheckFile
    // returns.
    CheckFile<LiveFile>(problems, contentDirectory, kLiveFile,
                        [&media](const LiveFile& file) { return CheckLiveFile(file, media); });
    CheckFile<CatalogPage>(problems, contentDirectory, kCatalogFile, CheckCatalog);
    CheckFile<TaskPage>(problems, contentDirectory, kTasksFile, CheckTasks);
    CheckFile<EventPage>(problems, contentDirectory, kEventsFile, CheckEvents);
    CheckFile<BulletinPage>(problems, contentDirectory, kNewsFile, CheckNews);
    CheckFile<LegendPage>(problems, contentDirectory, kLegendsFile, CheckLegends);
    return problems;
}

}  // namespace Velmo::Server
