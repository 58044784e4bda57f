#pragma once

#include <vector>

#include "core/tables/presentation_rows.h"
#include "engine/ui/text.h"
#include "front/home/chessboard.h"
#include "screen/framework/popup.h"

namespace plinth {

/// Explains the home screen in bubbles, one more for each tap.
class TutorialPage final : public Popup {
public:
    static constexpr int HOME_CHAPTER = 0;
    static constexpr int CHESSBOARD_CHAPTER = 1;
    static constexpr int END_CHAPTER = 2;

    /// Opens the chapter if it is the one that the player has come to, over the screen of that board.
    static void OpenIfDue(int chapter, Chessboard& board);

    void Describe(engine::Fields& fields) override;
    void Init(int startValue);

private:
    void OnCreated() override;
    void OnLayout() override;
    void OnDestroyed() override;
    void ToStep(std::size_t index);
    /// Has the board keep clear of the bubbles below it that are shown, where they are now.
    void MakeRoom();
    void NextStep();

    /// Each is the child of its bubble.
    std::vector<engine::Text*> _sections;
    /// The bubbles that stand below the board, which makes room for them while they are shown.
    std::vector<engine::Ref<engine::Node>> _belowBoard;
    engine::Ref<Chessboard> _board;
    /// That of the screen when the board last made room.
    engine::Vec2 _shape;
    std::vector<const TutorialTableData*> _steps;
    std::size_t _index = 0;
    bool _busy = false;
};

}  // namespace plinth
