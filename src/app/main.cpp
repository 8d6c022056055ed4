// The program's start, built once per edition.
#include "edition.h"
#include "kivandimain.h"

int main(int argc, char** argv)
{
    return kivandiMain(argc, argv, KIVANDI_EDITION());
}
