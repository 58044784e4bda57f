/*
 * Shows a long list with only enough item nodes to cover the viewport. Views move between _views,
 * keyed by the index they show, and _idleViews, and UpdateItems reassigns them on each scroll
 * signal. Fill and Arrange set the keys and the filler, while Remove closes the gap with a slide
 * during which scrolling and reassigning are held back.
 */
#include "screen/framework/virtual_list.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "engine/ui/scroll_view.h"

namespace plinth {

void VirtualList::Describe(engine::Fields& fields) {
    fields.Link("ScrollView", _scrollView, ".");
    fields.Link("ItemTemplate", _itemTemplate);
    fields.OptionalLink("EmptyTip", _emptyTip);
}

void VirtualList::OnCreated() {
    // This comes first because AnchorAtStart and the lines below index by the axis.
    _axis = _scrollView->horizontal ? 0 : 1;

    // With everything measured from the start of the list, a change of its length moves nothing.
    engine::Node& content = _scrollView->Content();
    AnchorAtStart(content);
    content.pivot[_axis] = content.anchorMin[_axis];
    content.position[_axis] = 0;
    AnchorAtStart(*_itemTemplate);
    _itemTemplate->Hide();
    if (_emptyTip) _emptyTip->Hide();

    _scrollView->scroll.Connect(*this, [this] { UpdateItems(); });
}

void VirtualList::Fill(int count, Filler filler) {
    // Releasing every view first means that Arrange finds none to keep, so all visible items are
    // filled anew. The count must not be negative, as it becomes an unsigned size.
    for (const auto& [index, view] : std::exchange(_views, {})) Release(*view);
    std::vector<int> keys(static_cast<std::size_t>(count));
    std::iota(keys.begin(), keys.end(), 0);
    Arrange(std::move(keys), std::move(filler));
}

// Views whose key is still present keep their contents and only change index: going from keys 7,
// 8, 9 to 8, 9 moves the view of 8 from index 1 to 0 without calling the filler. Keys have to be
// distinct, because the search stops at the first match.
void VirtualList::Arrange(std::vector<int> keys, Filler filler) {
    MakeViews();

    for (const auto& [index, view] : std::exchange(_views, {})) {
        if (const auto kept = std::ranges::find(keys, _keys[index]); kept != keys.end()) {
            _views.emplace(static_cast<int>(kept - keys.begin()), view);
        } else {
            Release(*view);
        }
    }
    // The loop above looks up the old keys, so they may be replaced only now.
    _keys = std::move(keys);
    _filler = std::move(filler);
    FitContent();
    UpdateItems();
}

void VirtualList::Remove(int index, float seconds) {
    if (index < 0 || index >= Count()) return;
    _keys.erase(_keys.begin() + index);
    FitContent();

    _slide.Cancel();
    const engine::Timeline slide(*this);
    bool anyMoves = false;
    for (const auto& [was, view] : std::exchange(_views, {})) {
        if (was == index) {
            Release(*view);
            continue;
        }
        // After removing index 2, the view of item 3 becomes number 2 and slides one place back,
        // while items 0 and 1 stay put.
        const int place = was > index ? was - 1 : was;
        _views.emplace(place, view);
        if (view->position == PlaceOf(place)) continue;
        slide.With(engine::Animate::Move(view, PlaceOf(place), seconds));
        anyMoves = true;
    }
    // When the slide ends, UpdateItems runs again and fills the items that have come into sight.
    // If nothing has to move, the call below does this at once.
    _slide = slide.OnDone([this] { SetClosingUp(false); });
    SetClosingUp(anyMoves);
}

void VirtualList::ScrollTo(float distance) {
    // Twenty items of 100 in a viewport of 500 allow at most 1500. A list shorter than the
    // viewport gives 0, which keeps the clamp's range valid.
    const float farthest = std::max(0.0f, ItemLength() * static_cast<float>(Count()) - ViewportLength());
    _scrollView->Rewind();
    _scrollView->Content().position[_axis] = -Onward() * std::clamp(distance, 0.0f, farthest);
    UpdateItems();
}

float VirtualList::ItemLength() const { return _itemTemplate->size[_axis]; }

float VirtualList::ViewportLength() const { return _scrollView->Viewport().Bounds().Size()[_axis]; }

engine::Vec2 VirtualList::PlaceOf(int index) const {
    // The place is that of the item's pivot, measured from the start of the list. On y the start
    // is at the top of the anchor range, hence the 1 - pivot. With items of 100 and a pivot of
    // 0.5, index 2 lies 250 along.
    const float pivot = _axis == 0 ? _itemTemplate->pivot.x : 1 - _itemTemplate->pivot.y;
    engine::Vec2 place = _itemTemplate->position;
    place[_axis] = Onward() * ItemLength() * (static_cast<float>(index) + pivot);
    return place;
}

void VirtualList::AnchorAtStart(engine::Node& node) const {
    node.anchorMin[_axis] = node.anchorMax[_axis] = _axis == 0 ? 0 : 1;
}

void VirtualList::MakeViews() {
    // Enough for the viewport and an item beyond each end, the template itself among them. A viewport that has grown
    // since gets more.
    const bool first = _views.empty() && _idleViews.empty();
    // A viewport of 500 with items of 100 wants 8 views: on the first call 7 copies and the
    // template.
    const auto wanted = static_cast<std::size_t>(std::ceil(ViewportLength() / ItemLength())) + 3;
    for (std::size_t made = _views.size() + _idleViews.size() + (first ? 1 : 0); made < wanted; ++made)
        _idleViews.emplace_back(_itemTemplate->Copy());
    // The template joins the pool only after the copying, so no copy is taken from a node already
    // filled as an item.
    if (first) _idleViews.push_back(_itemTemplate);
}

void VirtualList::Refit() {
    if (!_filler) return;
    MakeViews();
    UpdateItems();
}

void VirtualList::FitContent() {
    _scrollView->Content().size[_axis] = ItemLength() * static_cast<float>(Count());
    if (_emptyTip) _emptyTip->Show(_keys.empty());
}

void VirtualList::UpdateItems() {
    // During a slide, the placing at the end of this method would overwrite the tweened positions.
    if (_closingUp) return;

    // An item is in sight when it touches the viewport widened by one item at each end.
    const float start = -Onward() * _scrollView->Content().position[_axis] / ItemLength();
    // With items of 100, a viewport of 500 and 550 scrolled, start is 5.5 and the range is 4 to
    // 11. In an empty list last is -1, so every view is released and none is filled.
    const int first = std::max(0, static_cast<int>(std::ceil(start)) - 2);
    const int last = std::min(Count() - 1, static_cast<int>(std::floor(start + ViewportLength() / ItemLength())) + 1);

    // Views out of range are released before new ones are taken, so the same nodes can serve the
    // items now coming in.
    std::erase_if(_views, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first > last;
        if (gone) Release(*entry.second);
        return gone;
    });
    for (int index = first; index <= last && !_idleViews.empty(); ++index) {
        if (_views.contains(index)) continue;
        engine::Node& view = *_idleViews.back();
        _idleViews.pop_back();
        _views.emplace(index, view);
        // The filler runs while the view is still hidden, so its previous contents do not show.
        _filler(view, index);
        view.Show();
    }
    for (const auto& [index, view] : _views) view->position = PlaceOf(index);
}

void VirtualList::SetClosingUp(bool closingUp) {
    _closingUp = closingUp;
    (_axis == 0 ? _scrollView->horizontal : _scrollView->vertical) = !closingUp;
    UpdateItems();
}

// This leaves _views alone: callers have already emptied it or erase the entry themselves, or a
// node would be both in use and idle.
void VirtualList::Release(engine::Node& view) {
    view.Hide();
    _idleViews.emplace_back(view);
}

}  // namespace plinth
