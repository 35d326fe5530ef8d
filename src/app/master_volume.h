#pragma once

// The player's master volume on the host's sound: everything heard, music and effects alike, goes
// through the listener, so the master volume is set there once instead of by every player of sound. It
// takes the stored value at once and every later change of it, for as long as the host's scene lasts.

namespace Velmo::App {

class AppHost;

// Call while building the scene, after the preference store is installed.
void InstallMasterVolume(AppHost& host);

}  // namespace Velmo::App
