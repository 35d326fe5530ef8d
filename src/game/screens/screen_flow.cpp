/*
 * Keeps one non-owning pointer to the current screen flow; the registration object sets it, and
 * its destructor leaves a flow registered later in place.
 */
#include "game/screens/screen_flow.h"

namespace Velmo::Screens {
namespace {

ScreenFlow* registered = nullptr;

}  // namespace

ScreenFlow* ScreenFlow::Instance() { return registered; }

void ScreenFlow::SetInstance(ScreenFlow* flow) { registered = flow; }

ScreenFlowRegistration::ScreenFlowRegistration(ScreenFlow& flow) : flow_(&flow) {
    ScreenFlow::SetInstance(flow_);
}

ScreenFlowRegistration::~ScreenFlowRegistration() {
    if (ScreenFlow::Instance() == flow_) ScreenFlow::SetInstance(nullptr);
}

}  // namespace Velmo::Screens
