/*
 * Keeps purchased and promotional balances in separate columns and derives the total on each read.
 * WalletStore::Balance takes the database's lock itself, whereas CreditPromotional relies on its
 * caller to hold it. That matters because a credit is a read followed by a write, and two
 * interleaved credits could lose one amount.
 */
#include "server/wallet_store.h"

#include "engine/core/numbers.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;
using Engine::Status;

bool IsKeldrins(const Reward& reward) { return reward.type == "currency" && reward.id == "keldrins"; }

namespace {

// The caller holds the database's lock.
Result<Wallet> ReadWallet(Database& database, std::string_view accountId) {
    auto query = database.Prepare("SELECT purchased, promotional FROM wallets WHERE account_id = ?1");
    if (!query) return Fail(query.Error());
    auto row = query->Bind(1, accountId).Step();
    if (!row) return Fail(row.Error());
    Wallet wallet;
    // An account without a row keeps the Wallet's default amounts; its first credit inserts the
    // row.
    if (*row) {
        wallet.purchased = query->Integer(0);
        wallet.promotional = query->Integer(1);
    }
    // The sum stops at the integer's limit instead of overflowing.
    wallet.total = Engine::SaturatingAdd(wallet.purchased, wallet.promotional);
    return wallet;
}

}  // namespace

Result<Wallet> CreditPromotional(Database& database, std::string_view accountId, std::int64_t amount) {
    auto wallet = ReadWallet(database, accountId);
    if (!wallet) return Fail(wallet.Error());
    wallet->promotional = Engine::SaturatingAdd(wallet->promotional, amount);
    // The total from ReadWallet is out of date once the promotional part changes. With 100
    // purchased and 20 promotional, a credit of 5 gives 25 promotional and a total of 125.
    wallet->total = Engine::SaturatingAdd(wallet->purchased, wallet->promotional);
    auto upsert = database.Prepare(
        "INSERT INTO wallets (account_id, purchased, promotional) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (account_id) DO UPDATE SET purchased = excluded.purchased, promotional = "
        "excluded.promotional");
    if (!upsert) return Fail(upsert.Error());
    // The update writes both columns, so the purchased amount just read is bound again to keep it
    // unchanged.
    if (Status stored =
            upsert->Bind(1, accountId).Bind(2, wallet->purchased).Bind(3, wallet->promotional).Run();
        !stored) {
        return Fail(stored.Error());
    }
    return wallet;
}

Result<Wallet> WalletStore::Balance(std::string_view accountId) {
    auto lock = database_.Lock();
    return ReadWallet(database_, accountId);
}

}  // namespace Velmo::Server
