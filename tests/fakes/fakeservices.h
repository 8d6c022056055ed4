// Every port of the game as a fake, with a real settings store in a temporary folder: what a window under
// test is given in place of the outside world.
#pragma once

#include "fakehelpviewer.h"
#include "fakemedia.h"
#include "fakeports.h"
#include "fakeprompter.h"
#include "fakevolumes.h"
#include "platform/inisettingsstore.h"
#include "platform/services.h"
#include "platform/untrapped.h"

#include <QTemporaryDir>

#include <optional>

struct FakeServices {
    FakeServices() : config(std::in_place), store(config->path()) {}
    // With the settings kept under this configuration folder instead of a temporary one.
    explicit FakeServices(const QString& configRoot) : store(configRoot) {}

    // Made only where no folder is given: a program that a test kills leaves no empty folder behind.
    std::optional<QTemporaryDir> config;
    IniSettingsStore store;
    FakePrompter prompter;
    FakeShell shell;
    FakeClock clock;
    FakeProgramEnd programEnd;
    FakeMediaFactory media;
    FakeInstance instance;
    FakeHelpViewer helpViewer;
    FakeVolumes volumes;
    Services services{prompter, shell, store, clock, programEnd, media, instance, helpViewer, volumes};
    UntrappedErrors untrapped{prompter, programEnd, QStringLiteral("Test")};
};
