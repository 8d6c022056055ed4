// What the About, Help and readme commands reach on the main window.
#pragma once

class AppInfo;
class MediaControl;
class Playback;
class QWidget;
struct Services;
struct Variabler;

struct CommandContext {
    Variabler& v;
    const AppInfo& app;
    Services& services;
    Playback& playback;
    MediaControl& sound; // the main window's sound-effect control
    QWidget* owner;      // the main window
};
