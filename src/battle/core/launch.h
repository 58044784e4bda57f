#pragma once

namespace plinth {

struct LeaderboardPlayer;

// Each launcher fills the BattleQueue, initialises the BattleCore and asks for the battle's scene.
namespace GameHelper {

/// Adds a copy of the player's current deck to the queue, as the local side.
void CreateBlueAgent();

/// Practice: the player's first deck against the second.
void StartTeam1VsTeam2Game();

/// A match against the next opponent of the pool, scaled to the player's power and streak.
/// Without `switchScene` it keeps the map, and the caller starts the battle where it is.
void StartMatchGame(bool switchScene);

/// Against the formation that another player has published, as it stands.
void StartInspectGame(const LeaderboardPlayer& opponent);

}  // namespace GameHelper

}  // namespace plinth
