/*
 * Builds a working lobby for the tests: Lobby() loads the document from the content folder into
 * the panel, adds the screen to a scene object and runs a few frames so that it binds. Tests then
 * act through Click or the lobby's own methods and read the result back from the element tree by
 * name. Scene and panel share one clock, moved by Frames, so delays are counted in frames. Player
 * data has to be loaded before Lobby() when a test cares what the first refresh shows. DropLobby()
 * undoes the setup, so one test can go through it several times.
 */
#pragma once

// The lobby on its own layout document in a 1600 x 900 panel, beside a signed-in player and, when asked,
// the rift's manager. Frames move the scene and the panel together.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/document_preview.h"
#include "engine/ui/panel.h"
#include "game/definitions/rift_catalog.h"
#include "game/screens/lobby/city_rpg_menu.h"
#include "game/screens/lobby/lobby_screen.h"
#include "rift_run_fixture.h"

namespace Velmo::UI::Testing {

inline std::filesystem::path ContentRoot() {
    // When the variable is not set, the path is relative to the working directory, so the tests
    // must then be started from the source root.
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

class LobbyFixture : public Combat::Testing::RiftRunFixture {
protected:
    void SetUp() override {
        RiftRunFixture::SetUp();
        panel.SetWindowSize(1600.0f, 900.0f);
    }

    // The lobby on the shipped document, bound after its first frames.
    CityRPGMenu& Lobby(CityRPGMenu::Settings settings = {}) {
        lobbyObject = &scene.CreateObject("[LOBBY]");
        // A catalogue given by the test is kept; otherwise the fixture's own is used, which
        // AddRift fills.
        if (settings.riftCatalog == nullptr) settings.riftCatalog = &catalog;
        // The fixture's hero goes first, ahead of those the test passes: four passed heroes make a
        // roster of five.
        settings.characterRoster.insert(settings.characterRoster.begin(), &hero);
        auto added = AddLobbyScreen(*lobbyObject, panel, ContentRoot(), std::move(settings));
        EXPECT_TRUE(added) << (added ? "" : added.Error());
        lobby = *added;
        Frames(3);
        return *lobby;
    }

    // Ends the lobby and its document, for a test that needs a fresh one.
    void DropLobby() {
        // With no lobby there is nothing to drop, so a loop can call this at the top of its first
        // turn.
        if (lobby == nullptr) return;
        scene.Destroy(lobby->Object());
        panel.Root().Clear();
        Frames(1);
        lobby = nullptr;
    }

    // A rift of the catalogue.
    Rifts::RiftDefinition& AddRift(std::string id, std::int32_t requiredLevel,
                                   Rifts::RiftOmenType omens = Rifts::RiftOmenType::None) {
        // Each rift has its own allocation because the catalogue keeps its address; growing the
        // vector moves the owning pointers, not the rifts.
        auto rift = std::make_unique<Rifts::RiftDefinition>();
        rift->riftId = id;
        rift->displayName = "Fenda " + id;
        rift->requiredPlayerLevel = requiredLevel;
        rift->activeOmens = omens;
        rifts.push_back(std::move(rift));
        catalog.rifts.emplace_back(rifts.back().get());
        return *rifts.back();
    }

    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            // The scene ticks before the panel, so what a component changes in a frame is laid out
            // in that same frame. At the default step, 60 calls make one second.
            scene.Tick(seconds);
            panel.Update(seconds);
        }
    }

    template <typename T = Engine::Element>
    T& Named(std::string_view name) {
        // The lookup matches name and type together, so an element of the right name but another
        // kind is not found.
        T* found = panel.Root().Q<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string TextOf(std::string_view name) { return Named<Engine::TextElement>(name).Text(); }
    bool Shown(std::string_view name) {
        // Layout is brought up to date first; a class or style changed since the last frame would
        // otherwise not count yet. An element under a hidden parent counts as hidden.
        panel.UpdateLayout();
        return Named(name).DisplayedInHierarchy();
    }
    // Every text shown in the page host, in tree order.
    std::vector<std::string> PageTexts() {
        std::vector<std::string> texts;
        Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
            if (auto* text = dynamic_cast<Engine::TextElement*>(&e)) texts.push_back(text->Text());
        });
        return texts;
    }
    bool PageShows(std::string_view text) {
        for (const std::string& shown : PageTexts()) {
            // The whole text must be equal; a part of a longer label does not match.
            if (shown == text) return true;
        }
        return false;
    }
    std::vector<std::string> PageButtonTexts() {
        std::vector<std::string> texts;
        Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
            if (auto* button = dynamic_cast<Engine::Button*>(&e)) texts.push_back(button->Text());
        });
        return texts;
    }
    Engine::Button* PageButton(std::string_view text) {
        Engine::Button* found = nullptr;
        Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
            auto* button = dynamic_cast<Engine::Button*>(&e);
            // Keeps the first match in tree order; the result is null when no button has the text.
            if (found == nullptr && button != nullptr && button->Text() == text) found = button;
        });
        return found;
    }
    void Click(Engine::Element& element) {
        // The event goes straight to the element, with no pointer position or hit test, so it
        // arrives even where another layer covers the element. The frame afterwards lets the page
        // settle.
        element.Send(Engine::EventType::Click);
        Frames(1);
    }

    Engine::Panel panel;
    Engine::GameObject* lobbyObject = nullptr;
    CityRPGMenu* lobby = nullptr;
    Rifts::RiftCatalog catalog;
    // Owns the rifts that the catalogue only points to.
    std::vector<std::unique_ptr<Rifts::RiftDefinition>> rifts;
};

}  // namespace Velmo::UI::Testing
