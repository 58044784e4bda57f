/*
 * Brings the theme pictures to life: on its first frame each one starts endless tweens on its
 * numbered layers, and nothing needs updating afterwards. The layers must be linked by then,
 * because the tweens start from their nodes' current state.
 */
#include "front/home/ui_theme.h"

#include <array>

#include "core/utils/random_x.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/tween/animate.h"
#include "front/home/scroll_texture.h"

namespace plinth {

using namespace engine;

namespace {

constexpr std::array<std::string_view, 5> kLayerNames{"Image01", "Image02", "Image03", "Image04", "Image05"};
constexpr float kSlowBlink = 3.14f;

void Spin(Node& node, float secondsPerTurn) { Animate::Turn(node, 360, secondsPerTurn, Ease::Linear).Forever(); }

}  // namespace

void UITheme::Describe(Fields& fields) {
    fields.Link("MainImage", _mainImage);
    // The number of layers comes from the derived class's constructor. More than five would run
    // past the names, and `at` would throw.
    for (std::size_t i = 0; i < _layers.size(); ++i) fields.Link(kLayerNames.at(i), _layers[i]);
}

void UITheme::Bob(std::size_t layer, float offset, float seconds) const {
    Node& node = Layer(layer).Object();
    // The target is relative to where the layer stands: from a height of 10, an offset of 50 moves
    // it between 10 and 60.
    Animate::MoveY(node, node.position.y + offset, seconds, Ease::InOutSine).Forever(Lap::Bounce);
}

void UITheme::Blink(std::size_t layer, float alpha, float seconds) const {
    Animate::Fade(Layer(layer), alpha, seconds, Ease::InOutQuart).Forever(Lap::Bounce);
}

void UIBeach::OnFirstFrame() {
    Bob(1, 50, 5);
    Bob(2, 40, 4.5f);
    Bob(3, 25, 2.1f);
    Blink(4, 0, kSlowBlink);
}

void UIDesert::OnFirstFrame() {
    Bob(1, 50, 5);
    Bob(2, 100, 7);
    Blink(3, 0, kSlowBlink);
}

void UIForest::OnFirstFrame() {
    Bob(1, 35, 3);
    Bob(2, 70, 5);
    Bob(3, 30, 2.5f);
    Blink(4, 0.618f, kSlowBlink);
    Blink(5, 0, 2);
}

void UISnow::OnFirstFrame() {
    Bob(1, 50, 3.5f);
    Bob(2, 40, 2.5f);
    Bob(3, 30, 2.1f);
    LetItSnow(Layer(4).Object());
    Blink(5, 0, kSlowBlink);
}

void UISnow::LetItSnow(Node& pattern) {
    constexpr int kFlakes = 12;
    constexpr int kSeed = 2048;
    constexpr float kLeftmost = -270;
    constexpr float kSpacing = 50;

    // The fixed seed repeats the same snowfall only while the draws keep their order, so adding or
    // moving one changes the flakes after it.
    RandomX random(kSeed);
    const auto draw = [&random](int min, int max) { return static_cast<float>(random.Range(min, max)); };
    // Hidden before it is copied, so that the flakes wait out of sight until their delays are over
    // and OnStart shows them.
    pattern.Hide();
    for (int i = 0; i < kFlakes; ++i) {
        Node& flake = pattern.CopyTo(&Object());
        // Flake 0 lands around -270 and flake 11 around 280. The shift of at most 10 either way
        // keeps neighbours at least 30 apart.
        flake.position.x = kLeftmost + kSpacing * static_cast<float>(i) + draw(-10, 10);
        flake.position.y = draw(250, 300);
        const float fall = draw(0, 250);
        const float seconds = draw(8, 12);
        const float delay = draw(0, 10);
        Animate::MoveY(flake, -fall, seconds, Ease::Linear).Delay(delay).Forever().OnStart([&flake] { flake.Show(); });
        Spin(flake, 2);
    }
}

void UIVolcano::OnFirstFrame() {
    Bob(1, 100, 5);
    Bob(2, 20, 2.1f);
    Bob(3, 30, 2.5f);
    Blink(4, 0, kSlowBlink);
    Spin(Layer(5).Object(), 6);
}

void RegisterThemeComponents() {
    engine::RegisterComponent<ScrollTexture>("ScrollTexture");
    engine::RegisterComponent<UIBeach>("UIBeach");
    engine::RegisterComponent<UIDesert>("UIDesert");
    engine::RegisterComponent<UIForest>("UIForest");
    engine::RegisterComponent<UISnow>("UISnow");
    engine::RegisterComponent<UIVolcano>("UIVolcano");
}

}  // namespace plinth
