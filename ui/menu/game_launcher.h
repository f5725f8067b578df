#pragma once

// How the menu opens a game screen. The application gives the menu a
// launcher; the tests give it one that plays a pretend game.

namespace vexley {

class GameLauncher {
  public:
    virtual ~GameLauncher() = default;

    // Whether game `id` has a game screen.
    virtual bool hasGameScreen(int id) const = 0;

    // Shows the game screen of `id` modally and returns when the player has
    // left it. It may throw (a screen that could not open); the menu comes
    // back whatever happened.
    virtual void playGame(int id) = 0;
};

} // namespace vexley
