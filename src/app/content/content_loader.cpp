/*
 * Reads the definition files into a database in two passes: the first parses each file and stores
 * its record, the second resolves references between the records. Problems are collected as issues
 * rather than ending the load, so one run reports as many as it can. The item catalogue is built
 * after both passes, and the issues are grouped by file just before the result is handed over.
 */
#include "app/content/content_loader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/file_system.h"
#include "game/definitions/definition_ref.h"

namespace Velmo::App {

namespace KindDetail {

bool DocumentUnreadable(const std::vector<Engine::JsonIssue>& issues) {
    return std::any_of(issues.begin(), issues.end(), [](const Engine::JsonIssue& issue) {
        return issue.where.empty() || issue.where.front() != '$' ||
               (issue.where == "$" && issue.what.rfind("expected", 0) == 0);
    });
}

}  // namespace KindDetail

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJsonExtension = ".json";

// Entries of a folder sorted by name, so files load and report in the same order everywhere.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder, std::error_code& error) {
    std::vector<fs::directory_entry> entries;
    // A failure while listing ends the loop with the entries found so far; the callers report the
    // error and still load those.
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        // Hidden files are the editors' and the system's, not the designer's.
        if (at->path().filename().string().front() == '.') continue;
        entries.push_back(*at);
    }
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    return entries;
}

// Holds the state of a single load. Finish moves the result out, so a Loader is good for one Run,
// and the kinds it was given must outlive it.
class Loader {
public:
    Loader(const fs::path& root, const DefinitionKinds& kinds) : root_(root), kinds_(kinds), assets_(root) {
        std::error_code error;
        // Making the path absolute first gives even "." a real folder name to show. A path that
        // ends up without one, such as "/", is shown as it was given.
        const fs::path absolute = fs::weakly_canonical(fs::absolute(root, error), error);
        shownRoot_ = absolute.filename().string();
        if (shownRoot_.empty()) shownRoot_ = root.string();
        for (const DefinitionKind& kind : kinds_.All()) result_.database.DeclareKind(kind.type, kind.name);
    }

    ContentLoad Run() {
        const fs::path definitions = root_ / "definitions";
        std::error_code error;
        if (!fs::is_directory(definitions, error)) {
            Report(definitions, "", "the content folder has no definitions folder");
            return Finish();
        }
        const auto entries = SortedEntries(definitions, error);
        if (error) Report(definitions, "", "cannot be listed (" + error.message() + ")");
        for (const fs::directory_entry& entry : entries) LoadEntry(entry);
        ResolveAll();
        result_.database.BuildItemCatalogue();
        return Finish();
    }

private:
    // Remembers what the second pass needs for each file. The record is shared with the database,
    // so both refer to the same object.
    struct Loaded {
        const DefinitionKind* kind;
        fs::path file;
        std::shared_ptr<void> record;
    };

    void LoadEntry(const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        for (const DefinitionKind& kind : kinds_.All()) {
            // The location is compared with the whole file name, extension included. A match of
            // the wrong shape, such as a folder where a file is wanted, falls through to the
            // report below.
            if (kind.location != name) continue;
            if (kind.shape == DefinitionKind::Shape::Folder && entry.is_directory(error)) {
                LoadFolder(kind, entry.path());
                return;
            }
            if (kind.shape == DefinitionKind::Shape::File && entry.is_regular_file(error)) {
                LoadFile(kind, entry.path(), entry.path().stem().string());
                return;
            }
        }
        Report(entry.path(), "", "no kind of definition lives here");
    }

    void LoadFolder(const DefinitionKind& kind, const fs::path& folder) {
        std::error_code error;
        const auto entries = SortedEntries(folder, error);
        if (error) Report(folder, "", "cannot be listed (" + error.message() + ")");
        for (const fs::directory_entry& entry : entries) {
            const fs::path& file = entry.path();
            // Subfolders are reported here too and not searched.
            if (!entry.is_regular_file(error) || file.extension() != kJsonExtension) {
                Report(file, "", "not a .json file");
                continue;
            }
            const std::string id = file.stem().string();
            // Lookups normalize the id they are asked for, so a record stored under any other
            // spelling would never be found. "Potion.json" gives "Potion", which normalizes to
            // "potion", so the file is reported and skipped.
            if (RPG::NormalizeId(id) != id) {
                Report(file, "", "the file name must be the id, in lower case");
                continue;
            }
            LoadFile(kind, file, id);
        }
    }

    void LoadFile(const DefinitionKind& kind, const fs::path& file, const std::string& id) {
        Engine::Result<std::string> text = Engine::FileSystem::Real().ReadFile(file);
        if (!text) {
            Report(file, "", "cannot be read (" + text.Error() + ")");
            return;
        }
        std::vector<Engine::JsonIssue> issues;
        std::shared_ptr<void> record = kind.read(*text, id, issues);
        for (Engine::JsonIssue& issue : issues) Report(file, std::move(issue.where), std::move(issue.what));
        // Even a file that could not be read stays listed under its id, so that references to it do not
        // add a dangling error to its own.
        result_.database.Add(kind.type, id, record);
        // The record is moved away here, so the database must have taken its own share before this
        // line.
        loaded_.push_back({&kind, file, std::move(record)});
    }

    // After every file is in, so a reference may point at any definition of any kind.
    void ResolveAll() {
        for (const Loaded& loaded : loaded_) {
            std::vector<Engine::JsonIssue> issues;
            // Works on the object the database holds, so whatever it changes in the record is seen
            // by later lookups.
            loaded.kind->resolve(loaded.record.get(), result_.database, assets_, issues);
            for (Engine::JsonIssue& issue : issues) {
                Report(loaded.file, std::move(issue.where), std::move(issue.what));
            }
        }
    }

    void Report(const fs::path& file, std::string where, std::string what) {
        const std::string shown = Shown(file);
        // The number is the map's size before insertion, so the first file reported gets 0 and the
        // next new one 1; a file reported again keeps its number. One number is stored per issue,
        // and issueOrder_ must stay in step with the issues for the sort in Finish.
        const auto [order, added] = fileOrder_.try_emplace(shown, fileOrder_.size());
        result_.issues.push_back({shown, std::move(where), std::move(what)});
        issueOrder_.push_back(order->second);
    }

    std::string Shown(const fs::path& file) const {
        // With the root /x/content, the file /x/content/definitions/items/potion.json is shown as
        // content/definitions/items/potion.json.
        return (fs::path(shownRoot_) / file.lexically_relative(root_)).generic_string();
    }

    // Issues found in the later pass go back beside their file's others.
    ContentLoad Finish() {
        std::vector<std::size_t> index(result_.issues.size());
        for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
        // The sort must be stable to keep a file's issues in the order they were found. Issues
        // reported for files a, b, a carry 0, 1, 0 and come out as a, a, b.
        std::stable_sort(index.begin(), index.end(),
                         [&](std::size_t a, std::size_t b) { return issueOrder_[a] < issueOrder_[b]; });
        std::vector<ContentIssue> sorted;
        sorted.reserve(index.size());
        for (const std::size_t i : index) sorted.push_back(std::move(result_.issues[i]));
        result_.issues = std::move(sorted);
        // The explicit move is needed because result_ is a member, which return would otherwise
        // copy, and the database cannot be copied.
        return std::move(result_);
    }

    fs::path root_;
    const DefinitionKinds& kinds_;
    Engine::AssetCatalog assets_;
    std::string shownRoot_;
    ContentLoad result_;
    std::vector<Loaded> loaded_;
    std::map<std::string, std::size_t> fileOrder_;
    std::vector<std::size_t> issueOrder_;
};

}  // namespace

ContentLoad LoadContent(const std::filesystem::path& contentRoot, const DefinitionKinds& kinds) {
    return Loader(contentRoot, kinds).Run();
}

}  // namespace Velmo::App
