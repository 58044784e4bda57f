#pragma once

#include <optional>
#include <span>

#include "core/tables/local_text.h"
#include "data/rules/card_rules.h"
#include "engine/ui/text.h"

namespace plinth {

/// One row of the résumé: the name of an attribute, and its value.
class UnitAttribute final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Health and damage count the auras of `formation`, and show what the card would gain by reaching `toLevel`.
    void SetAttribute(const Card& card, kUnitAttributeKey key, std::span<const Card> formation,
                      std::optional<int> toLevel = std::nullopt);
    void SetNoCard() { Set("", LocalText::DOUBLE_SUB()); }

private:
    void Set(std::string_view label, std::string_view value);

    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Text> _value;
};

}  // namespace plinth
