#pragma once

#include "core/tables/card_rows.h"
#include "engine/ui/text.h"
#include "screen/framework/popup.h"

namespace plinth {

/// Every kind of statue, with how to unlock those that the player lacks.
class Handbook final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Fill(engine::Node& item, const CardTableData& row);
    void PopupDetail(int cardEntry);

    engine::Ref<engine::Text> _unlockNumber;
    engine::Ref<engine::Node> _itemTemplate;
};

}  // namespace plinth
