// What the Options dialog changes the puzzle picture through: the board that plays it.
#pragma once

class QString;

class PictureChanger {
public:
    virtual ~PictureChanger() = default;
    // Loads the picture and starts a new game with it. Raises a RuntimeError, and leaves the board as it
    // was, when the picture cannot be loaded.
    virtual void skiftpic(const QString& file) = 0;
};
