#pragma once

// libcurl's process-wide set-up, done once before the first use of any curl function and never undone:
// undoing it would race other threads that may still be shutting down a client.

namespace Velmo::Engine {

// False when libcurl could not start; every request then fails.
bool EnsureCurlReady();

}  // namespace Velmo::Engine
