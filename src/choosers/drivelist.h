// A chooser's drive list: the drives, each shown by its root, which is its value.
#pragma once

#include <QComboBox>

class Volumes;

class DriveList : public QComboBox {
    Q_OBJECT
public:
    DriveList(Volumes& volumes, QWidget* parent);

    // The root of the drive shown.
    QString drive() const;
    // Shows the drive with this root; the drive already shown, or one not listed, is no change.
    void setDrive(const QString& root);
};
