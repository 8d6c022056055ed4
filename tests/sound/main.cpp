// Runs the sound tests on SDL's silent "dummy" driver unless ctest chose another one.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    // Controls tell a window that its sound is over through the event loop.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
