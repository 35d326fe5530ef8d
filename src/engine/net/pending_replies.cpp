#include "engine/net/pending_replies.h"

namespace Velmo::Engine {

void PendingReplies::Add(RequestId id, std::function<void(HttpResponse)> onDone, LifetimeToken owner) {
    entries_.insert_or_assign(id, Entry{std::move(onDone), std::move(owner)});
}

bool PendingReplies::Remove(RequestId id) { return entries_.erase(id) > 0; }

// NOLINTNEXTLINE(performance-unnecessary-value-param): each response is moved on into its callback
void PendingReplies::Deliver(Finished replies) {
    const LifetimeToken self = lifetime_.Token();
    for (auto& [id, response] : replies) {
        auto found = entries_.find(id);
        if (found == entries_.end()) continue;  // cancelled, or cancelled by an earlier callback
        Entry entry = std::move(found->second);
        entries_.erase(found);
        if (entry.owner.Bound() && !entry.owner.Alive()) continue;
        if (!entry.onDone) continue;
        entry.onDone(std::move(response));
        if (!self.Alive()) return;
    }
}

}  // namespace Velmo::Engine
