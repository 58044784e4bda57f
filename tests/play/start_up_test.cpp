#include "play/fixture/play_test.h"

namespace plinth {
namespace {

TEST_F(PlayTest, Starts) {
    game.emplace(TestOptions(folder.Path()));
    game->Frames(20);
    game->Screenshot("cover");
    game->WaitForScene(SceneName::Home);
    Post(NotificationName::NotifySceneLoad, SceneName::Home);
    game->Frames(4);
    game->Screenshot("loading");
    game->WaitForScene(SceneName::Home);
    Launch();
}

}  // namespace
}  // namespace plinth
