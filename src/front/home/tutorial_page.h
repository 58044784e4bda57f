#pragma once

#include <vector>

#include "core/tables/presentation_rows.h"
#include "engine/ui/text.h"
#include "front/home/chessboard.h"
#include "front/home/statue_belt.h"
#include "screen/framework/popup.h"

namespace plinth {

/// Explains the home screen in bubbles, one more for each tap.
class TutorialPage final : public Popup {
public:
    static constexpr int HOME_CHAPTER = 0;
    static constexpr int CHESSBOARD_CHAPTER = 1;
    static constexpr int END_CHAPTER = 2;

    /// Opens the chapter if it is the one that the player has come to, over the screen of that board and belt.
    static void OpenIfDue(int chapter, Chessboard& board, StatueBelt& belt);

    void Describe(engine::Fields& fields) override;
    void Init(int startValue);

private:
    void OnCreated() override;
    void OnLayout() override;
    void OnDestroyed() override;
    void ToStep(std::size_t index);
    /// Has the board, and in the editor the belt, make the room that the bubbles shown need. Where that is, the
    /// page's nodes BoardRoomN (the board keeps within it, aligned at its pivot) and BeltRoomN (the belt keeps below
    /// its top) say for chapter N; BoardRoomN_K and BeltRoomN_K, where there are such, from its step K on.
    void MakeRoom();
    void NextStep();

    /// Each is the child of its bubble.
    std::vector<engine::Text*> _sections;
    engine::Ref<Chessboard> _board;
    engine::Ref<StatueBelt> _belt;
    int _chapter = HOME_CHAPTER;
    /// That of the screen when the room was last made.
    engine::Vec2 _shape;
    std::vector<const TutorialTableData*> _steps;
    std::size_t _index = 0;
    bool _busy = false;
};

}  // namespace plinth
