#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/app_host.h"
#include "app/content/content_check.h"
#include "app/game_assembly.h"
#include "app/game_settings.h"
#include "app/window_loop.h"
#include "engine/core/log.h"
#include "engine/desktop/desktop_notifier.h"
#include "engine/desktop/memory_vault.h"
#include "engine/desktop/secret_service_vault.h"
#include "engine/desktop/window.h"
#include "engine/graphics/image_decoder.h"
#include "engine/net/curl_http_client.h"

using namespace Velmo;

int main(int argc, char** argv) {
    CLI::App app{"Orvandel"};
    App::GameSettings settings;
    App::AddGameFlags(app, settings, "orvandel");
    CLI11_PARSE(app, argc, argv);

    auto world = App::GameWorld::Open(settings);
    if (!world) {
        std::fprintf(stderr, "orvandel: %s\n", world.Error().c_str());
        return 1;
    }
    if (settings.checkContent) return App::CheckContent((*world)->ContentFolder());

    auto window = Engine::Window::Open({.title = "Orvandel", .size = settings.windowSize});
    if (!window) {
        std::fprintf(stderr, "orvandel: %s\n", window.Error().c_str());
        return 1;
    }
    // The desktop shows the game's emblem for its window; without the art it keeps its own default.
    constexpr int kIconSide = 128;
    const auto icon = Engine::DecodeSvgFile(((*world)->ContentFolder() / "art/ui/window_icon.svg").string(),
                                            kIconSide, kIconSide);
    const Engine::Status iconSet = icon ? (*window)->SetIcon(icon->width, icon->height, icon->pixels)
                                        : Engine::Status(Engine::Fail(icon.Error()));
    if (!iconSet) Engine::Log::Warning("[Window] no icon: " + iconSet.Error());
    std::unique_ptr<Engine::CredentialVault> vault = std::make_unique<Engine::SecretServiceVault>();
    // The desktop's keyring only when it could store a password now: a keyring that answers reads but
    // would prompt for its first write, as one started on demand on a bare display does, counts as none.
    if (!vault->Ready()) {
        vault = std::make_unique<Engine::MemoryVault>();
        (*world)->SetVaultAvailable(false);
    }
    App::HostServices services{
        .http = std::make_unique<Engine::CurlHttpClient>(),
        .vault = std::move(vault),
        .notifier = std::make_unique<Engine::DesktopNotifier>(),
        .audio = Engine::AudioDevice::OpenDefault(),
    };
    App::AppHost host((*window)->Size(), std::move(services));
    host.LoadGame((*world)->Assembly());
    App::RunInWindow(host, **window);
    return 0;
}
