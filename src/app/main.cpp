/*
 * Registers the game's options on a command line and passes it a callback that builds the setup
 * and plays in a window.
 */
#include "app/desktop_game.h"

int main(int argc, char** argv) {
    using namespace hm;

    GameOptions options;
    CommandLine commandLine("harrowmede", "A rhythm driving game: drag the car across five lanes in time with a song.");
    options.AddTo(commandLine);
    return commandLine.Main(argc, argv,
                            [&](const std::string&) { PlayOnDesktop(GameSetup::From(options), options.size); });
}
