#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace plinth::engine {
class ScrollView;
}

namespace plinth {

/// Shows any number of equal items in the scroll view on its node, with just enough copies of `ItemTemplate` for
/// those in and next to the viewport. The items run downward, or to the right in a view that scrolls sideways.
class VirtualList final : public engine::Component {
public:
    /// Makes `view` show the item at `index`. The view may have shown another before.
    using Filler = std::function<void(engine::Node& view, int index)>;
    using ViewsByIndex = std::map<int, engine::Ref<engine::Node>>;

    void Describe(engine::Fields& fields) override;

    /// Shows `count` items, all filled anew.
    void Fill(int count, Filler filler);
    /// Shows one item for each key. A view whose key stays in sight moves to its new place and is not filled again.
    void Arrange(std::vector<int> keys, Filler filler);
    /// Takes out an item and slides those behind it into the gap. The list does not scroll meanwhile.
    void Remove(int index, float seconds);
    bool IsClosingUp() const { return _closingUp; }

    /// After the viewport has changed its length: the views that it now needs.
    void Refit();
    /// `distance` is from the start of the list, and is kept within its ends.
    void ScrollTo(float distance);
    float ItemLength() const;
    float ViewportLength() const;

    /// The views that are in use.
    const ViewsByIndex& Views() const { return _views; }

private:
    void OnCreated() override;

    int Count() const { return static_cast<int>(_keys.size()); }
    /// The sign of the direction in which the items follow one another.
    float Onward() const { return _axis == 0 ? 1 : -1; }
    engine::Vec2 PlaceOf(int index) const;
    void AnchorAtStart(engine::Node& node) const;
    void MakeViews();
    void FitContent();
    void UpdateItems();
    void SetClosingUp(bool closingUp);
    void Release(engine::Node& view);

    engine::Ref<engine::ScrollView> _scrollView;
    engine::Ref<engine::Node> _itemTemplate;
    /// Shown in place of an empty list.
    engine::Ref<engine::Node> _emptyTip;

    int _axis = 1;
    std::vector<int> _keys;
    Filler _filler;
    ViewsByIndex _views;
    std::vector<engine::Ref<engine::Node>> _idleViews;
    engine::Tween _slide;
    bool _closingUp = false;
};

}  // namespace plinth
