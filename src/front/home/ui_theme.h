#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace plinth {

/// The small living picture of a battlefield that the home screen shows. Its layers move for ever.
class UITheme : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Image& TheMainImage() const { return *_mainImage; }

protected:
    explicit UITheme(std::size_t layerCount) : _layers(layerCount) {}

    /// Layers are numbered from 1, like their names: Image01...
    engine::Image& Layer(std::size_t number) const { return *_layers.at(number - 1); }
    /// Up by `offset` in that many seconds, and back.
    void Bob(std::size_t layer, float offset, float seconds) const;
    /// To `alpha` in that many seconds, and back.
    void Blink(std::size_t layer, float alpha, float seconds) const;

private:
    engine::Ref<engine::Image> _mainImage;
    std::vector<engine::Ref<engine::Image>> _layers;
};

class UIBeach final : public UITheme {
public:
    UIBeach() : UITheme(4) {}

private:
    void OnFirstFrame() override;
};

class UIDesert final : public UITheme {
public:
    UIDesert() : UITheme(3) {}

private:
    void OnFirstFrame() override;
};

class UIForest final : public UITheme {
public:
    UIForest() : UITheme(5) {}

private:
    void OnFirstFrame() override;
};

/// Its fourth layer is the pattern for its snowflakes, which fall the same way every time.
class UISnow final : public UITheme {
public:
    UISnow() : UITheme(5) {}

private:
    void OnFirstFrame() override;
    void LetItSnow(engine::Node& pattern);
};

class UIVolcano final : public UITheme {
public:
    UIVolcano() : UITheme(5) {}

private:
    void OnFirstFrame() override;
};

/// Lets templates use the theme pictures and ScrollTexture.
void RegisterThemeComponents();

}  // namespace plinth
