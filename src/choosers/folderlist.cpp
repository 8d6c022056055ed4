// The folder list: a tree whose folders are read when they are first opened.
#include "folderlist.h"

#include "folderreader.h"
#include "runtimeerror.h"
#include "volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

namespace {
constexpr int pathRole = Qt::UserRole;
constexpr int filledRole = Qt::UserRole + 1;

QString pathOf(const QTreeWidgetItem* item)
{
    return item->data(0, pathRole).toString();
}
}

FolderList::FolderList(Volumes& volumes, QWidget* parent) : QTreeWidget(parent), m_volumes(volumes)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this, &FolderList::fill);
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
    if (!QFileInfo(folder).isDir())
        throw RuntimeError(errnum::PathNotFound);
    QTreeWidgetItem* item = itemFor(folder);
    m_showing = true;
    setCurrentItem(item);
    m_showing = false;
    item->setExpanded(true);
    scrollToItem(item);
    if (folder == m_path)
        return;
    m_path = folder;
    m_volumes.remember(folder);
    emit pathChanged();
}

// The tree item of a folder, with the tree opened down to it; the tree is rebuilt for another volume.
QTreeWidgetItem* FolderList::itemFor(const QString& folder)
{
    const QString root = m_volumes.volumeOf(folder);
    QTreeWidgetItem* item = topLevelItem(0);
    if (!item || pathOf(item) != root) {
        m_showing = true;
        clear();
        m_showing = false;
        item = new QTreeWidgetItem(this, {root});
        item->setData(0, pathRole, root);
        item->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
    }
    for (const QString& name : folder.mid(root.size()).split(m_paths.separator(), Qt::SkipEmptyParts)) {
        fill(item);
        item->setExpanded(true);
        item = childNamed(item, name);
    }
    return item;
}

QTreeWidgetItem* FolderList::childNamed(QTreeWidgetItem* parent, const QString& name)
{
    int at = 0;
    for (; at < parent->childCount(); ++at) {
        const QString child = parent->child(at)->text(0);
        if (child == name)
            return parent->child(at);
        if (child.compare(name, Qt::CaseInsensitive) > 0)
            break;
    }
    // A hidden folder is not listed until it is the way to the current one.
    auto* item = new QTreeWidgetItem({name});
    item->setData(0, pathRole, m_paths.joined(pathOf(parent), name));
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    parent->insertChild(at, item);
    return item;
}

void FolderList::fill(QTreeWidgetItem* item)
{
    if (item->data(0, filledRole).toBool())
        return;
    item->setData(0, filledRole, true);
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    QList<QTreeWidgetItem*> children;
    for (const QString& name : readFolder(pathOf(item), EntryKind::Folders)) {
        auto* child = new QTreeWidgetItem({name});
        child->setData(0, pathRole, m_paths.joined(pathOf(item), name));
        child->setIcon(0, icon);
        // Whether it holds folders is known only once it is opened.
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        children << child;
    }
    item->insertChildren(0, children);
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void FolderList::chosenByPlayer(QTreeWidgetItem* item)
{
    try {
        setPath(pathOf(item));
    } catch (const RuntimeError&) {
        // The folder has gone since it was listed; the current folder stays.
        item->setHidden(true);
        m_showing = true;
        setCurrentItem(itemFor(m_path));
        m_showing = false;
    }
}
