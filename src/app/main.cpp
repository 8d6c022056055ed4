// The program's start, built once per edition.
#include "editions/edition.h"
#include "app/kivandimain.h"

int main(int argc, char** argv)
{
    return kivandiMain(argc, argv, KIVANDI_EDITION());
}
