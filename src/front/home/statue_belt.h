#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "front/home/unit_statue.h"
#include "screen/framework/virtual_list.h"

namespace plinth {

/// The order of the belt: the dearest first, kind by kind, and within a kind the best first.
struct CardInBeltComparer {
    bool operator()(const Card& a, const Card& b) const;
};

/// The scrolling strip of the statues that stand on none of the player's decks.
class StatueBelt final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Reads the cards from the profile anew.
    void Mapping();
    /// Takes the card's statue out, and closes the gap.
    void Remove(const Card& card);

    /// Selects that statue alone, or none.
    void Selected(const UnitStatue* statue);
    /// These two are null when there is no such statue in sight.
    UnitStatue* GetFirst() const;
    UnitStatue* Find(engine::Vec2 screenPosition) const;
    void HideAllBrand();

    /// Whether it is closing a gap, and so must not be touched.
    bool LockScroll() const { return _list->IsClosingUp(); }
    void AllowScrolling(bool allowed) { _scrollView->horizontal = allowed; }
    void Rewind() { _scrollView->Rewind(); }
    /// Eases down as far as it must to keep below that height of the screen, or back to its place.
    void KeepBelow(std::optional<float> screenY);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFixedStep() override;
    /// Fits the belt to the screen's width.
    void OnLayout() override;
    void Filter(int index);
    void Fill(UnitStatue& statue, const CardPtr& card) const;
    std::vector<UnitStatue*> StatuesInSight() const;
    bool IsSelected(const UnitStatue& statue) const { return statue.TheCard()->ID() == _selectedID; }

    engine::Ref<engine::ScrollView> _scrollView;
    engine::Ref<VirtualList> _list;
    /// The frame at the end of a belt that does not run to the screen's edge.
    engine::Ref<engine::Node> _end;
    std::vector<engine::Ref<engine::Toggle>> _toggles;
    /// They sparkle round the selected statue.
    std::vector<engine::Ref<SpriteParticleSystem>> _emitters;

    std::vector<CardPtr> _cardByFilter;
    /// Empty for every cost.
    std::optional<int> _currentCost;
    std::optional<int> _selectedID;
    /// Its own on the safe screen, and that of the screen when it was last fitted to it.
    float _safeWidth = 0;
    float _screenWidth = 0;
    /// Its height in its parent when it is where the scene puts it.
    float _restY = 0;
    engine::Tween _lowering;
};

}  // namespace plinth
