#pragma once

#include <span>
#include <vector>

#include "data/model/card.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plinth {

// The pieces that the statue views, the résumé and the card popup share.

/// Shows the first `count` of a row of stars or marks.
void ShowFirst(std::span<const engine::Ref<engine::Image>> marks, int count);

/// A picture of the statues' sheet, or null.
engine::SpriteRef StatueSheetSprite(std::string_view name);
engine::SpriteRef AuraIcon(const Card& card);

/// An ability's icon, name and description.
class AbilityBlock final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Hides itself for a card without an ability.
    void Init(const CardTableData& card);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
};

}  // namespace plinth
