#pragma once

#include "engine/audio/audio_source.h"
#include "front/home/formation_editor.h"

namespace plinth {

/// The scene "Home". In home mode it is the main menu; in formation mode its panels make way for the editor's.
class HomePage final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnLayout() override;
    void GoToFormation();
    void GoToHome();
    void SwitchMode(bool home);
    /// Puts each panel in its place for that mode, or off the screen; at once, or sliding.
    void PlacePanels(bool home, bool slide);
    void RefreshNewStatueNumber();
    void RefreshWinStreak();

    engine::Ref<FormationEditor> _editor;
    engine::Ref<Chessboard> _board;
    engine::Ref<UnitDragObject> _dragObject;
    engine::Ref<StatueBelt> _belt;
    engine::Ref<engine::Node> _resume;
    engine::Ref<engine::Node> _topPanel;
    engine::Ref<engine::Node> _rewardsPanel;
    engine::Ref<engine::Node> _gameModesPanel;
    engine::Ref<engine::Node> _goBackPanel;
    /// What stands on the board's foot in the editor, and where on the board that is.
    engine::Ref<engine::Node> _backBand;
    engine::Ref<engine::Node> _backStand;
    engine::Ref<engine::Node> _winStreak0;
    engine::Ref<engine::Text> _winStreakNum;
    engine::Ref<engine::Text> _winStreakLabel;
    engine::Ref<engine::Text> _newStatueNumber;
    engine::Ref<engine::AudioSource> _musicSource;

    /// A panel, its place on the screen as the scene gives it, and the way by which it leaves the screen.
    struct Panel {
        engine::Node* node;
        engine::Vec2 place;
        engine::Vec2 away;
        bool inHome;
    };
    std::vector<Panel> _panels;

    Subscriptions _subscriptions;
    engine::Tween _slide;
};

}  // namespace plinth
