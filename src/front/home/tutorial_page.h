#pragma once

#include <vector>

#include "core/tables/presentation_rows.h"
#include "engine/ui/text.h"
#include "screen/framework/popup.h"

namespace plinth {

/// Explains the home screen in bubbles, one more for each tap.
class TutorialPage final : public Popup {
public:
    static constexpr int HOME_CHAPTER = 0;
    static constexpr int CHESSBOARD_CHAPTER = 1;
    static constexpr int END_CHAPTER = 2;

    /// Opens the chapter if it is the one that the player has come to.
    static void OpenIfDue(int chapter);

    void Describe(engine::Fields& fields) override;
    void Init(int startValue);

private:
    void OnCreated() override;
    void ToStep(std::size_t index);
    void NextStep();

    /// Each is the child of its bubble.
    std::vector<engine::Text*> _sections;
    std::vector<const TutorialTableData*> _steps;
    std::size_t _index = 0;
    bool _busy = false;
};

}  // namespace plinth
