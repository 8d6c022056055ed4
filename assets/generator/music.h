// Composes the game's background tune and saves it as a MIDI file in its midi folder.
#pragma once

#include <QDir>

bool writeMusic(const QDir &midiDir);
