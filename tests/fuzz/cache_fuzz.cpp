// The files the session client keeps on the device, each read from the same bytes: the per-account cache,
// the fingerprints of unconfirmed uploads beside it, and the preference file with the remembered accounts
// (whose list is itself JSON inside a text, so it is also read from the bytes directly); and the bytes as
// a player id, which names the cache file.

#include "engine/core/preferences.h"
#include "fuzz_support.h"
#include "game/cloud/account_cache.h"
#include "game/cloud/velmo_profile_memory.h"

namespace {

using namespace Velmo;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = Fuzz::ScratchFolder("orvandel-cache-fuzz");
    return folder;
}

void Place(const std::filesystem::path& path, std::string_view bytes) {
    Fuzz::Require(Engine::FileSystem::Real().WriteFileAtomic(path, bytes, Engine::Durability::Fast).Ok());
}

void Remember(Engine::PreferenceStore& preferences) {
    Cloud::VelmoProfileMemory memory(preferences);
    (void)memory.Read();
    memory.Remember(" Fuzzer ");
    const std::vector<std::string> names = memory.Read();
    Fuzz::Require(!names.empty() && names.size() <= Cloud::VelmoProfileMemory::MaxNames &&
                  names[0] == "Fuzzer");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::DropLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = Fuzz::Text(data, size);
    Engine::FileSystem& files = Engine::FileSystem::Real();
    const std::string player = "fuzz-player";

    Cloud::AccountCache cache(files, Folder());
    // The player id comes from the server's sign-in reply; whatever it is, its cache stays in the folder.
    const std::string name = Cloud::CacheFileName(std::string(bytes));
    Fuzz::Require(name.find('/') == std::string::npos && name.find('\0') == std::string::npos);
    Fuzz::Require(cache.CachePath(std::string(bytes)).parent_path() == Folder());
    Place(cache.CachePath(player), bytes);
    Place(cache.SentPath(player), bytes);
    if (Cloud::CacheRead read = cache.Read(player); read.kind == Cloud::CacheRead::Kind::Found) {
        Fuzz::Require(read.cache.has_value());
        if (read.cache->save) read.cache->save->EnsureDefaults();
    }
    if (std::optional<Cloud::SentSnapshots> sent = cache.ReadSent(player)) (void)sent->Contains("digest");

    const std::filesystem::path preferenceFile = Folder() / "preferences.json";
    std::filesystem::remove(Folder() / "preferences.json.damaged");
    Place(preferenceFile, bytes);
    Engine::PreferenceStore stored(files, preferenceFile);
    Remember(stored);

    Engine::PreferenceStore direct;
    direct.SetString(Cloud::VelmoProfileMemory::Key, bytes);
    Remember(direct);
    return 0;
}
