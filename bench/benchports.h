// The ports the game's windows reach in the benchmarks: fakes with no outside effects, the sound where asked,
// and the machine's drives, whose reading is part of what a chooser costs.
#pragma once

#include "platform/appinfo.h"
#include "choosers/systemvolumes.h"
#include "editions/edition.h"
#include "fakehelpviewer.h"
#include "fakemedia.h"
#include "fakeports.h"
#include "platform/inisettingsstore.h"
#include "platform/qtprompter.h"
#include "platform/services.h"
#include "platform/untrapped.h"
#include "game/variabler.h"

#include <QDir>
#include <QTemporaryDir>

struct BenchPorts {
    // With no media factory given the windows play nothing.
    explicit BenchPorts(MediaFactory* media = nullptr) : media(media ? *media : fakeMedia) {}

    QTemporaryDir config;
    IniSettingsStore store{config.path()};
    QtPrompter prompter;
    FakeShell shell;
    FakeClock clock;
    FakeProgramEnd programEnd;
    FakeMediaFactory fakeMedia;
    MediaFactory& media;
    FakeInstance instance;
    FakeHelpViewer help;
    SystemVolumes volumes{QStringLiteral("/proc/self/mounts"), QDir::homePath()};
    Services services{prompter, shell, store, clock, programEnd, media, instance, help, volumes};
    UntrappedErrors untrapped{prompter, programEnd, QStringLiteral("bench")};
    Variabler v;
};
