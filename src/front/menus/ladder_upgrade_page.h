#pragma once

#include "data/rules/box_rules.h"
#include "front/menus/box_reveal_page.h"

namespace plinth {

class GradeMap;
class RotationRaysCtrl;
class SpriteParticleSystem;

/// Celebrates a promotion: the map's bar runs on to the new grade, whose box is then there to be opened.
class LadderUpgradePage final : public BoxRevealPage {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Arrive(int grade);
    void OpenBox() override;

    engine::Ref<engine::Text> _welcome;
    engine::Ref<GradeMap> _map;
    engine::Ref<SpriteParticleSystem> _scrapSps;
    engine::Ref<SpriteParticleSystem> _scrapBlurSps;
    engine::Ref<SpriteParticleSystem> _burstSps;
    engine::Ref<RotationRaysCtrl> _rays;

    NotifyBoxOpen _reward;
};

}  // namespace plinth
