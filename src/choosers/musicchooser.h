// The music-file chooser `mid_file_dialog`: picks the background music for the Options dialog's music box.
#pragma once

#include "choosers/filechooser.h"

class MusicChooser : public FileChooser {
    Q_OBJECT
public:
    // Opens on the music file that `box` names; OK writes the chosen path there.
    MusicChooser(QWidget* owner, QLineEdit& box, const AppInfo& app, Services& services, UntrappedErrors& untrapped);

    // The opening steps; the constructor runs them.
    void Form_Load();
    // A choice in the type list, or any change of its edit field.
    void Combo1_Click();
    void File1_DblClick();
    // OK.
    void Command1_Click();
    // Cancel.
    void Command2_Click();

    TypeList* Combo1() const { return m_combo; }

private:
    TypeList* m_combo = nullptr;
};
