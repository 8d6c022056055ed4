// The keys of keyboard play.
#include "board/keyboard.h"

#include <gtest/gtest.h>

namespace {

// Four keyboard rows, left to right, stand for the board's four rows, and upper case maps to the
// same piece.
TEST(KeyboardTest, SixteenKeysStandForThePiecesRowByRow)
{
    const char* rows[] = {"1234", "qwer", "asdf", "zxcv"};
    for (int piece = 0; piece < 16; ++piece) {
        // For example, piece 13 takes rows[3][1], which is 'x'.
        const QChar key = QLatin1Char(rows[piece / 4][piece % 4]);
        EXPECT_EQ(pieceForKey(key), piece) << char(key.unicode());
        EXPECT_EQ(pieceForKey(key.toUpper()), piece) << char(key.toUpper().unicode());
    }
    for (const char ignored : {'0', '5', '9', 'y', 'Y', 't', 'b', ' ', '!', '\r', '\x11'})
        EXPECT_EQ(pieceForKey(QLatin1Char(ignored)), -1) << int(ignored);
}

} // namespace
