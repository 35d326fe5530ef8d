#pragma once

// Each account's Keldrins. Only mail claims credit a wallet, inside the claim's own transaction, so a
// balance never holds Keldrins whose mail still reads as unclaimed, nor the reverse.

#include <cstdint>
#include <string_view>

#include "engine/core/result.h"
#include "server/database.h"
#include "server/hub_records.h"

namespace Velmo::Server {

// Whether an attachment or reward is paid in Keldrins.
bool IsKeldrins(const Reward& reward);

// Adds promotional Keldrins, held at the largest balance rather than overflowing. The caller holds the
// database's lock and a transaction.
Engine::Result<Wallet> CreditPromotional(Database& database, std::string_view accountId, std::int64_t amount);

class WalletStore {
public:
    explicit WalletStore(Database& database) : database_(database) {}

    Engine::Result<Wallet> Balance(std::string_view accountId);

private:
    Database& database_;
};

}  // namespace Velmo::Server
