// Refusing to run a second copy of the same program.
#pragma once

class ProgramEnd;
class Prompter;
class SingleInstance;
struct SplashDesign;

// When another copy runs: tells the player and ends this copy. Otherwise returns.
void refuseSecondCopy(SingleInstance& instance, Prompter& prompter, ProgramEnd& programEnd, const SplashDesign& texts);
