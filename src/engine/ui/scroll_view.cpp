/*
 * Scrolls content inside a clipped viewport by finger, wheel and momentum. OnDrag moves the
 * content at once and sums up the steps; OnFrame turns that sum into a velocity while the drag
 * lasts, and lets Coast spend the velocity and the wheel's glide afterwards. Settle ends each
 * frame and runs again at layout, so a position or size that code has changed is brought within
 * the limits before drawing. While _stretched is set, it leaves the overshoot for Coast to spring
 * back.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace plinth::engine {
namespace {

/// In units and seconds.
constexpr float kDragThreshold = 18;
constexpr float kSlowest = 8;
constexpr float kFastest = 9000;
constexpr float kWheelNotch = 150;
/// Each is the rate at which something dies away, per second.
constexpr float kFriction = 3;
constexpr float kBraking = 30;
constexpr float kSpring = 14;
constexpr float kVelocityMemory = 25;
/// Pulled this far past a limit, the content follows the finger at half of its already halved speed.
constexpr float kStretch = 80;

// Exponential decay gives the same result however the time is divided into frames.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
    DragControl::Describe(fields);
    fields.Link("Content", _content);
    fields.Value("horizontal", horizontal);
    fields.Value("vertical", vertical);
    fields.Emits("scroll", scroll);
}

bool ScrollView::Catches(Vec2 point, const DrawState&) const { return Viewport().Contains(Object().ToWorld()(point)); }

Node& ScrollView::Viewport() const { return *_content->Parent(); }

void ScrollView::Rewind() {
    // Content starts at the greatest x and the least y, and moves left and up from there as it is
    // scrolled.
    const Rect limits = Limits();
    if (_governs[0]) _content->position.x = limits.max.x;
    if (_governs[1]) _content->position.y = limits.min.y;
    _velocity = _glide = {};
}

void ScrollView::OnCreated() {
    if (!Viewport().Find<Clip>()) Viewport().Add<Clip>();
    _governs[0] = horizontal;
    _governs[1] = vertical;
}

void ScrollView::OnGrab() { _velocity = _glide = {}; }

bool ScrollView::OnDrag(const Finger& finger) {
    const Vec2 freedom{horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f};
    // Only movement along a free axis counts. Once past the threshold the drag holds until OnDrop,
    // even if the finger returns to its start.
    _dragging = _dragging || ((finger.position - finger.start) * freedom).Length() > kDragThreshold;
    if (!_dragging) return false;

    Vec2 step = Viewport().ToWorld().Inverse().Direction(finger.step) * freedom;
    const Vec2 overshoot = Overshoot();
    // Only a step further out is held back; one that leads back has the opposite sign and counts
    // in full. At 240 units out, the factor is 0.5 * 80 / 320, an eighth.
    for (const int axis : {0, 1})
        if (overshoot[axis] * step[axis] > 0) step[axis] *= 0.5f * kStretch / (kStretch + std::abs(overshoot[axis]));
    _content->position += step;
    _draggedThisFrame += step;
    _stretched = true;
    return true;
}

void ScrollView::OnDrop() { _dragging = false; }

void ScrollView::OnWheel(float notches) {
    if (_dragging) return;
    _velocity = {};
    // Where both axes are free, the wheel moves the vertical one.
    _glide += vertical ? Vec2{0, -notches * kWheelNotch} : horizontal ? Vec2{notches * kWheelNotch, 0} : Vec2{};
}

void ScrollView::OnFrame() {
    const float seconds = Stage::Current().RealFrameSeconds();
    const Vec2 dragged = std::exchange(_draggedThisFrame, {});
    if (!_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Averages out uneven frames: at 60 frames a second, the velocity goes about a third of
        // the way to the latest speed each time.
        _velocity += (dragged / seconds - _velocity) * (1 - Remaining(kVelocityMemory, seconds));
        _velocity = Rect::Around({}, Vec2{kFastest, kFastest} * 2).Nearest(_velocity);
    }
    Settle();
}

void ScrollView::Coast(float seconds) {
    // The last unit is given whole, as decay alone would never finish.
    const Vec2 glided = _glide.Length() < 1 ? _glide : _glide * (1 - Remaining(kSpring, seconds));
    _glide -= glided;
    _content->position += _velocity * seconds + glided;

    const Vec2 overshoot = Overshoot();
    _velocity = _velocity * Remaining(overshoot == Vec2{} ? kFriction : kBraking, seconds);
    if (_velocity.Length() < kSlowest) _velocity = {};
    if (_stretched) _content->position -= overshoot * (1 - Remaining(kSpring, seconds));
    // Less than a unit is left here, which the Settle that follows removes at once.
    if (_velocity == Vec2{} && overshoot.Length() < 1) _stretched = false;
}

void ScrollView::Settle() {
    if (!_stretched) _content->position -= Overshoot();
    // The first call has no earlier position to compare with, so it emits nothing.
    if (std::exchange(_reported, _content->position).value_or(_content->position) != _content->position) scroll.Emit();
}

Rect ScrollView::Limits() const {
    const Rect view = Viewport().Bounds();
    Placement resting = *_content;
    // Measured as if at position zero, so the limits do not depend on where the content is now.
    resting.position = {};
    const Rect content = resting.ToParent(view)(resting.BoundsWithin(view));

    const Vec2 atStart{view.min.x - content.min.x, view.max.y - content.max.y};
    const Vec2 spare = content.Size() - view.Size();
    // Content 250 tall in a view of 100 may move up by 150. Where it is shorter than the view,
    // both ends coincide and it cannot move.
    return {{atStart.x - std::max(spare.x, 0.0f), atStart.y}, {atStart.x, atStart.y + std::max(spare.y, 0.0f)}};
}

Vec2 ScrollView::Overshoot() const {
    const Vec2 beyond = _content->position - Limits().Nearest(_content->position);
    return {_governs[0] || horizontal ? beyond.x : 0, _governs[1] || vertical ? beyond.y : 0};
}

}  // namespace plinth::engine
