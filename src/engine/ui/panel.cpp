/*
 * Builds a panel's frame with its content and top layers, and advances it a frame at a time.
 * Update runs the due timers, then the tooltip, then UpdateLayout, which repeats cascade, layout
 * and geometry events until the frame's node is clean or three rounds have passed. Changes found
 * on the way set paintDirty_. Callbacks may remove elements or add timers, so handles are weak and
 * looked up again after user code has run. ForgetSubtree takes a subtree out of the focus, hover,
 * press, capture and tooltip state.
 */
#include "engine/ui/panel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/dispatch_scope.h"
#include "engine/ui/scheduler.h"
#include "engine/ui/style_cascade.h"

namespace Velmo::Engine {

namespace {

// A layer over the whole panel that lets the pointer through where none of its children takes it.
Element& AddFillingLayer(Element& frame, std::string_view name) {
    return frame.Add(std::make_unique<Element>())
        .Name(std::string(name))
        .Absolute()
        .Left(0)
        .Top(0)
        .Width(Length::Percent(100))
        .Height(Length::Percent(100))
        .Picking(PickingMode::Ignore);
}

}  // namespace

Panel::Panel()
    : frame_(std::make_unique<Element>()),
      defaultMeasurer_(std::make_unique<SimpleTextMeasurer>()),
      defaultClipboard_(std::make_unique<MemoryClipboard>()) {
    frame_->SetName("panel-frame");
    frame_->Picking(PickingMode::Ignore);
    frame_->AttachSubtree(this);
    // Added before the top layer: hit testing walks children from last to first, so popups take
    // the pointer ahead of the content.
    root_ = &AddFillingLayer(*frame_, "root");
    topLayer_ = &AddFillingLayer(*frame_, "top-layer");
    SetWindowSize(kReferenceWidth, kReferenceHeight);
}

Panel::~Panel() {
    // The content goes first, the ordinary way, so widgets close what they put on the top layer.
    DispatchScope scope;
    root_->Clear();
    topLayer_->Clear();
    // Members die in reverse order of declaration, which would leave the frame until last.
    // Resetting it here destroys it while the handles, chains and measurers it may reach still
    // exist.
    frame_.reset();
}

void Panel::SetWindowSize(float width, float height) {
    // Written as negations so that NaN is refused too; a window of no size keeps the last good
    // scale.
    if (!(width > 0.0f) || !(height > 0.0f)) return;
    window_ = {width, height};
    // √(w/W)·√(h/H) in one root, so whole ratios give whole scales.
    scale_ =
        fixedScale_ > 0.0f ? fixedScale_ : std::sqrt((width / kReferenceWidth) * (height / kReferenceHeight));
    // A 1920 × 1080 window gives √(1.2 · 1.2) = 1.2 and a panel of 1600 × 900; 3200 × 900 gives √2
    // and about 2263 × 636.
    size_ = {width / scale_, height / scale_};
    frame_->Width(size_.x).Height(size_.y);
    paintDirty_ = true;
}

void Panel::SetFixedScale(float scale) {
    fixedScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
    SetWindowSize(window_.x, window_.y);
}

void Panel::SetTextMeasurer(TextMeasurer* measurer) {
    measurer_ = measurer;
    // Every measured size may change with it.
    frame_->ForEach([](Element& e) {
        if (e.Node().HasMeasureFunction()) e.Node().MarkDirty();
    });
}

void Panel::Update(double seconds) {
    DispatchScope scope;
    const double step = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    time_ += step;
    RunTasks(step * 1000.0);
    UpdateTooltip(step);
    UpdateLayout();
}

void Panel::UpdateLayout() {
    DispatchScope scope;
    // Geometry handlers may change styles (a scroll bar follows its content); a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        UpdateStyles();
        // Checking the frame alone relies on a node's dirty mark reaching its ancestors. What the
        // third round's handlers change waits for the next call.
        if (!frame_->Node().IsDirty()) break;
        CalculateLayout(frame_->Node(), size_.x, size_.y);
        SendGeometryEvents();
        PlaceTooltip();
    }
}

void Panel::UpdateStyles() {
    struct Walker {
        // The sheets of the ancestors and of the element, outermost first: the cascade's order.
        std::vector<const StyleSheet*> sheets;
        bool changed = false;

        // A recomputed element forces its children, which inherit from its computed style.
        // childStyleDirty_ only leads the walk down to a dirty descendant, without recomputing the
        // elements passed on the way.
        void Run(Element& e, const ComputedStyle* parent, bool force) {
            const bool self = force || e.styleDirty_;
            if (!self && !e.childStyleDirty_) return;
            const std::size_t depth = sheets.size();
            for (const auto& sheet : e.sheets_) sheets.push_back(sheet.get());
            if (self) {
                ComputedStyle next = ComputeStyle(e, parent, sheets, &e.inlineStyle_, &e.codeStyle_);
                if (LayoutDiffers(e.computed_, next)) e.node_.MarkDirty();
                if (!(next == e.computed_)) changed = true;
                e.computed_ = std::move(next);
            }
            e.styleDirty_ = false;
            e.childStyleDirty_ = false;
            for (const auto& child : e.children_) Run(*child, &e.computed_, self);
            // Drops this element's sheets again, so that its siblings do not cascade through them.
            sheets.resize(depth);
        }
    };
    Walker walker;
    walker.Run(*frame_, nullptr, false);
    if (walker.changed) paintDirty_ = true;
}

void Panel::SendGeometryEvents() {
    std::vector<Weak<Element>> changed;
    frame_->ForEach([&](Element& e) {
        if (e.node_.HasNewLayout()) {
            e.node_.ClearNewLayout();
            changed.push_back(e.Handle());
        }
    });
    if (!changed.empty()) paintDirty_ = true;
    for (const Weak<Element>& handle : changed) {
        Element* e = handle.Get();
        if (!e || e->panel_ != this) continue;
        e->OnGeometryChanged();
        // OnGeometryChanged may have destroyed the element.
        if (!handle) continue;
        Event event;
        event.type = EventType::GeometryChanged;
        DispatchTo(*e, event);
    }
}

// timers

void Panel::RegisterTask(const std::shared_ptr<ScheduledTaskState>& task) {
    task->panel = this;
    // Registering a task again makes its earlier entry stale: with entries of generations 1 and 2
    // and the state at 2, only the second still runs.
    ++task->generation;
    tasks_.push_back({task, task->generation});
}

void Panel::RunTasks(double milliseconds) {
    auto stale = [this](const TaskEntry& entry) {
        const ScheduledTaskState& s = *entry.state;
        const Element* owner = s.owner.Get();
        return s.done || s.panel != this || s.generation != entry.generation || !owner ||
               owner->panel_ != this;
    };
    // Tasks added by a callback wait for the next call; the second bound covers a callback that
    // shrinks the list through a nested Update.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        const TaskEntry entry = tasks_[i];  // a copy: running may add tasks
        ScheduledTaskState& s = *entry.state;
        if (stale(entry) || s.paused) continue;
        s.remainingMs -= milliseconds;
        if (s.remainingMs > 0.0) continue;
        if (s.intervalMs <= 0.0) {
            s.done = true;
        } else {
            s.remainingMs += s.intervalMs;
            // With an interval of 100 and 20 left, a step of 50 leaves 70, keeping the rhythm. A
            // step of 150 still leaves -30, so the wait restarts at 100 and the missed run is
            // dropped.
            if (s.remainingMs <= 0.0) s.remainingMs = s.intervalMs;
        }
        s.fn();
        if (s.done) {
            if (Element* owner = s.owner.Get()) owner->DropTask(&s);
        }
    }
    std::erase_if(tasks_, stale);
}

// forgetting

void Panel::ForgetSubtree(Element& subtree) {
    auto inside = [&](const Weak<Element>& handle) {
        const Element* e = handle.Get();
        return e && subtree.IsAncestorOf(*e);
    };
    if (inside(focused_)) {
        focused_.Get()->SetPseudoState(PseudoState::Focus, false);
        focused_ = {};
    }
    auto dropState = [&](std::vector<Weak<Element>>& chain, PseudoState state) {
        std::erase_if(chain, [&](const Weak<Element>& handle) {
            if (!inside(handle)) return false;
            handle.Get()->SetPseudoState(state, false);
            return true;
        });
    };
    dropState(hoverChain_, PseudoState::Hover);
    dropState(activeChain_, PseudoState::Active);
    // pressedButton_ stays as it is, so the release of that button still ends the press.
    if (inside(captured_)) captured_ = {};
    if (inside(clickCandidate_)) clickCandidate_ = {};
    if (inside(tooltipOwner_)) {
        tooltipOwner_ = {};
        HideTooltip();
    }
    if (inside(tooltip_)) tooltip_ = {};
}

}  // namespace Velmo::Engine
