// What shows of the mirror: expansion and the flattened list.

#include "views/treeview/TreeMirror.h"

#include "views/treeview/TreeItemWalk.h"

#include <algorithm>

// Climbs from the item itself towards the root and stops at the first collapsed one. The item's
// own state thus counts too, and null gives false. Unlike showsChildrenOf(), it makes no exception
// for a hidden root.
bool TreeMirror::isBranchCollapsed(const tyxQuickTreeItem* item)
{
    while (item && !item->isCollapsed())
        item = item->parentItem();
    return item != nullptr;
}

// Says whether rows below the item would be listed. A hidden root counts as open whatever its flag
// says, because its children are listed in any case. Null and m_root itself give true.
bool TreeMirror::showsChildrenOf(const tyxQuickTreeItem* item) const
{
    // The same test as in retrieveVisibleTreeItems(), or the list could keep rows that are deleted.
    for (; item && item != &m_root; item = item->parentItem()) {
        if (item->isCollapsed() && !isHiddenRoot(item))
            return false;
    }
    return true;
}

// Each change of expansion in this file goes through here, so the item's flag, the section's set
// of expanded indexes and the revision stay in step.
void TreeMirror::setExpanded(tyxQuickTreeItem* item, bool expanded)
{
    // A request to collapse a hidden root or an item that cannot collapse turns into a request to
    // open it, so such a row can never be shut away with its children.
    expanded = expanded || !item->canCollapse() || isHiddenRoot(item);
    // The flag is the opposite of the request, so "differs" means that nothing has to change: an
    // open item (false) asked to open (true) returns here, and the revision stays as it is.
    if (item->isCollapsed() != expanded)
        return;
    item->setCollapsed(!expanded);
    // The set outlives the items. When a model's rows are dropped and built again,
    // expandedIndexes() still tells which of them were open.
    QSet<QPersistentModelIndex>& indexes = sectionOf(item->modelItem()).expanded;
    if (expanded)
        indexes.insert(item->modelIndex());
    else
        indexes.remove(item->modelIndex());
    updateVisibleTreeItems();
}

TreeMirror::Descent TreeMirror::descent(const QModelIndex& index)
{
    return Descent(*this, index);
}

void TreeMirror::expandHiddenRoots()
{
    for (const Section& section : m_sections) {
        if (tyxQuickTreeItem* root = rootRow(section); root && isHiddenRoot(root))
            setExpanded(root, true);
    }
}

// Visits the descendants but not the parent itself. Rows without children are passed over even if
// their value matches, and rows that do not match keep their state.
void TreeMirror::expandChildrenIf(tyxQuickTreeItem* parent, const QVariantList& values, int role)
{
    for (TreeItemWalk walk(parent); tyxQuickTreeItem* item = walk.next();) {
        if (item->hasChildren() && values.contains(item->data(role)))
            setExpanded(item, true);
    }
}

// The parent keeps its own state, and items that cannot collapse stay open, since setExpanded()
// overrules the request for them.
void TreeMirror::collapseChildrenOf(tyxQuickTreeItem* parent)
{
    for (TreeItemWalk walk(parent); tyxQuickTreeItem* item = walk.next();)
        setExpanded(item, false);
}

// Goes by the flag alone: an open row below a collapsed one is listed, and so is a row without
// children whose flag says open.
QVariantList TreeMirror::getExpandedEntries(const tyxQuickTreeItem* parent, int role)
{
    QVariantList entries;
    for (TreeItemWalk walk(parent); const tyxQuickTreeItem* item = walk.next();) {
        if (!item->isCollapsed())
            entries.append(item->data(role));
    }
    return entries;
}

QList<QPersistentModelIndex> TreeMirror::expandedIndexes(const ModelItem* modelItem) const
{
    return sectionOf(modelItem).expanded.values();
}

void TreeMirror::clearExpandedIndexes(const ModelItem* modelItem)
{
    sectionOf(modelItem).expanded.clear();
}

void TreeMirror::removeInvalidExpandedIndexes()
{
    for (Section& section : m_sections) {
        // An index whose row has left the model stays in the set as an invalid one until it is
        // erased here. erase() gives the next position, so the iterator must not be advanced as
        // well.
        for (auto it = section.expanded.begin(); it != section.expanded.end();)
            it = it->isValid() ? std::next(it) : section.expanded.erase(it);
    }
}

// Empties the list at once, so that it holds no pointer to a row about to be deleted, but leaves
// the rebuilding to the next visibleTreeItems(). Many changes in a row therefore cost one rebuild.
void TreeMirror::updateVisibleTreeItems()
{
    m_flattened.clear();
    ++m_revision;
}

// An item keeps its number after it has stopped showing, so the number counts only if the list
// holds this very item there. An item that still says 4 while another is in row 4 gives -1, as
// does one never shown, whose index is -1.
int TreeMirror::rowOf(const tyxQuickTreeItem* item) const
{
    // This comes before index() is read, because it may number the rows anew.
    const tyxQuickTreeItem::List& rows = visibleTreeItems();
    return item && rows.value(item->index()) == item ? item->index() : -1;
}

int TreeMirror::getIndex(const QModelIndex& index) const
{
    for (const Section& section : m_sections) {
        if (const int row = rowOf(find(section, index)); row >= 0)
            return row;
    }
    return -1;
}

// Finds the first row that starts below y and steps back by one. With tops at 0, 20 and 40, y = 25
// finds row 2 and gives 1. A y above all rows gives 0, one past the end gives the last row, and an
// empty list gives 0 too.
int TreeMirror::indexForPosition(double y) const
{
    const tyxQuickTreeItem::List& rows = visibleTreeItems();
    const auto below = std::upper_bound(rows.begin(), rows.end(), y, treeItemPositionBiggerThan);
    return std::max(0, int(below - rows.begin()) - 1);
}

double TreeMirror::contentHeight() const
{
    const tyxQuickTreeItem* last = getVisibleTreeItem(rowCount() - 1);
    return last ? last->position() + last->height() : 0;
}

// Rebuilds the list only if the revision has moved on since the last time, and then numbers and
// places the rows. Heights of 30, 20 and 20 give the positions 0, 30 and 50. A changed height
// moves the rows below it only after updateVisibleTreeItems().
const tyxQuickTreeItem::List& TreeMirror::visibleTreeItems() const
{
    if (m_flattenedRevision != m_revision) {
        m_flattenedRevision = m_revision;
        m_flattened = retrieveVisibleTreeItems();
        int row = 0;
        double y = 0;
        for (tyxQuickTreeItem* item : m_flattened) {
            item->setIndex(row++);
            item->setPosition(y);
            y += item->height();
        }
    }
    return m_flattened;
}

tyxQuickTreeItem::List TreeMirror::retrieveVisibleTreeItems() const
{
    tyxQuickTreeItem::List rows;
    for (tyxQuickTreeItem* top : m_root.children()) {
        if (!isHiddenRoot(top)) {
            top->appendOpenedChildrenTo(rows);
            continue;
        }
        // A hidden root is left out, and its children are listed as if they were at the top,
        // without a look at the root's own flag.
        for (tyxQuickTreeItem* child : top->children())
            child->appendOpenedChildrenTo(rows);
    }
    return rows;
}

// Level 0 is the index itself, and each higher level is one ancestor further up. If only the
// grandparent (level 2) shows, m_level becomes 3, and next() then gives levels 2 and 1. An invalid
// index has no levels, so next() ends at once.
TreeMirror::Descent::Descent(TreeMirror& mirror, const QModelIndex& index) : m_mirror(mirror)
{
    for (QModelIndex row = index; row.isValid(); row = row.parent())
        m_ancestors.emplace_back(row);
    lookUp(int(m_ancestors.size()) - 1);
    // Just above the nearest that shows; nothing opens if that is the index itself, or if none shows.
    const auto showsAt = [this](int level) {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [=](const Line& line) { return line.shows[level]; });
    };
    for (int level = 0; level < int(m_ancestors.size()) && m_level == 0; ++level) {
        if (showsAt(level))
            m_level = level + 1;
    }
}

bool TreeMirror::Descent::next()
{
    // Once the walk is over, open() finds no row and does nothing.
    m_row = nullptr;
    if (m_level <= 1)
        return false;
    --m_level;
    // Something other than open() has changed the mirror, so the remembered items may be gone and
    // are looked up afresh from this level down.
    if (m_revision != m_mirror.m_revision || m_reshapes != m_mirror.m_reshapes)
        lookUp(m_level);
    for (Line& line : m_lines) {
        // A row comes to show as the one above it opens. The rows do not change in between.
        if (!line.shows[m_level] && m_level + 1 < int(line.items.size())) {
            const tyxQuickTreeItem* above = line.items[m_level + 1];
            const tyxQuickTreeItem* item = line.items[m_level];
            line.shows[m_level] =
                item && item->parentItem() == above && line.shows[m_level + 1] && !above->isCollapsed();
        }
        // If several sections show the row, the first one wins, and open() acts on that one alone.
        if (!m_row && line.shows[m_level])
            m_row = line.items[m_level];
    }
    return true;
}

bool TreeMirror::Descent::open()
{
    if (!m_row || !m_row->canCollapse() || !m_row->isCollapsed())
        return false;
    m_mirror.setExpanded(m_row, true);
    // Taking over the revision tells next() that this change was our own. Otherwise it would look
    // everything up again, and flatten the whole tree, for each level opened.
    m_revision = m_mirror.m_revision;
    return true;
}

// Fills one line for each section, from level `top` down to 0. Sections of another model get a
// line of nulls, which never shows.
void TreeMirror::Descent::lookUp(int top)
{
    m_revision = m_mirror.m_revision;
    m_reshapes = m_mirror.m_reshapes;
    m_lines.clear();
    const QAbstractItemModel* const model = m_ancestors.empty() ? nullptr : m_ancestors.front().model();
    for (const Section& section : m_mirror.m_sections) {
        Line& line = m_lines.emplace_back();
        line.items.assign(top + 1, nullptr);
        line.shows.assign(top + 1, false);
        if (!model || section.model != model)
            continue;
        // Each row is looked for among the children of the one above, as getIndex() would on its way down,
        // unless a change has given it another parent since the walk began.
        tyxQuickTreeItem* const root = m_mirror.rootRow(section);
        for (int level = top; level >= 0; --level) {
            const QModelIndex index = m_ancestors[level];
            tyxQuickTreeItem*& item = line.items[level];
            // Above the section's root there may be no item at all. The search takes hold again at
            // the root, and the levels below go on from there.
            if (root && treeItemHasModelIndex(index)(root))
                item = root;
            else if (level == top || m_ancestors[level + 1] != index.parent())
                item = m_mirror.find(section, index);
            else if (tyxQuickTreeItem* above = line.items[level + 1])
                item = findAmong(childrenOf(above), index);
            line.shows[level] = m_mirror.rowOf(item) >= 0;
        }
    }
}
