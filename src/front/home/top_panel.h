#pragma once

#include "core/notifications/subscriptions.h"
#include "engine/ui/text.h"
#include "screen/effects/particle_collector.h"
#include "screen/framework/animated_counter.h"

namespace plinth {

/// The top of the home screen: the player's name, grade, gems and medals, and the picture of the grade's theme.
class TopPanel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void RefreshGrade();
    void RefreshMiniTheme();

    engine::Ref<engine::Text> _userName;
    engine::Ref<engine::Text> _gradeNumber;
    engine::Ref<engine::Node> _miniTheme;
    engine::Ref<engine::Text> _completedAchievements;
    engine::Ref<AnimatedCounter> _gem;
    engine::Ref<AnimatedCounter> _rank;
    engine::Ref<ParticleCollector> _gemCollector;
    engine::Ref<ParticleCollector> _medalCollector;
    /// Where won medals fly from.
    engine::Ref<engine::Node> _medalSource;
    /// The entry of the theme whose picture is shown, or 0.
    int _themeShown = 0;

    Subscriptions _subscriptions;
};

/// Shows a number on its badge, which is the text's parent, or hides the badge at 0.
void SetBadge(engine::Text& label, int number);

}  // namespace plinth
