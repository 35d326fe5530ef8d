// A minimal stand-in for the flex layout engine so the element tests can run before it exists: column
// and row stacking, pixel and percent sizes, stretch, flex-grow and absolute offsets. Nothing else.

#include <cmath>
#include <limits>

#include "engine/ui/layout_node.h"

namespace Velmo::Engine {

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const ComputedStyle kDefaultStyle;
}  // namespace

class FlexLayoutEngine {
public:
    static float Resolve(Length l, float base) {
        if (l.unit == Length::Unit::Pixels) return l.value;
        if (l.unit == Length::Unit::Percent && std::isfinite(base)) return base * l.value / 100.0f;
        return kNaN;
    }
    static float Or0(float v) { return std::isfinite(v) ? v : 0.0f; }
    static bool IsRow(const ComputedStyle& s) {
        return s.flexDirection == FlexDirection::Row || s.flexDirection == FlexDirection::RowReverse;
    }
    static float PadX(const ComputedStyle& s, float base) {
        return Or0(Resolve(s.padding[1], base)) + Or0(Resolve(s.padding[3], base)) + s.borderWidth[1] +
               s.borderWidth[3];
    }
    static float PadY(const ComputedStyle& s, float base) {
        return Or0(Resolve(s.padding[0], base)) + Or0(Resolve(s.padding[2], base)) + s.borderWidth[0] +
               s.borderWidth[2];
    }
    static bool Shown(const LayoutNode& n) { return n.Style().display != Display::None; }

    static MeasuredSize Size(LayoutNode& n, float w, float h) {
        if (std::isfinite(w) && std::isfinite(h)) return {w, h};
        const ComputedStyle& s = n.Style();
        const float px = PadX(s, w), py = PadY(s, w);
        const float innerW = std::isfinite(w) ? w - px : kNaN;
        const float innerH = std::isfinite(h) ? h - py : kNaN;
        MeasuredSize content;
        if (n.measure_) {
            content =
                n.measure_(innerW, std::isfinite(innerW) ? MeasureMode::Exactly : MeasureMode::Undefined,
                           innerH, std::isfinite(innerH) ? MeasureMode::Exactly : MeasureMode::Undefined);
        } else {
            const bool row = IsRow(s);
            for (LayoutNode* c : n.children_) {
                if (!Shown(*c) || c->Style().position == Position::Absolute) continue;
                const MeasuredSize cs = ChildSize(*c, s, innerW, innerH);
                const ComputedStyle& k = c->Style();
                const float mw =
                    cs.width + Or0(Resolve(k.margin[1], innerW)) + Or0(Resolve(k.margin[3], innerW));
                const float mh =
                    cs.height + Or0(Resolve(k.margin[0], innerW)) + Or0(Resolve(k.margin[2], innerW));
                if (row) {
                    content.width += mw;
                    content.height = std::fmax(content.height, mh);
                } else {
                    content.height += mh;
                    content.width = std::fmax(content.width, mw);
                }
            }
        }
        return {std::isfinite(w) ? w : content.width + px, std::isfinite(h) ? h : content.height + py};
    }

    static MeasuredSize ChildSize(LayoutNode& c, const ComputedStyle& parent, float innerW, float innerH) {
        const ComputedStyle& k = c.Style();
        float w = Resolve(k.width, innerW);
        float h = Resolve(k.height, innerH);
        const bool stretch = k.alignSelf == Align::Stretch ||
                             (k.alignSelf == Align::Auto && parent.alignItems == Align::Stretch);
        if (stretch && k.position == Position::Relative) {
            if (!IsRow(parent) && !std::isfinite(w) && std::isfinite(innerW)) {
                w = innerW - Or0(Resolve(k.margin[1], innerW)) - Or0(Resolve(k.margin[3], innerW));
            }
            if (IsRow(parent) && !std::isfinite(h) && std::isfinite(innerH)) {
                h = innerH - Or0(Resolve(k.margin[0], innerW)) - Or0(Resolve(k.margin[2], innerW));
            }
        }
        return Size(c, w, h);
    }

    static void Set(LayoutNode& n, LayoutRect r) {
        if (!(n.layout_ == r)) n.hasNewLayout_ = true;
        n.layout_ = r;
        n.dirty_ = false;
    }

    static void Place(LayoutNode& n) {
        const ComputedStyle& s = n.Style();
        const float w = n.layout_.width, h = n.layout_.height;
        const float innerW = w - PadX(s, w), innerH = h - PadY(s, w);
        const float left = Or0(Resolve(s.padding[3], w)) + s.borderWidth[3];
        const float top = Or0(Resolve(s.padding[0], w)) + s.borderWidth[0];
        const bool row = IsRow(s);
        std::vector<MeasuredSize> sizes(n.children_.size());
        float used = 0.0f, grow = 0.0f;
        for (std::size_t i = 0; i < n.children_.size(); ++i) {
            LayoutNode& c = *n.children_[i];
            const ComputedStyle& k = c.Style();
            if (!Shown(c) || k.position == Position::Absolute) continue;
            sizes[i] = ChildSize(c, s, innerW, innerH);
            used +=
                row ? sizes[i].width + Or0(Resolve(k.margin[1], innerW)) + Or0(Resolve(k.margin[3], innerW))
                    : sizes[i].height + Or0(Resolve(k.margin[0], innerW)) + Or0(Resolve(k.margin[2], innerW));
            grow += k.flexGrow;
        }
        const float free = (row ? innerW : innerH) - used;
        float cursor = 0.0f;
        for (std::size_t i = 0; i < n.children_.size(); ++i) {
            LayoutNode& c = *n.children_[i];
            const ComputedStyle& k = c.Style();
            if (!Shown(c)) {
                Set(c, {});
                continue;
            }
            if (k.position == Position::Absolute) {
                const float pw = w - s.borderWidth[1] - s.borderWidth[3],
                            ph = h - s.borderWidth[0] - s.borderWidth[2];
                const float l = Resolve(k.offset[3], pw), r = Resolve(k.offset[1], pw);
                const float t = Resolve(k.offset[0], ph), b = Resolve(k.offset[2], ph);
                float cw = Resolve(k.width, pw), ch = Resolve(k.height, ph);
                if (!std::isfinite(cw) && std::isfinite(l) && std::isfinite(r)) cw = pw - l - r;
                if (!std::isfinite(ch) && std::isfinite(t) && std::isfinite(b)) ch = ph - t - b;
                const MeasuredSize cs = Size(c, cw, ch);
                const float x = std::isfinite(l) ? l : std::isfinite(r) ? pw - r - cs.width : 0.0f;
                const float y = std::isfinite(t) ? t : std::isfinite(b) ? ph - b - cs.height : 0.0f;
                Set(c, {x + s.borderWidth[3], y + s.borderWidth[0], cs.width, cs.height});
                Place(c);
                continue;
            }
            MeasuredSize cs = sizes[i];
            if (free > 0.0f && grow > 0.0f && k.flexGrow > 0.0f) {
                (row ? cs.width : cs.height) += free * k.flexGrow / grow;
            }
            const float ml = Or0(Resolve(k.margin[3], innerW)), mt = Or0(Resolve(k.margin[0], innerW));
            if (row) {
                Set(c, {left + cursor + ml, top + mt, cs.width, cs.height});
                cursor += ml + cs.width + Or0(Resolve(k.margin[1], innerW));
            } else {
                Set(c, {left + ml, top + cursor + mt, cs.width, cs.height});
                cursor += mt + cs.height + Or0(Resolve(k.margin[2], innerW));
            }
            Place(c);
        }
    }
};

LayoutNode::LayoutNode() = default;
LayoutNode::~LayoutNode() {
    if (parent_) parent_->RemoveChild(this);
    RemoveAllChildren();
}
void LayoutNode::SetStyle(const ComputedStyle* style) { style_ = style; }
const ComputedStyle& LayoutNode::Style() const { return style_ ? *style_ : kDefaultStyle; }
void LayoutNode::SetMeasureFunction(MeasureFunction measure) { measure_ = std::move(measure); }
void LayoutNode::InsertChild(LayoutNode* child, std::size_t index) {
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     child);
    MarkDirty();
}
void LayoutNode::RemoveChild(LayoutNode* child) {
    std::erase(children_, child);
    child->parent_ = nullptr;
    MarkDirty();
}
void LayoutNode::RemoveAllChildren() {
    for (LayoutNode* c : children_) c->parent_ = nullptr;
    children_.clear();
    MarkDirty();
}
void LayoutNode::MarkDirty() {
    for (LayoutNode* n = this; n; n = n->parent_) n->dirty_ = true;
}

void CalculateLayout(LayoutNode& root, float width, float height) {
    const MeasuredSize size =
        FlexLayoutEngine::Size(root, FlexLayoutEngine::Resolve(root.Style().width, width),
                               FlexLayoutEngine::Resolve(root.Style().height, height));
    FlexLayoutEngine::Set(root, {0.0f, 0.0f, size.width, size.height});
    FlexLayoutEngine::Place(root);
}

}  // namespace Velmo::Engine
