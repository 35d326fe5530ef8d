/*
 * Reads an account's loadouts under the database lock, lowest slot first; an account without rows
 * gives an empty list.
 */
#include "server/loadout_store.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;

Result<std::vector<Loadout>> LoadoutStore::List(std::string_view accountId) {
    auto lock = database_.Lock();
    auto query =
        database_.Prepare("SELECT slot, name FROM loadouts WHERE account_id = ?1 ORDER BY slot LIMIT 5");
    if (!query) return Fail(query.Error());
    query->Bind(1, accountId);
    std::vector<Loadout> loadouts;
    while (true) {
        // A failed step discards the rows read so far, so callers never get a partial list.
        auto row = query->Step();
        if (!row) return Fail(row.Error());
        if (!*row) break;
        loadouts.push_back(Loadout{static_cast<std::int32_t>(query->Integer(0)), query->Text(1)});
    }
    return loadouts;
}

}  // namespace Velmo::Server
