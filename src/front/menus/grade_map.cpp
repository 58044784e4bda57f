/*
 * Lays out a cell for each row of the ladder table, and a statue above the grades that unlock a
 * card. Init builds everything gray and then lights the grades reached through Reach, which can
 * also be called later for a new grade. PlaceOf gives cells, statues, halo and bar the same
 * horizontal scale, so they line up. ShowStars and StarMarkAt work on the cells that Init made.
 */
#include "front/menus/grade_map.h"

#include "core/settings/names.h"
#include "core/tables/card_rows.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "engine/scene/fields.h"
#include "screen/framework/screen_utils.h"

namespace plinth {
namespace {

constexpr float kRewardScale = 0.8f;
/// Where the player's grade stands, from the anchor of the map's content.
constexpr float kFocus = 400;

void Light(engine::Node& cell, bool reached) {
    cell.Get<engine::Image>().sprite = UiSprite(reached ? SpriteName::GradeFrame : SpriteName::GradeFrameGray);
    cell.Get<engine::Text>("Number").color = reached ? engine::kWhite : engine::Color::Grey(0.66f);
}

}  // namespace

void LadderReward::Describe(engine::Fields& fields) {
    fields.Link("Photo", _photo);
    fields.Link("Bubble", _bubble);
    fields.Link("Desc", _desc);
}

void LadderReward::Init(const CardTableData& card) {
    _desc->SetText(LocalText::UNLOCK_STATUES(card.Name()));
    MonoUtils::SetStatueSprite(*_photo, card, kRewardScale);
}

void GradeMap::Describe(engine::Fields& fields) {
    fields.Link("ScrollView", _scrollView, ".");
    fields.Link("RankTemplate", _rankTemplate);
    fields.Link("ProgressBar", _progressBar);
    fields.Link("RewardTemplate", _rewardTemplate);
    fields.Link("Halo", _halo);
}

void GradeMap::Init(int grade) {
    for (const auto& [entry, row] : TableDataManager::GetRawDataTable<LadderTableData>()) {
        engine::Node& cell = _rankTemplate->Copy();
        // Places are the middles of segments: grade 3 lies at 3 * 160 - 80 = 400.
        cell.position.x = PlaceOf(entry);
        cell.Get<engine::Text>("Number").SetText(entry);
        Light(cell, false);
        _cells.emplace(entry, cell);

        // A grade without a card gets no entry in _rewards.
        if (row.CardUnlock > 0) {
            auto& reward = _rewardTemplate->Object().Copy().Get<LadderReward>();
            reward.Object().position.x = PlaceOf(entry);
            reward.Init(GetRow<CardTableData>(row.CardUnlock));
            _rewards.emplace(entry, reward);
        }
        // Comes after the cell and the reward are stored, because Reach looks both up. Each call
        // moves the halo, so it ends on the highest grade only if the rows come in ascending
        // order.
        if (entry <= grade) Reach(entry);
    }
    _rankTemplate->Hide();
    _rewardTemplate->Hide();

    _progressBar->size.x = PlaceOf(grade);
    engine::Node& content = _scrollView->Content();
    content.size.x = SEGMENT * static_cast<float>(_cells.size());
    // Scrolls the player's grade to kFocus: grade 10 lies at 1520, so the content moves to 400 -
    // 1520 = -1120.
    content.position.x = kFocus - PlaceOf(grade);
}

void GradeMap::ShowStars() {
    for (const auto& [grade, cell] : _cells) {
        const int mark = GetRow<LadderTableData>(grade).StarMark;
        // Shows the first `mark` stars and hides the rest; a mark of 0 hides them all.
        for (int i = 0; engine::Node * star : cell->Get("Stars").Children()) star->Show(i++ < mark);
    }
}

void GradeMap::Reach(int grade) {
    Light(Cell(grade), true);
    _halo->position.x = PlaceOf(grade);
    if (const auto reward = _rewards.find(grade); reward != _rewards.end()) reward->second->HideBubble();
}

std::optional<int> GradeMap::StarMarkAt(engine::Vec2 point) const {
    // Cells scrolled out of sight still have a position, so a point outside the viewport is turned
    // away first.
    if (!_scrollView->Viewport().Contains(point)) return std::nullopt;
    for (const auto& [grade, cell] : _cells) {
        const int mark = GetRow<LadderTableData>(grade).StarMark;
        if (mark > 0 && cell->Get("Stars").Contains(point)) return mark;
    }
    return std::nullopt;
}

}  // namespace plinth
