/*
 * Holds the installed resources by raw pointer, so the installer keeps ownership and must
 * uninstall them before they die, and builds asset paths from template names.
 */
#include "game/screens/showcase/rift_builtin_resources.h"

namespace Velmo::RiftAAA {

namespace {
RiftBuiltInResources* installed = nullptr;
}

RiftBuiltInResources* RiftBuiltInResources::Current() { return installed; }
void RiftBuiltInResources::Install(RiftBuiltInResources* resources) { installed = resources; }

std::string TemplatePathOf(const std::string& name) { return "ui/" + name + ".xml"; }
std::string StylePathOf(const std::string& name) { return "ui/" + name + ".css"; }

}  // namespace Velmo::RiftAAA
