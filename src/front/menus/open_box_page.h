#pragma once

#include "front/menus/box_reveal_page.h"

namespace plinth {

/// Shows what came out of a box, and pins the box's medals on the statues that they raised.
class OpenBoxPage final : public BoxRevealPage {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const NotifyBoxOpen& notify);

private:
    void OpenBox() override;
    engine::Tween PinMedal(std::size_t index, engine::Node& statue);
    void FloatLevelUp(engine::Node& statue);

    std::vector<engine::Ref<engine::Image>> _starIcons;
    engine::Ref<engine::Node> _levelUpTxt;
};

}  // namespace plinth
