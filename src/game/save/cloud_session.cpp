/*
 * Holds one shared pointer value that does not own the session, so whoever registers a session
 * must keep it alive until it is unregistered or replaced.
 */
#include "game/save/cloud_session.h"

namespace Velmo::Save {
namespace {

CloudSession* registered = nullptr;

}  // namespace

CloudSession* CloudSession::Instance() { return registered; }

void CloudSession::SetInstance(CloudSession* session) { registered = session; }

CloudSessionRegistration::CloudSessionRegistration(CloudSession& session) : session_(&session) {
    CloudSession::SetInstance(session_);
}

CloudSessionRegistration::~CloudSessionRegistration() {
    if (CloudSession::Instance() == session_) CloudSession::SetInstance(nullptr);
}

}  // namespace Velmo::Save
