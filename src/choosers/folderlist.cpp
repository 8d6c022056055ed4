// The folder list: a tree whose folders are read when they are first opened.
#include "choosers/folderlist.h"

#include "choosers/folderreader.h"
#include "platform/nativepath.h"
#include "platform/runtimeerror.h"
#include "choosers/shownnames.h"
#include "choosers/volumes.h"

#include <QDir>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QStyle>
#include <QtConcurrent/QtConcurrentRun>

#include <map>

namespace {
constexpr int pathRole = Qt::UserRole;
constexpr int readRole = Qt::UserRole + 1;

QString pathOf(const QTreeWidgetItem* item)
{
    return item->data(0, pathRole).toString();
}

// Made once for the run: every new icon renders its pictures anew into Qt's pixmap cache, which then grew by
// some 5 kB with each chooser opened, up to the cache's limit.
const QIcon& sharedIcon(const QStyle& style, QStyle::StandardPixmap kind)
{
    static std::map<QStyle::StandardPixmap, QIcon> made;
    const auto [at, isNew] = made.try_emplace(kind);
    if (isNew)
        at->second = style.standardIcon(kind);
    return at->second;
}
}

FolderList::FolderList(Volumes& volumes, QWidget* parent)
    : QTreeWidget(parent), m_volumes(volumes)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(12);
    setItemDelegate(new ShownNames(this));
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this, &FolderList::read);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_showing && item)
            chosenByPlayer(item);
    });
}

QString FolderList::resolve(const QString& text) const
{
    if (m_paths.isBareDrive(text))
        return m_volumes.enter(m_volumes.volumeOf(text + m_paths.separator()));
    return QDir::cleanPath(text);
}

void FolderList::setPath(const QString& text)
{
    const QString folder = resolve(text);
    if (!isFolder(folder))
        throw RuntimeError(errnum::PathNotFound);
    QTreeWidgetItem* item = openedDownTo(folder);
    {
        const QScopedValueRollback showing(m_showing, true);
        setCurrentItem(item);
    }
    item->setExpanded(true);
    showCurrent();
    if (folder == m_path)
        return;
    m_path = folder;
    m_volumes.remember(folder);
    emit pathChanged();
}

// The tree item of a folder, with the tree opened down to it; the tree is rebuilt for another volume.
QTreeWidgetItem* FolderList::openedDownTo(const QString& folder)
{
    const QString volume = m_volumes.volumeOf(folder);
    const QString root = volume.isEmpty() ? QDir::rootPath() : volume;
    QTreeWidgetItem* item = topLevelItem(0);
    if (!item || pathOf(item) != root) {
        {
            const QScopedValueRollback showing(m_showing, true);
            clear();
        }
        item = newItem(root, root);
        item->setIcon(0, sharedIcon(*style(), QStyle::SP_DriveHDIcon));
        addTopLevelItem(item);
    }
    for (const QString& name : folder.mid(root.size()).split(m_paths.separator(), Qt::SkipEmptyParts)) {
        item->setExpanded(true);
        item = childNamed(item, name);
    }
    return item;
}

// The item of a folder already in the tree; null when it is not.
QTreeWidgetItem* FolderList::itemOf(const QString& folder) const
{
    QTreeWidgetItem* item = topLevelItem(0);
    if (!item || !folder.startsWith(pathOf(item)))
        return nullptr;
    for (const QString& name : folder.mid(pathOf(item).size()).split(m_paths.separator(), Qt::SkipEmptyParts)) {
        QTreeWidgetItem* parent = std::exchange(item, nullptr);
        for (int i = 0; i < parent->childCount() && !item; ++i) {
            if (parent->child(i)->text(0) == name)
                item = parent->child(i);
        }
        if (!item)
            return nullptr;
    }
    return item;
}

QTreeWidgetItem* FolderList::newItem(const QString& folder, const QString& text) const
{
    auto* item = new QTreeWidgetItem({text});
    item->setData(0, pathRole, folder);
    item->setIcon(0, sharedIcon(*style(), QStyle::SP_DirIcon));
    // Whether it holds folders is known once it is read.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// The child of that name, put in place at once when it is not yet read or is hidden.
QTreeWidgetItem* FolderList::childNamed(QTreeWidgetItem* parent, const QString& name)
{
    int at = 0;
    for (; at < parent->childCount(); ++at) {
        const QString child = parent->child(at)->text(0);
        if (child == name)
            return parent->child(at);
        if (sortsBefore(name, child))
            break;
    }
    QTreeWidgetItem* item = newItem(m_paths.joined(pathOf(parent), name), name);
    parent->insertChild(at, item);
    return item;
}

void FolderList::read(QTreeWidgetItem* item)
{
    if (item->data(0, readRole).toBool())
        return;
    item->setData(0, readRole, true);
    ++m_readings;
    auto* reading = new QFutureWatcher<QStringList>(this);
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading, folder = pathOf(item)] {
        --m_readings;
        reading->deleteLater();
        // The tree may have been rebuilt meanwhile; the folder's item then is another or gone.
        QTreeWidgetItem* parent = itemOf(folder);
        if (!parent)
            return;
        addChildren(parent, reading->result());
        parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
        for (const QTreeWidgetItem* shown = currentItem(); shown; shown = shown->parent()) {
            if (shown == parent)
                showCurrent();
        }
    });
    reading->setFuture(QtConcurrent::run([folder = pathOf(item)] { return readFolder(folder, EntryKind::Folders); }));
}

// Adds the names that are not yet children, keeping the children in order.
void FolderList::addChildren(QTreeWidgetItem* parent, const QStringList& names)
{
    qsizetype next = 0;
    for (int at = 0; at <= parent->childCount(); ++at) {
        const bool atEnd = at == parent->childCount();
        const QString child = atEnd ? QString() : parent->child(at)->text(0);
        QList<QTreeWidgetItem*> before;
        while (next < names.size() && (atEnd || sortsBefore(names[next], child))) {
            before << newItem(m_paths.joined(pathOf(parent), names[next]), names[next]);
            ++next;
        }
        if (!atEnd && next < names.size() && names[next] == child)
            ++next;
        parent->insertChildren(at, before);
        at += int(before.size());
    }
}

// Shows the current folder with as many of its subfolders below it as fit (one without subfolders in
// the middle, among its neighbours), and the tree from its left edge, so that the folders above keep
// their icons and arrows.
void FolderList::showCurrent()
{
    // The column takes its width now rather than later, so that a scroll bar across, where one is
    // needed, has taken its room before the rows are placed.
    header()->resizeSections(QHeaderView::ResizeToContents);
    updateGeometries();
    QTreeWidgetItem* current = currentItem();
    if (current->childCount() > 0) {
        scrollToItem(current->child(current->childCount() - 1));
        scrollToItem(current);
    } else {
        scrollToItem(current, QAbstractItemView::PositionAtCenter);
    }
    horizontalScrollBar()->setValue(0);
}

void FolderList::chosenByPlayer(QTreeWidgetItem* item)
{
    try {
        setPath(pathOf(item));
    } catch (const RuntimeError&) {
        // The folder has gone since it was listed; the current folder stays.
        item->setHidden(true);
        const QScopedValueRollback showing(m_showing, true);
        setCurrentItem(openedDownTo(m_path));
    }
}
