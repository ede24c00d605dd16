/*
 * Starts the game, with DesktopMain's result as the exit status.
 */
#include "app/DesktopMain.h"

int main(int argc, char** argv) {
    return Launcher::DesktopMain(Launcher::Program::Game, {argv, argv + argc});
}
