#pragma once

namespace plinth {

/// Lets the scene "Road" and its templates use the battle's page, views and popup.
void RegisterBattleComponents();

}  // namespace plinth
