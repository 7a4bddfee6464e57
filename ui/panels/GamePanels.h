#pragma once

namespace Modules::UI {

// The game's full-screen panels, by the id each carries in the panel manager: the scene
// places them under these ids and the game opens them by them.
enum class GamePanel : int { START = 0, GAMEPLAY = 1, WIN = 2, LOSE = 3 };

constexpr int PanelId(GamePanel panel) {
    return static_cast<int>(panel);
}

}  // namespace Modules::UI
