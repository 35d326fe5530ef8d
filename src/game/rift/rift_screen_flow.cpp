/*
 * Keeps one plain pointer to the current screen flow without owning it; a registration object sets
 * it when built, replacing any earlier one, and may clear it when destroyed.
 */
#include "game/rift/rift_screen_flow.h"

namespace Velmo::Combat {
namespace {

RiftScreenFlow* registered = nullptr;

}  // namespace

RiftScreenFlow* RiftScreenFlow::Instance() { return registered; }

void RiftScreenFlow::SetInstance(RiftScreenFlow* flow) { registered = flow; }

RiftScreenFlowRegistration::RiftScreenFlowRegistration(RiftScreenFlow& flow) : flow_(&flow) {
    RiftScreenFlow::SetInstance(flow_);
}

RiftScreenFlowRegistration::~RiftScreenFlowRegistration() {
    if (RiftScreenFlow::Instance() == flow_) RiftScreenFlow::SetInstance(nullptr);
}

}  // namespace Velmo::Combat
