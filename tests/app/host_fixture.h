#pragma once

// A host with test doubles for the outside world (scripted HTTP, keyring and notifications in memory,
// silent sound), at a chosen window size.

#include <memory>

#include "app/app_host.h"
#include "engine/desktop/memory_notifier.h"
#include "engine/desktop/memory_vault.h"
#include "engine/net/fake_http_client.h"

namespace Velmo::App::Testing {

struct HostFixture {
    explicit HostFixture(Engine::WindowSize size = {1600, 900}) : host(size, Services(http)) {}

    static HostServices Services(Engine::FakeHttpClient*& http) {
        auto fake = std::make_unique<Engine::FakeHttpClient>();
        http = fake.get();
        return {.http = std::move(fake),
                .vault = std::make_unique<Engine::MemoryVault>(),
                .notifier = std::make_unique<Engine::MemoryNotifier>()};
    }

    Engine::FakeHttpClient* http = nullptr;
    AppHost host;
};

}  // namespace Velmo::App::Testing
