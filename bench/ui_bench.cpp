// A frame of a screen of about 1,500 elements built with the element API (sections of titled cards with
// wrapping texts and buttons, a style sheet, a few timers), with nothing changed, against building that
// screen and laying it out.
//
// Figures: unchanged_vs_rebuild (an unchanged Panel::Update over building the page and its first
// UpdateLayout), ui_rebuild_ms and ui_unchanged_frame_ms.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/ui/panel.h"
#include "engine/ui/scheduler.h"
#include "engine/ui/style_sheet.h"
#include "engine/ui/text_element.h"

namespace {

using namespace Velmo::Engine;

constexpr const char* kSheet = R"(
.section { margin-bottom: 12px; flex-shrink: 0; }
.section-title { font-size: 20px; margin-bottom: 6px; }
.grid { flex-direction: row; flex-wrap: wrap; justify-content: space-between; }
.card { width: 24%; padding: 6px 8px; border-width: 1px; margin-bottom: 8px; }
.card-title { font-size: 16px; }
.card-body { white-space: normal; flex-grow: 1; margin-top: 4px; }
.actions { flex-direction: row; justify-content: space-between; align-items: center; margin-top: 6px; }
button { padding: 2px 8px; }
button:hover { background-color: #333333; }
)";

const char* const kWords[] = {"espada", "escudo", "runa", "poção", "ouro", "fenda", "herói", "dado"};

std::string Words(int count, int seed) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ' ';
        text += kWords[(seed + i * 3) % 8];
    }
    return text;
}

// Sections of a title and a wrapping grid of twelve cards (a title, a body, a row of a price and two
// buttons): 87 elements a section, each text measured.
void BuildPage(Element& root, int sections) {
    static const auto sheet = std::make_shared<const StyleSheet>(*ParseStyleSheet(kSheet, "bench.css"));
    Element& page = root.Add(std::make_unique<Element>()).Name("page").Padding(16);
    page.AddStyleSheet(sheet);
    for (int s = 0; s < sections; ++s) {
        Element& section = page.Add(std::make_unique<Element>()).Class("section");
        section.Add(std::make_unique<Label>("Seção " + std::to_string(s + 1))).Class("section-title");
        Element& grid = section.Add(std::make_unique<Element>()).Class("grid");
        for (int c = 0; c < 12; ++c) {
            const int seed = s * 12 + c;
            Element& card = grid.Add(std::make_unique<Element>()).Class("card");
            card.Add(std::make_unique<Label>(Words(2, seed))).Class("card-title");
            card.Add(std::make_unique<Label>(Words(8 + seed % 9, seed))).Class("card-body");
            Element& actions = card.Add(std::make_unique<Element>()).Class("actions");
            actions.Add(std::make_unique<Label>(std::to_string(10 + seed % 90) + " ouro"));
            actions.Add(std::make_unique<Button>("Comprar")).Clicked([] {});
            actions.Add(std::make_unique<Button>("Ver")).Clicked([] {});
        }
    }
    // A screen keeps a few timers going: a banner that goes away, a clock that ticks.
    page.Schedule([] {}).StartingIn(60000.0);
    page.Schedule([] {}).Every(30000.0);
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The rebuild is timed from an empty panel to the page laid out; the unchanged frame right after a
// settled one. Each figure is the fastest of many runs.
void BM_UnchangedFrame(benchmark::State& state) {
    constexpr int kSections = 17;  // 1,481 elements
    double rebuildMs = 1e9;
    double frameMs = 1e9;
    std::size_t elements = 0;
    for (auto _ : state) {
        for (int round = 0; round < 20; ++round) {
            Panel panel;
            const auto start = std::chrono::steady_clock::now();
            BuildPage(panel.Root(), kSections);
            panel.UpdateLayout();
            rebuildMs = std::min(rebuildMs, Milliseconds(std::chrono::steady_clock::now() - start));
            panel.Update(1.0 / 60.0);
            for (int frame = 0; frame < 50; ++frame) {
                const auto before = std::chrono::steady_clock::now();
                panel.Update(1.0 / 60.0);
                frameMs = std::min(frameMs, Milliseconds(std::chrono::steady_clock::now() - before));
            }
            elements = panel.Root().QueryAll().size();
        }
    }
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["figure:ui_rebuild_ms"] = rebuildMs;
    state.counters["figure:ui_unchanged_frame_ms"] = frameMs;
    state.counters["figure:unchanged_vs_rebuild"] = frameMs / rebuildMs;
}
BENCHMARK(BM_UnchangedFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
