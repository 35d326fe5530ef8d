#include "server/mail_store.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;
using Engine::Status;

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

Result<std::vector<MailMessage>> MailStore::Inbox(std::string_view accountId) {
    auto lock = database_.Lock();
    std::vector<MailMessage> messages;
    {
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
        auto query = database_.Prepare(
            "SELECT type, item_id, quantity FROM mail_attachments WHERE mail_id = ?1 ORDER BY position");
        if (!query) return Fail(query.Error());
        query->Bind(1, message.id);
        while (true) {
            auto row = query->Step();
            if (!row) return Fail(row.Error());
            if (!*row) break;
            message.attachments.push_back(Reward{query->Text(0), query->Text(1), query->Integer(2)});
        }
    }
    return messages;
}

}  // namespace Velmo::Server
