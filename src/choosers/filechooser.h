// What the three file choosers share: the window as the edition designs it, the linked drive, folder
// and file lists, what a failed drive change shows, and the text box that OK fills.
#pragma once

#include "editions/chooserdesign.h"
#include "choosers/chooserpaths.h"
#include "platform/guardedhandlers.h"
#include "platform/twips.h"

#include <QDialog>
#include <QPushButton>

class AppInfo;
class DriveList;
class FileList;
class FolderList;
class QLabel;
class QLineEdit;
class TypeList;
class Volumes;
struct Services;

// How one chooser is set up: its window's object name and design, its lists' names, and its ways.
struct ChooserSetup {
    const char* name;
    const ChooserWindow& design;
    const char* driveList;
    const char* folderList;
    const char* fileList;
    bool closeBox = false;
    bool driveErrorReport = false; // else a failed drive change shows the error's own box
};

class FileChooser : public QDialog {
    Q_OBJECT
public:
    DriveList* driveList() const { return m_drives; }
    FolderList* folderList() const { return m_folders; }
    FileList* fileList() const { return m_files; }

    // The drive list's value changed: the folder list moves to that drive's current folder.
    void driveChange();
    // The folder list's current folder changed: the file list shows it.
    void folderChange();

protected:
    // The lists start in the working folder the services give; OK writes the chosen path into `box`.
    FileChooser(QWidget* owner, QLineEdit& box, const ChooserSetup& setup, const AppInfo& app, Services& services,
                UntrappedErrors& untrapped);

    // The edition's choosers: their texts and switches.
    const ChooserDesign& choosers() const;
    // The design of a control; null where the edition does not have it.
    const ChooserControl* control(const QString& name) const;
    QLabel* addLabel(const QString& name, Qt::Alignment alignment = Qt::AlignLeft);
    // A button whose click runs the handler.
    template <class Chooser>
    QPushButton* addButton(const QString& name, void (Chooser::*handler)())
    {
        QPushButton* button = makeButton(name);
        if (button)
            handle(button, &QPushButton::clicked, handler);
        return button;
    }
    // The type list where the edition has one, with no entry chosen and its first text.
    TypeList* addTypeList(const QString& name);
    // Names a widget and puts it where the design places it.
    template <class Widget>
    Widget* placed(Widget* widget, const QString& name)
    {
        widget->setObjectName(name);
        if (const ChooserControl* design = control(name))
            widget->setGeometry(twipsRect(design->place));
        return widget;
    }

    // Runs a handler on a signal, so that no error escapes into the event loop.
    template <class Sender, class Signal, class Chooser>
    void handle(Sender* sender, Signal signal, void (Chooser::*handler)())
    {
        onSignal(sender, signal, static_cast<Chooser*>(this), m_untrapped, handler);
    }

    // The folder a text names if it can be shown, else the fallback's, else the folder list's own.
    QString folderOr(const QString& text, const QString& fallback) const;
    // The selected file's full path, in the folder the file list shows.
    QString chosenPath(bool separatorAlways) const;
    // The text box the chooser opens on.
    const QLineEdit& box() const { return m_box; }
    // OK: the selected file's full path into the box.
    void fillBox(bool separatorAlways);
    // The error's own box, titled with the edition's word for error.
    void showError(int errorNumber);

    const AppInfo& m_app;
    Services& m_services;
    UntrappedErrors& m_untrapped;
    Volumes& m_volumes;
    ChooserPaths m_paths;

private:
    QPushButton* makeButton(const QString& name);

    QLineEdit& m_box;
    const ChooserSetup m_setup;
    DriveList* m_drives = nullptr;
    FolderList* m_folders = nullptr;
    FileList* m_files = nullptr;
};
