/*
 * Shows the profile's cards that are on no deck as a scrolling row of statues. Mapping filters and
 * sorts the cards into `_cardByFilter`, and the list fills its views from that vector by index, so
 * the two must change together. The selection is kept as a card ID and applied again whenever a
 * view is filled. Separately, the belt fits its width to the screen and eases down when something
 * above needs room.
 */
#include "front/home/statue_belt.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "data/model/game_data.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "front/home/emitters.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

constexpr float kCloseUpSeconds = 0.25f;
/// As long as the board takes to make room.
constexpr float kLoweringSeconds = 0.5f;
/// Kept free at each side of a belt that does not run to the screen's edges.
constexpr float kScreenMargin = 16;

bool CardInBeltComparer::operator()(const Card& a, const Card& b) const {
    const auto key = [](const Card& card) {
        // Negated fields sort from high to low, the others from low to high. The card's ID comes
        // last, so that two otherwise equal cards still have a fixed order.
        return std::tuple(-card.Row().Cost, card.Entry(), -card.Star(), -static_cast<int>(card.Quality), -card.Level(),
                          card.ID());
    };
    return key(a) < key(b);
}

void StatueBelt::Describe(Fields& fields) {
    fields.Link("ScrollView", _scrollView, "Shelf");
    fields.Link("List", _list, "Shelf");
    fields.Link("Filters", _toggles);
    fields.Link("End", _end);
    fields.Link("Emitters", _emitters);
    fields.Action("Filter", [this](int index) { Filter(index); });
}

void StatueBelt::Mapping() {
    _cardByFilter.clear();
    for (const auto& [id, card] : TheProfile().CardDict()) {
        const bool passesFilter = !_currentCost || card->Row().Cost == _currentCost;
        if (passesFilter && !TheProfile().GetDeck(*card)) _cardByFilter.push_back(card);
    }
    std::ranges::sort(_cardByFilter, CardInBeltComparer{}, &CardPtr::operator*);

    std::vector<int> ids;
    for (const CardPtr& card : _cardByFilter) ids.push_back(card->ID());
    // The views read `_cardByFilter` whenever they are filled, not just now, so it must already be
    // sorted and keep matching the list's indices.
    _list->Arrange(std::move(ids),
                   [this](Node& view, int index) { Fill(view.Get<UnitStatue>(), _cardByFilter[index]); });
}

void StatueBelt::Remove(const Card& card) {
    const auto found = std::ranges::find(_cardByFilter, card.ID(), &Card::ID);
    if (found == _cardByFilter.end()) return;
    // The index has to be taken before the erase, which invalidates the iterator. A card that the
    // filter has left out is not found and changes nothing.
    const auto index = static_cast<int>(found - _cardByFilter.begin());
    _cardByFilter.erase(found);
    _list->Remove(index, kCloseUpSeconds);
}

void StatueBelt::Selected(const UnitStatue* statue) {
    _selectedID = statue ? std::optional(statue->TheCard()->ID()) : std::nullopt;
    // Only statues with a view are updated here. The rest get their mark from Fill when they come
    // into sight.
    for (UnitStatue* shown : StatuesInSight()) shown->SetSelected(IsSelected(*shown));
}

UnitStatue* StatueBelt::GetFirst() const {
    const auto statues = StatuesInSight();
    return statues.empty() ? nullptr : statues.front();
}

UnitStatue* StatueBelt::Find(Vec2 screenPosition) const {
    // A statue at the edge can reach beyond the viewport, and its hidden part must not be hit.
    if (!_scrollView->Viewport().Contains(screenPosition)) return nullptr;
    for (UnitStatue* statue : StatuesInSight()) {
        if (statue->Object().Contains(screenPosition)) return statue;
    }
    return nullptr;
}

void StatueBelt::HideAllBrand() {
    for (UnitStatue* statue : StatuesInSight()) statue->HideBrand();
}

void StatueBelt::OnEnabled() {
    for (const auto& emitter : _emitters) {
        emitter->Blocking = true;
        emitter->Play();
    }
}

void StatueBelt::OnDisabled() {
    for (const auto& emitter : _emitters) emitter->Stop(true);
}

void StatueBelt::OnFixedStep() {
    const auto statues = StatuesInSight();
    const auto selected = std::ranges::find_if(statues, [this](const UnitStatue* statue) {
        const Node& node = statue->Object();
        // A selected statue counts only while its position lies inside the viewport. Once it is
        // scrolled out, the emitters are blocked instead of sparkling outside the belt.
        return IsSelected(*statue) && node.IsShown() && _scrollView->Viewport().Contains(node.WorldPosition());
    });
    for (const auto& emitter : _emitters) {
        emitter->Blocking = selected == statues.end();
        if (!emitter->Blocking) PlaceEmitter(*emitter, (*selected)->Object());
    }
}

// Keeps the width and height that the scene gives. OnLayout and KeepBelow change both on the node,
// so they work from these copies.
void StatueBelt::OnCreated() {
    _safeWidth = Object().size.x;
    _restY = Object().position.y;
}

void StatueBelt::KeepBelow(std::optional<float> screenY) {
    Node& belt = Object();
    float to = _restY;
    if (screenY) {
        const Affine toParent = belt.Parent()->ToWorld().Inverse();
        // Subtracting the present offset gives the top at rest, even in the middle of an ease.
        // With a rest height of 0, a belt now at -40 and a measured top of 260, the rest top is
        // 300. A limit of 220 then lowers the belt to -80, while a limit of 350 leaves it at 0.
        const float restTop = toParent(MonoUtils::RectangleOnScreen(belt)).max.y - (belt.position.y - _restY);
        to -= std::max(restTop - toParent(Vec2{0, *screenY}).y, 0.f);
    }
    _lowering.Cancel();
    _lowering = Animate::MoveY(belt, to, kLoweringSeconds, Ease::OutExpo);
}

void StatueBelt::OnLayout() {
    // The safe screen's belt runs from edge to edge. A wider screen gives it as many more whole statues as fit within
    // the margins, and its end a frame, behind which the statues scroll away.
    const float screen = Screen::Size().x;
    if (std::exchange(_screenWidth, screen) == screen) return;
    Node& belt = Object();
    const Rect panel = MonoUtils::RectangleOnScreen(belt);
    const float lead = MonoUtils::RectangleOnScreen(_scrollView->Viewport()).min.x - panel.min.x;
    const float tail = panel.max.x - MonoUtils::RectangleOnScreen(*_end).min.x;
    const float slot = _list->ItemLength();
    // With a screen of 1000, a lead of 20, a tail of 48 and slots of 200, 900 remain, which hold 4
    // whole slots: the width is 800 + 68 = 868.
    const float width = lead + std::floor((screen - 2 * kScreenMargin - lead - tail) / slot) * slot + tail;
    const bool longer = width > _safeWidth;
    belt.size.x = longer ? width : _safeWidth;
    _end->Show(longer);
    _list->Refit();
}

void StatueBelt::Filter(int index) {
    const Toggle& changed = *_toggles.at(index);
    for (const auto& toggle : _toggles) {
        if (toggle != &changed) toggle->SetOnSilently(false);
    }
    // Toggle 0 stands for cost 1, and so on. Switching the active toggle off lifts the filter.
    _currentCost = changed.IsOn() ? std::optional(index + 1) : std::nullopt;
    PlayClick();
    Mapping();
}

void StatueBelt::Fill(UnitStatue& statue, const CardPtr& card) const {
    statue.Init(card);
    statue.SetSelected(IsSelected(statue));
}

std::vector<UnitStatue*> StatueBelt::StatuesInSight() const {
    std::vector<UnitStatue*> statues;
    for (const auto& [index, view] : _list->Views()) statues.push_back(&view->Get<UnitStatue>());
    return statues;
}

}  // namespace plinth
