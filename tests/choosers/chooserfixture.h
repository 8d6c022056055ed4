// A chooser's surroundings: an installation folder, a second volume, the program's current folder, fake
// ports and an owner with the text boxes the choosers fill.
#pragma once

#include "platform/appinfo.h"
#include "choosers/drivelist.h"
#include "editions/edition.h"
#include "editionparam.h"
#include "fakeservices.h"
#include "choosers/filelist.h"
#include "choosers/folderlist.h"
#include "choosers/musicchooser.h"
#include "choosers/picturechooser.h"
#include "choosers/soundchooser.h"
#include "choosers/typelist.h"
#include "game/variabler.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

enum class ChooserKind { Picture, Music, Sound };

class ChooserFixture : public ::testing::Test, protected FakeServices {
protected:
    QTemporaryDir temp;
    Variabler v;
    std::unique_ptr<AppInfo> app;
    QWidget owner;

    void SetUp() override
    {
        for (const char* folder : {"Game/pic", "Game/midi", "home", "usb/photos"})
            QDir(temp.path()).mkpath(QLatin1String(folder));
        volumes.volumes = {QStringLiteral("/"), at("usb")};
        // The lists start in the program's current folder.
        volumes.working = at("home");
        for (const char* name : {"txt_opt_picfil", "txt_opt_musikfil", "change", "newgame", "finish", "solution"}) {
            auto* box = new QLineEdit(QStringLiteral("untouched"), &owner);
            box->setObjectName(QLatin1String(name));
        }
    }

    // The chooser of this kind, filling the box its dialog gives it: the picture or music box of Options,
    // the swap sound's box of Sounds.
    std::unique_ptr<FileChooser> openChooser(ChooserKind kind) { return openChooser(kind, *boxOf(kind)); }
    std::unique_ptr<FileChooser> openChooser(ChooserKind kind, QLineEdit& box)
    {
        switch (kind) {
        case ChooserKind::Picture:
            return std::make_unique<PictureChooser>(&owner, box, v, *app, services, untrapped);
        case ChooserKind::Music: return std::make_unique<MusicChooser>(&owner, box, *app, services, untrapped);
        case ChooserKind::Sound: break;
        }
        return std::make_unique<SoundChooser>(&owner, box, *app, services, untrapped);
    }
    QLineEdit* boxOf(ChooserKind kind) const
    {
        switch (kind) {
        case ChooserKind::Picture: return box("txt_opt_picfil");
        case ChooserKind::Music: return box("txt_opt_musikfil");
        case ChooserKind::Sound: break;
        }
        return box("change");
    }

    void useEdition(const Edition& edition) { app = std::make_unique<AppInfo>(at("Game"), edition); }
    bool english() const { return &app->edition() == &englishEdition(); }

    // A path inside the test's temporary folder.
    QString at(const QString& relative) const { return temp.filePath(relative); }
    QLineEdit* box(const char* name) const { return owner.findChild<QLineEdit*>(QLatin1String(name)); }

    void makeFile(const QString& relative, const QByteArray& content = "x") const
    {
        QFile file(at(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A picture of one colour, so a preview tells which file it shows.
    void makePicture(const QString& relative, Qt::GlobalColor colour) const
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(at(relative), relative.endsWith(QLatin1String(".bmp")) ? "BMP" : "JPG"));
    }

    // Waits until the file list shows its entries.
    static void waitForEntries(const FileList* list)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->reading(); })) << "the file list was never read";
    }
    // Selects an entry as a player's click does.
    static void selectFile(FileList* list, const QString& name)
    {
        waitForEntries(list);
        const int row = int(list->entries().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
        list->setCurrentIndex(list->model()->index(row, 0));
    }
    static void chooseDrive(DriveList* list, const QString& root)
    {
        const int index = list->findData(root);
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
    }
};

// The same cases in each edition.
class EachEdition : public ChooserFixture, public ::testing::WithParamInterface<const Edition*> {
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        useEdition(*GetParam());
    }
};
