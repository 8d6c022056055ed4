// Everything outside the process that the windows reach, passed in as ports.
#pragma once

class Prompter;
class Shell;
class SettingsStore;
class Clock;
class ProgramEnd;
class MediaFactory;
class SingleInstance;
class HelpViewer;
class Volumes;

struct Services {
    Prompter& prompter;
    Shell& shell;
    SettingsStore& settings;
    const Clock& clock;
    ProgramEnd& programEnd;
    MediaFactory& media;
    SingleInstance& instance;
    HelpViewer& help;
    Volumes& volumes;
};
