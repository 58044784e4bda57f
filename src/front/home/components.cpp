/*
 * Binds the component types of the home screen to their names in the engine's registry, in one
 * call, so that a template naming one of them can be built afterwards.
 */
#include "front/home/components.h"

#include "engine/scene/registry.h"
#include "front/home/chessboard_lite.h"
#include "front/home/home_page.h"
#include "front/home/home_popups.h"
#include "front/home/rewards_panel.h"
#include "front/home/top_panel.h"
#include "front/home/tutorial_page.h"
#include "front/home/unit_statue_unlocked.h"

namespace plinth {

void RegisterHomeComponents() {
    using engine::RegisterComponent;
    // The names are plain strings that the compiler can't check against the types: a misspelt one
    // still builds, so renaming a type calls for a look at its string.
    RegisterComponent<AbilityBlock>("AbilityBlock");
    RegisterComponent<AuraHints>("AuraHints");
    RegisterComponent<Chess>("Chess");
    RegisterComponent<Chessboard>("Chessboard");
    // Its base ChessboardMini has an entry of its own, as it is a concrete board too.
    RegisterComponent<ChessboardLite>("ChessboardLite");
    RegisterComponent<ChessboardMini>("ChessboardMini");
    RegisterComponent<DeckInfo>("DeckInfo");
    RegisterComponent<FormationEditor>("FormationEditor");
    RegisterComponent<HomePage>("HomePage");
    RegisterComponent<HomePopups>("HomePopups");
    RegisterComponent<RewardsPanel>("RewardsPanel");
    RegisterComponent<StatueBelt>("StatueBelt");
    RegisterComponent<TopPanel>("TopPanel");
    RegisterComponent<TutorialPage>("TutorialPage");
    RegisterComponent<UnitAttribute>("UnitAttribute");
    RegisterComponent<UnitDragObject>("UnitDragObject");
    RegisterComponent<UnitResume>("UnitResume");
    RegisterComponent<UnitStatue>("UnitStatue");
    RegisterComponent<UnitStatueUnlocked>("UnitStatueUnlocked");
}

}  // namespace plinth
