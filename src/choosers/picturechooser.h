// The picture chooser `Pic_file_dialog`: picks the puzzle picture, with a preview, for the Options dialog's
// picture box.
#pragma once

#include "choosers/filechooser.h"

class PreviewLoader;
struct Variabler;

class PictureChooser : public FileChooser {
    Q_OBJECT
public:
    // Opens on the picture that `box` names; OK writes the chosen path there.
    PictureChooser(QWidget* owner, QLineEdit& box, Variabler& v, const AppInfo& app, Services& services,
                   UntrappedErrors& untrapped);

    // The opening steps; the constructor runs them.
    void Form_Load();
    // A choice in the type list.
    void ft_Click();
    // A file selected in the file list: its preview.
    void File1_Click();
    void cmd_picdlg_ok_Click();
    void Command1_Click();

    TypeList* ft() const { return m_ft; } // null where the edition has no type list
    QLabel* preview() const { return m_preview; }
    // True while a preview picture is decoded.
    bool previewBusy() const;

private:
    void openAtBoxPath(const QString& boxPath);
    void openOnPicFolder(const QString& boxPath);
    void showPreview(const QString& path, bool reportFailure);
    void previewFailed(int errorNumber);

    Variabler& m_v;
    TypeList* m_ft = nullptr;
    QLabel* m_preview = nullptr;
    PreviewLoader* m_loader;
};
