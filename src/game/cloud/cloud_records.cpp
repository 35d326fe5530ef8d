/*
 * Converts the save-bearing records to and from JSON. Each public record has a private derived
 * type that adds a field list and no data, so a reader fills the derived object and hands back its
 * base part, while a writer wraps the record before calling ToJson. Caches are written through
 * CacheView but read through Cache, so those two field lists have to agree.
 */
#include "game/cloud/cloud_records.h"

#include "engine/core/json.h"

namespace Velmo::Cloud {
namespace {

// The records that embed the save document list their fields here, so that only this file instantiates
// the document's JSON.
struct CloudRecordFields : CloudRecord {
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("version", &CloudRecord::version), Field("schemaVersion", &CloudRecord::schemaVersion),
            Field("updatedAt", &CloudRecord::updatedAt), Field("save", &CloudRecord::save));
    }
};

struct UploadFields : Upload {
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("expectedVersion", &Upload::expectedVersion),
                                    Field("schemaVersion", &Upload::schemaVersion),
                                    Field("save", &Upload::save));
    }
};

struct CacheFields : Cache {
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("schemaVersion", &Cache::schemaVersion),
                                    Field("baseVersion", &Cache::baseVersion),
                                    Field("pending", &Cache::pending), Field("save", &Cache::save));
    }
};

// Written as CacheFields reads it.
struct CacheViewFields : CacheView {
    static constexpr auto Fields() {
        using Engine::Field;
        // These keys must match those of CacheFields: one renamed only here would be written to
        // disk and then not found by ReadCache.
        return Engine::RecordFields(Field("schemaVersion", &CacheView::schemaVersion),
                                    Field("baseVersion", &CacheView::baseVersion),
                                    Field("pending", &CacheView::pending), Field("save", &CacheView::save));
    }
};

}  // namespace

Engine::Result<CloudRecord> ReadCloudRecord(std::string_view text) {
    CloudRecordFields record;
    if (Engine::Status read = Engine::ReadJson(text, record); !read) return Engine::Fail(read.Error());
    // Moves out the base part. Nothing is lost by the slicing, as the derived type has no members
    // of its own, and the save is not copied.
    return static_cast<CloudRecord>(std::move(record));
}

Engine::Result<Cache> ReadCache(std::string_view text) {
    CacheFields cache;
    if (Engine::Status read = Engine::ReadJson(text, cache); !read) return Engine::Fail(read.Error());
    return static_cast<Cache>(std::move(cache));
}

std::string WriteUpload(const Upload& upload) {
    UploadFields fields;
    // Assigns through the base, which copies the whole save; WriteCache avoids that cost by
    // pointing at the document.
    static_cast<Upload&>(fields) = upload;
    return Engine::ToJson(fields);
}

std::string WriteCache(const Cache& cache) {
    // Picks the CacheView overload, so this is no recursion. The view points into the caller's
    // cache and lives only for this call; an absent save becomes a null pointer.
    return WriteCache(CacheView{cache.schemaVersion, cache.baseVersion, cache.pending,
                                cache.save ? &*cache.save : nullptr});
}

std::string WriteCache(const CacheView& cache, std::size_t expectedSize) {
    return Engine::ToJson(CacheViewFields{cache}, expectedSize);
}

}  // namespace Velmo::Cloud
