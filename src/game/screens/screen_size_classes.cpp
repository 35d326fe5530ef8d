/*
 * Turns an element's size into layout classes, at once if it already has a width and again on each
 * geometry change.
 */
#include "game/screens/screen_size_classes.h"

namespace Velmo::Screens {

void ApplyScreenSizeClasses(Engine::Element& root, Engine::Vector2 size) {
    const bool usable = size.x > 0.0f && size.y > 0.0f;
    // An unusable size takes all three classes off. 1600 × 900 gives 1.78 and none of them; 1200 ×
    // 900 gives 1.33 and only the narrow one.
    const float aspect = usable ? size.x / size.y : 16.0f / 9.0f;
    root.EnableClass(kLayoutWide, usable && aspect >= 1.9f);
    root.EnableClass(kLayoutNarrow, usable && aspect < 1.5f);
    root.EnableClass(kLayoutShort, usable && size.y < 820.0f);
}

Engine::EventHandle FollowScreenSize(Engine::Element& root) {
    const Engine::Rect box = root.LayoutBox();
    if (box.width > 0.0f) ApplyScreenSizeClasses(root, {box.width, box.height});
    Engine::Element* self = &root;
    // The handler belongs to the root, so it never outlives the element it reads.
    return root.On(Engine::EventType::GeometryChanged, [self](Engine::Event&) {
        const Engine::Rect laidOut = self->LayoutBox();
        ApplyScreenSizeClasses(*self, {laidOut.width, laidOut.height});
    });
}

}  // namespace Velmo::Screens
