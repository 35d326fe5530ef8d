// Flex layout of a page of about 1,500 nodes whose leaves are measured text, the same page ten times
// over, and the page laid out again with nothing changed.
//
// Figures: layout_page_ms (full layout of the page), layout_10x_growth (full layout of ten times the
// nodes over that of the page; linear is 10) and layout_unchanged_ms (a second layout with nothing dirty).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/ui/layout_node.h"
#include "engine/ui/style.h"

namespace {

using namespace Velmo::Engine;

// A cheap stand-in for text: glyphs of 7 × 16 pixels that wrap at the available width.
LayoutNode::MeasureFunction Text(int glyphs) {
    return [glyphs](float width, MeasureMode mode, float, MeasureMode) {
        const float line = static_cast<float>(glyphs) * 7.0f;
        const float used = mode == MeasureMode::Undefined ? line : std::min(line, std::max(width, 7.0f));
        const int perLine = std::max(1, static_cast<int>(used / 7.0f));
        return MeasuredSize{used, static_cast<float>((glyphs + perLine - 1) / perLine) * 16.0f};
    };
}

// Sections of a title and a wrapping grid of twelve cards (title, body, a footer of two labels): 75
// nodes a section.
class Page {
public:
    explicit Page(int sections) {
        root_ = Add(nullptr, [](ComputedStyle& s) {
            s.padding = {Length::Px(16), Length::Px(16), Length::Px(16), Length::Px(16)};
        });
        for (int i = 0; i < sections; ++i) {
            LayoutNode* section = Add(root_, [](ComputedStyle& s) {
                s.flexShrink = 0.0f;
                s.margin[static_cast<int>(Side::Bottom)] = Length::Px(12);
            });
            Label(section, 12 + i % 7, [](ComputedStyle&) {});
            LayoutNode* grid = Add(section, [](ComputedStyle& s) {
                s.flexDirection = FlexDirection::Row;
                s.flexWrap = FlexWrap::Wrap;
                s.justifyContent = Justify::SpaceBetween;
            });
            for (int c = 0; c < 12; ++c) {
                LayoutNode* card = Add(grid, [](ComputedStyle& s) {
                    s.width = Length::Percent(16);
                    s.padding = {Length::Px(6), Length::Px(8), Length::Px(6), Length::Px(8)};
                    s.borderWidth = {1, 1, 1, 1};
                    s.margin[static_cast<int>(Side::Bottom)] = Length::Px(8);
                });
                Label(card, 6 + c % 5, [](ComputedStyle&) {});
                Label(card, 20 + (i * 12 + c) % 40, [](ComputedStyle& s) { s.flexGrow = 1.0f; });
                LayoutNode* footer = Add(card, [](ComputedStyle& s) {
                    s.flexDirection = FlexDirection::Row;
                    s.justifyContent = Justify::SpaceBetween;
                    s.alignItems = Align::Center;
                });
                Label(footer, 4, [](ComputedStyle&) {});
                Label(footer, 3 + c % 3, [](ComputedStyle& s) { s.flexShrink = 0.0f; });
            }
        }
    }

    LayoutNode& Root() { return *root_; }
    std::size_t Size() const { return entries_.size(); }

    void MarkAllDirty() {
        for (auto& entry : entries_) entry->node.MarkDirty();
    }

private:
    struct Entry {
        ComputedStyle style;
        LayoutNode node;
    };

    template <typename Styler>
    LayoutNode* Add(LayoutNode* parent, Styler styler) {
        auto entry = std::make_unique<Entry>();
        styler(entry->style);
        entry->node.SetStyle(&entry->style);
        if (parent != nullptr) parent->InsertChild(&entry->node, parent->Children().size());
        entries_.push_back(std::move(entry));
        return &entries_.back()->node;
    }

    template <typename Styler>
    void Label(LayoutNode* parent, int glyphs, Styler styler) {
        Add(parent, styler)->SetMeasureFunction(Text(glyphs));
    }

    LayoutNode* root_ = nullptr;
    std::vector<std::unique_ptr<Entry>> entries_;
};

double TimedLayoutMs(Page& page, bool dirty) {
    if (dirty) page.MarkAllDirty();
    const auto start = std::chrono::steady_clock::now();
    CalculateLayout(page.Root(), 1600.0f, 900.0f);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(page.Root().Layout());
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The mean of ten layouts of the page, so that a sample of the page spans about as long as one of the
// large page and a passing disturbance weighs on both alike.
double PageSampleMs(Page& page) {
    double total = 0.0;
    for (int run = 0; run < 10; ++run) total += TimedLayoutMs(page, true);
    return total / 10.0;
}

// Each figure is the fastest of many samples. Both pages are timed alike: every timed layout follows a
// layout of the same page (a frame lays out the tree it laid out last frame), and the samples of the
// two pages take turns, so that other work on the machine skews neither side of the ratio.
void BM_FlexLayout(benchmark::State& state) {
    Page page(20);
    Page large(200);
    double pageMs = 1e9;
    double largeMs = 1e9;
    double unchangedMs = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < 30; ++round) {
            TimedLayoutMs(page, true);
            for (int sample = 0; sample < 2; ++sample) pageMs = std::min(pageMs, PageSampleMs(page));
            TimedLayoutMs(large, true);
            for (int sample = 0; sample < 2; ++sample)
                largeMs = std::min(largeMs, TimedLayoutMs(large, true));
        }
        CalculateLayout(page.Root(), 1600.0f, 900.0f);
        for (int run = 0; run < 100; ++run) unchangedMs = std::min(unchangedMs, TimedLayoutMs(page, false));
    }
    state.counters["nodes"] = static_cast<double>(page.Size());
    state.counters["figure:layout_page_ms"] = pageMs;
    state.counters["figure:layout_10x_growth"] = largeMs / pageMs;
    state.counters["figure:layout_unchanged_ms"] = unchangedMs;
}
BENCHMARK(BM_FlexLayout)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
