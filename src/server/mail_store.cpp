/*
 * Writes mail rows with their attachment rows, lists an account's inbox and turns a message's
 * Keldrins into wallet credit. InsertMail takes no lock itself and relies on its caller's
 * transaction, while Inbox and Claim take the database lock on entry. Both of them read
 * attachments through one helper, which sorts by the position InsertMail stored. Claim checks,
 * marks and credits in that order, and nothing it writes is kept unless the commit at its end
 * succeeds.
 */
#include "server/mail_store.h"

#include "engine/core/numbers.h"
#include "server/wallet_store.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;
using Engine::Status;

// On failure the message row or some attachments may already be written, so the caller must give
// up its transaction rather than commit.
Status InsertMail(Database& database, std::string_view accountId, const MailMessage& message) {
    auto insert = database.Prepare(
        "INSERT INTO mail (id, account_id, subject, body, sender, created_at, claimed) VALUES (?1, ?2, ?3, "
        "?4, "
        "?5, ?6, ?7)");
    if (!insert) return Fail(insert.Error());
    if (Status stored = insert->Bind(1, message.id)
                            .Bind(2, accountId)
                            .Bind(3, message.subject)
                            .Bind(4, message.body)
                            .Bind(5, message.sender)
                            .Bind(6, message.createdAt)
                            .Bind(7, std::int64_t{message.claimed ? 1 : 0})
                            .Run();
        !stored) {
        return stored;
    }
    // The index is stored as the position, 0 for the first attachment, because a table has no
    // order of its own to read back.
    for (std::size_t position = 0; position < message.attachments.size(); ++position) {
        const Reward& attachment = message.attachments[position];
        auto attach = database.Prepare(
            "INSERT INTO mail_attachments (mail_id, position, type, item_id, quantity) VALUES (?1, ?2, ?3, "
            "?4, "
            "?5)");
        if (!attach) return Fail(attach.Error());
        if (Status stored = attach->Bind(1, message.id)
                                .Bind(2, static_cast<std::int64_t>(position))
                                .Bind(3, attachment.type)
                                .Bind(4, attachment.id)
                                .Bind(5, attachment.quantity)
                                .Run();
            !stored) {
            return stored;
        }
    }
    return Status::Success();
}

namespace {

// Filters by mail id alone, so callers must first have found the message under the right account,
// as Inbox and Claim do. A mail without attachments gives an empty list, not an error.
Result<std::vector<Reward>> Attachments(Database& database, std::string_view mailId) {
    auto query = database.Prepare(
        "SELECT type, item_id, quantity FROM mail_attachments WHERE mail_id = ?1 ORDER BY position");
    if (!query) return Fail(query.Error());
    query->Bind(1, mailId);
    std::vector<Reward> attachments;
    while (true) {
        auto row = query->Step();
        if (!row) return Fail(row.Error());
        if (!*row) break;
        attachments.push_back(Reward{query->Text(0), query->Text(1), query->Integer(2)});
    }
    return attachments;
}

}  // namespace

Result<std::vector<MailMessage>> MailStore::Inbox(std::string_view accountId) {
    auto lock = database_.Lock();
    std::vector<MailMessage> messages;
    {
        // rowid follows the order of insertion, so newest first does not depend on how created_at
        // is written.
        auto query = database_.Prepare(
            "SELECT id, subject, body, sender, created_at, claimed FROM mail WHERE account_id = ?1 "
            "ORDER BY rowid DESC");
        if (!query) return Fail(query.Error());
        query->Bind(1, accountId);
        while (true) {
            auto row = query->Step();
            if (!row) return Fail(row.Error());
            if (!*row) break;
            messages.push_back(MailMessage{query->Text(0),
                                           query->Text(1),
                                           query->Text(2),
                                           query->Text(3),
                                           query->Text(4),
                                           query->Integer(5) != 0,
                                           {}});
        }
    }
    for (MailMessage& message : messages) {
        auto attachments = Attachments(database_, message.id);
        if (!attachments) return Fail(attachments.Error());
        message.attachments = std::move(attachments).Value();
    }
    return messages;
}

Result<MailClaim> MailStore::Claim(std::string_view accountId, std::string_view mailId) {
    auto lock = database_.Lock();
    // Declared after the lock, so it is destroyed first, and an early return ends the transaction
    // while the lock is still held.
    auto transaction = Transaction::Begin(database_);
    if (!transaction) return Fail(transaction.Error());
    {
        auto query = database_.Prepare("SELECT claimed FROM mail WHERE id = ?1 AND account_id = ?2");
        if (!query) return Fail(query.Error());
        auto row = query->Bind(1, mailId).Bind(2, accountId).Step();
        if (!row) return Fail(row.Error());
        if (!*row) return MailClaim{MailClaimOutcome::NotFound, {}};
        if (query->Integer(0) != 0) return MailClaim{MailClaimOutcome::AlreadyClaimed, {}};
    }
    auto attachments = Attachments(database_, mailId);
    if (!attachments) return Fail(attachments.Error());
    // Returns before the mark, so a message without attachments stays unclaimed and gives this
    // same answer on a repeat.
    if (attachments->empty()) return MailClaim{MailClaimOutcome::NothingAttached, {}};

    auto mark =
        database_.Prepare("UPDATE mail SET claimed = 1 WHERE id = ?1 AND account_id = ?2 AND claimed = 0");
    if (!mark) return Fail(mark.Error());
    if (Status marked = mark->Bind(1, mailId).Bind(2, accountId).Run(); !marked) return Fail(marked.Error());
    // Unreachable while the lock is held over the check, but the row decides in any case.
    if (mark->Changes() != 1) return MailClaim{MailClaimOutcome::AlreadyClaimed, {}};
    // Adds up Keldrins alone: attachments of 50 Keldrins, 3 of another kind and 20 Keldrins give
    // 70. Quantities of zero or below are skipped, and a sum too large for 64 bits stays at the
    // maximum instead of wrapping.
    std::int64_t keldrins = 0;
    for (const Reward& attachment : *attachments) {
        if (IsKeldrins(attachment) && attachment.quantity > 0) {
            keldrins = Engine::SaturatingAdd(keldrins, attachment.quantity);
        }
    }
    // Called even for a sum of 0, because the balance it returns goes into the answer. If it
    // fails, the return skips the commit and the mark above is not kept, so the mail can still be
    // claimed.
    auto wallet = CreditPromotional(database_, accountId, keldrins);
    if (!wallet) return Fail(wallet.Error());
    if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
    return MailClaim{MailClaimOutcome::Claimed, *wallet};
}

}  // namespace Velmo::Server
