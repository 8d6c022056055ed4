// The Help and readme commands: the game's help file and the readme in the game's text viewer.
#pragma once

struct CommandContext;

// Offers to turn the music off while it plays (the help holds a video clip), plays the help
// sound and shows the contents of the help file.
void helpCommand(const CommandContext& context);

// Opens the installation's readme in the text viewer that comes with the game.
void readmeCommand(const CommandContext& context);
