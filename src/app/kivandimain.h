// The program's entry for either edition.
#pragma once

struct Edition;

int kivandiMain(int argc, char** argv, const Edition& edition);
