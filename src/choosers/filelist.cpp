// The file list: one reading at a time in the thread pool, a newer folder or pattern cancelling an older one.
#include "choosers/filelist.h"

#include "choosers/folderreader.h"
#include "choosers/shownnames.h"

#include <QPromise>
#include <QStringListModel>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

FileList::FileList(QWidget* parent) : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new ShownNames(this));
    // A change that leaves nothing selected emits no fileSelected.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!fileName().isEmpty())
            emit fileSelected();
    });
    connect(this, &QListView::doubleClicked, this, &FileList::fileDoubleClicked);
}

void FileList::setFolder(const QString& folder)
{
    m_folder = folder;
    readAgain();
}

void FileList::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    readAgain();
}

QString FileList::fileName() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // With single selection, the first selected index is the only one.
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

QStringList FileList::entries() const
{
    return m_model->stringList();
}

void FileList::selectWhenRead(const QString& name)
{
    // While a reading runs the model is empty, so the name is kept until the new entries arrive.
    if (reading())
        m_wanted = name;
    else
        selectName(name);
}

void FileList::readAgain()
{
    // Old entries would pair a name with the wrong folder: the list stays empty until the new ones come.
    m_model->setStringList({});
    // A name still waiting belonged to the old folder or pattern and is dropped.
    m_wanted.clear();
    if (m_reading) {
        // Disconnecting first keeps the old watcher's finished from showing stale names or
        // clearing the new m_reading; cancel asks the worker to stop at its next check.
        m_reading->disconnect(this);
        m_reading->cancel();
        m_reading->deleteLater();
        m_reading = nullptr;
    }
    // Several changes in one handler make one reading.
    if (!m_readPending) {
        m_readPending = true;
        // The zero timer waits for the event loop, so setFolder and then setPattern in one handler
        // start a single reading that uses both values.
        QTimer::singleShot(0, this, &FileList::startReading);
    }
}

void FileList::startReading()
{
    m_readPending = false;
    m_reading = new QFutureWatcher<QStringList>(this);
    connect(m_reading, &QFutureWatcherBase::finished, this, [this] {
        // A reading that ended without adding a result shows an empty list.
        const QStringList names = m_reading->future().resultCount() > 0 ? m_reading->result() : QStringList();
        m_reading->deleteLater();
        m_reading = nullptr;
        showEntries(names);
    });
    m_reading->setFuture(QtConcurrent::run(
        [](QPromise<QStringList>& promise, const QString& folder, const QString& pattern) {
            // The cancel check lets readFolder stop early once a newer reading has replaced this
            // one.
            QStringList names = readFolder(folder, EntryKind::Files, pattern, [&] { return promise.isCanceled(); });
            promise.addResult(std::move(names));
        },
        m_folder, m_pattern));
}

void FileList::showEntries(const QStringList& names)
{
    m_model->setStringList(names);
    // The waiting name is taken and cleared before the signal and selected after it, so it becomes
    // the last selection made.
    const QString wanted = std::exchange(m_wanted, QString());
    emit entriesShown();
    if (!wanted.isEmpty())
        selectName(wanted);
}

void FileList::selectName(const QString& name)
{
    // A name not in the list leaves the selection as it is.
    const int row = int(entries().indexOf(name));
    if (row < 0)
        return;
    const QModelIndex index = m_model->index(row);
    setCurrentIndex(index);
    scrollTo(index);
}
