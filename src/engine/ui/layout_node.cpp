#include "engine/ui/layout_node.h"

#include <algorithm>

#include "engine/ui/layout_engine.h"

namespace Velmo::Engine {
namespace {

const ComputedStyle& DefaultStyle() {
    static const ComputedStyle style;
    return style;
}

}  // namespace

LayoutNode::LayoutNode() = default;

LayoutNode::~LayoutNode() {
    if (parent_ != nullptr) parent_->RemoveChild(this);
    for (LayoutNode* child : children_) child->parent_ = nullptr;
}

void LayoutNode::SetStyle(const ComputedStyle* style) {
    style_ = style;
    MarkDirty();
}

const ComputedStyle& LayoutNode::Style() const { return style_ != nullptr ? *style_ : DefaultStyle(); }

void LayoutNode::SetMeasureFunction(MeasureFunction measure) {
    measure_ = std::move(measure);
    MarkDirty();
}

void LayoutNode::InsertChild(LayoutNode* child, std::size_t index) {
    if (child == nullptr || child == this) return;
    if (child->parent_ != nullptr) child->parent_->RemoveChild(child);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    MarkDirty();
}

void LayoutNode::RemoveChild(LayoutNode* child) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    children_.erase(found);
    child->parent_ = nullptr;
    MarkDirty();
}

void LayoutNode::RemoveAllChildren() {
    if (children_.empty()) return;
    for (LayoutNode* child : children_) child->parent_ = nullptr;
    children_.clear();
    MarkDirty();
}

// Every ancestor of a dirty node is dirty, so the climb stops at the first one already marked.
void LayoutNode::MarkDirty() {
    for (LayoutNode* node = this; node != nullptr; node = node->parent_) {
        const bool wasDirty = node->dirty_;
        node->dirty_ = true;
        node->cache_.Clear();
        if (wasDirty && node != this) break;
    }
}

void CalculateLayout(LayoutNode& root, float width, float height) {
    FlexLayoutEngine::Run(root, width, height);
}

}  // namespace Velmo::Engine
