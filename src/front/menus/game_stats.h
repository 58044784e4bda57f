#pragma once

#include <span>
#include <string_view>

#include "screen/framework/popup.h"

namespace plinth {

struct Figure;

/// The figures of the player's collection and matches.
class GameStats final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void AddSection(std::string_view title, std::span<const Figure> figures);

    engine::Ref<engine::Node> _separateTemplate;
    engine::Ref<engine::Node> _itemTemplate;
};

}  // namespace plinth
