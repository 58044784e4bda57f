/*
 * Builds the statistics popup on its first frame as two sections, each a copied heading followed
 * by one copied row per figure. The figures are computed from the profile at that moment and are
 * not refreshed later.
 */
#include "front/menus/game_stats.h"

#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "front/menus/player_figures.h"

namespace plinth {

void GameStats::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("SeparateTemplate", _separateTemplate);
    fields.Link("ItemTemplate", _itemTemplate);
}

void GameStats::OnFirstFrame() {
    AddSection(LocalText::WORD_OVERVIEW(), CollectionFigures(TheProfile()));
    AddSection(LocalText::WORD_MATCHING_GAME(), MatchFigures(TheProfile()));
    // Hidden only after both sections are built, since AddSection copies these two nodes.
    _separateTemplate->Hide();
    _itemTemplate->Hide();
}

void GameStats::AddSection(std::string_view title, std::span<const Figure> figures) {
    _separateTemplate->Copy().Get<engine::Text>("Title").SetText(title);
    for (const Figure& figure : figures) {
        engine::Node& item = _itemTemplate->Copy();
        item.Get<engine::Text>("Label").SetText(figure.label);
        item.Get<engine::Text>("Value").SetText(figure.value);
    }
}

}  // namespace plinth
