// A chooser's file list: the files of one folder that match a pattern, read away from the window's
// thread so that a folder of many thousands never freezes the window.
#pragma once

#include <QFutureWatcher>
#include <QListView>
#include <QStringList>

class QStringListModel;

class FileList : public QListView {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent);

    const QString& folder() const { return m_folder; }
    // Shows another folder, or reads the same one again.
    void setFolder(const QString& folder);
    const QString& pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);

    // The selected file's name without its folder; empty when none is selected.
    QString fileName() const;
    QStringList entries() const;
    // True while the entries are being read.
    bool reading() const { return m_reading != nullptr || m_readPending; }
    // Selects the first entry that is exactly this name, once the entries being read are shown;
    // showing another folder or pattern first drops the wish.
    void selectWhenRead(const QString& name);

signals:
    // A file was selected, by the player or by selectWhenRead().
    void fileSelected();
    void fileDoubleClicked();
    // The entries of the current folder and pattern are shown.
    void entriesShown();

private:
    void readAgain();
    void startReading();
    void showEntries(const QStringList& names);
    void selectName(const QString& name);

    QStringListModel* m_model;
    QString m_folder;
    QString m_pattern = QStringLiteral("*");
    QString m_wanted;
    QFutureWatcher<QStringList>* m_reading = nullptr;
    bool m_readPending = false;
};
