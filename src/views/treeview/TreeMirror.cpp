// The shape of the mirror: building, editing and finding. What shows of it is in TreeMirrorRows.cpp.

#include "views/treeview/TreeMirror.h"

#include "views/treeview/tyxQuickTreeViewModelItem.h"

#include <QDebug>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

/// How many ancestors of a row a lookup holds before it takes memory from the heap.
constexpr int kUsualDepth = 16;

/// Whether the index is one of the rows, or lies below one.
bool liesIn(QModelIndex index, const QModelIndex& parent, int first, int last)
{
    // The walk starts at the index itself, so a row of the range counts as lying in it. An invalid
    // index, such as the root of a section that shows a whole model, gives false at once. Columns
    // are not compared.
    for (; index.isValid(); index = index.parent()) {
        if (index.row() >= first && index.row() <= last && index.parent() == parent)
            return true;
    }
    return false;
}

} // namespace

// The settings are held by reference: they must outlive the mirror, and a change to them is seen
// by the next row built and by isHiddenRoot().
TreeMirror::TreeMirror(const Settings& settings) : m_settings(settings), m_root(nullptr, nullptr, {})
{
    m_root.setCanCollapse(false);
}

QList<TreeMirror::ModelItem*> TreeMirror::modelItems() const
{
    QList<ModelItem*> items;
    for (const Section& section : m_sections)
        items << section.modelItem;
    return items;
}

void TreeMirror::appendModelItem(ModelItem* modelItem)
{
    // A std::list leaves references to the other sections valid when one is added or removed.
    m_sections.emplace_back().modelItem = modelItem;
    ++m_reshapes;
}

void TreeMirror::removeModelItem(const ModelItem* modelItem)
{
    // The rows must go while the section is still listed. Later sections find their top nodes by
    // adding up the counts before them: with counts 2 and 3, dropping the first section alone
    // would make the second start at 0, among the first one's rows.
    clearTreeItems(modelItem);
    m_sections.remove_if([&](const Section& section) { return section.modelItem == modelItem; });
    ++m_reshapes;
}

const QAbstractItemModel* TreeMirror::mirroredModel(const ModelItem* modelItem) const
{
    // sectionOf() asserts that the model item is listed, so this asks first. The cast serves the
    // comparison in contains() alone.
    return modelItems().contains(const_cast<ModelItem*>(modelItem)) ? sectionOf(modelItem).model : nullptr;
}

bool TreeMirror::hasNewRoot(const ModelItem* modelItem) const
{
    const Section& section = sectionOf(modelItem);
    return section.model && section.root != modelItem->root();
}

void TreeMirror::addRootData(ModelItem* modelItem)
{
    // This resets the top count and the model but leaves the expanded set, from which buildRow()
    // opens the rows again.
    clearTreeItems(modelItem);
    Section& section = sectionOf(modelItem);
    section.model = modelItem->model();
    section.root = modelItem->root();
    // Remembered apart from the index, because a persistent index turns invalid when its row is
    // removed. The section would then pass for one that shows the whole model. It must be set
    // before any row is built, since isHiddenRoot() reads it.
    section.hasRoot = section.root.isValid();
    if (!section.model)
        return;

    if (section.hasRoot) {
        // The mirror holds rows by their index in column 0, and find() refuses any other column.
        addBranch(modelItem, section.root.sibling(section.root.row(), 0), kInsertBehindLast);
    } else {
        const auto rows = buildRows(section, &m_root, {}, 0, section.model->rowCount() - 1);
        attach(section, topNodes(section), 0, rows);
    }
}

void TreeMirror::clearTreeItems(const ModelItem* modelItem)
{
    Section& section = sectionOf(modelItem);
    qDeleteAll(detach(section, topNodes(section), 0, section.topCount - 1));
    // With no model, the section matches no later signal of the old one. The overload below keeps
    // the model, so rows inserted afterwards are still mirrored there.
    section.model = nullptr;
}

void TreeMirror::clearTreeItems()
{
    for (Section& section : m_sections)
        qDeleteAll(detach(section, topNodes(section), 0, section.topCount - 1));
}

void TreeMirror::addBranch(ModelItem* modelItem, const QModelIndex& index, int row)
{
    if (!index.isValid())
        return;
    if (mirroredModel(modelItem) != index.model()) {
        qWarning() << "Corresponding tyxQuickTreeViewItem was not found for index" << index;
        return;
    }
    Section& section = sectionOf(modelItem);
    // The root row stands at the top level of its section even if it has a parent in the model,
    // and that parent is not mirrored.
    const bool isRoot = section.root.sibling(section.root.row(), 0) == index;
    const Siblings siblings = isRoot ? topNodes(section) : childrenOf(section, index.parent());
    if (!siblings.parent)
        return;

    // The branch is built before it is known whether the parent takes it. If insertChild()
    // refuses, the pointer deletes it; otherwise release() below leaves it to the tree.
    std::unique_ptr<tyxQuickTreeItem> item(buildBranch(section, siblings.parent, index));
    row = row == kInsertBehindLast ? siblings.count : std::clamp(row, 0, siblings.count);
    if (!siblings.parent->insertChild(siblings.offset + row, item.get())) {
        qWarning("failed to addbranch");
        return;
    }
    childrenChanged(section, item.release()->parentItem(), 1);
}

void TreeMirror::appendBranch(const QModelIndex& index)
{
    addBranch(getModelItem(index), index, kInsertBehindLast);
}

void TreeMirror::removeBranch(const QModelIndex& index)
{
    // Two sections may show the same row, so the search goes on after a hit. The parent is told
    // first, while the item still knows it, and unlist() has to read the item before it is
    // deleted.
    for (Section& section : m_sections) {
        if (tyxQuickTreeItem* item = find(section, index)) {
            childrenChanged(section, item->parentItem(), -1);
            item->parentItem()->removeChild(item);
            unlist({item});
            delete item;
        }
    }
}

void TreeMirror::addChildren(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last)
{
    bool modelFound = false;
    bool parentFound = false;
    for (Section& section : m_sections) {
        if (section.model != model)
            continue;
        modelFound = true;
        const Siblings siblings = childrenOf(section, parent);
        if (!siblings.parent)
            continue;
        parentFound = true;
        // The search for duplicates is worth its price only if the model has too few rows for all to be new.
        if (siblings.count + last - first < model->rowCount(parent)) {
            // With 3 rows mirrored and 2 inserted, the model has 5: 3 + 1 < 5, so they are built
            // in one go. If the mirror had already read those 2, it would hold 5, and 5 + 1 < 5
            // fails. The rows then go through addBranch() one by one, which turns down those
            // already there.
            attach(section, siblings, first, buildRows(section, siblings.parent, parent, first, last));
        } else {
            for (int row = first; row <= last; ++row)
                addBranch(section.modelItem, model->index(row, 0, parent), row);
        }
    }
    // No warning if some section covers the parent but has not mirrored it. With a single section
    // getModelItem() returns that one for any parent, so the warning needs several.
    if (modelFound && !parentFound && !getModelItem(parent))
        qWarning() << "Corresponding tyxQuickTreeViewItem was not found for parent" << parent;
}

void TreeMirror::removeChildren(const QAbstractItemModel* model, const QModelIndex& parent, int first,
                                int last)
{
    for (Section& section : m_sections) {
        if (section.model != model)
            continue;
        // The root goes with the removed rows. Its parent is not mirrored, so childrenOf() would
        // find nothing to remove and the root row would stay behind. A section with a root has at
        // most that one top node, hence the range 0 to 0.
        if (liesIn(section.root, parent, first, last))
            qDeleteAll(detach(section, topNodes(section), 0, 0));
        else if (const Siblings siblings = childrenOf(section, parent); siblings.parent)
            qDeleteAll(detach(section, siblings, first, last));
    }
}

void TreeMirror::indexesShifted(const QAbstractItemModel* model, const QModelIndex& parent)
{
    for (const Section& section : m_sections) {
        if (section.model == model && showsChildrenOf(find(section, parent)))
            updateVisibleTreeItems();
    }
}

void TreeMirror::moveChildren(const QAbstractItemModel* model, const QModelIndex& sourceParent, int first,
                              int last, const QModelIndex& destinationParent, int destinationRow)
{
    const int count = last - first + 1;
    const bool movesDown = sourceParent == destinationParent && destinationRow > last;
    // The destination row is counted before the move, as in the model's signal, but the items are
    // inserted after the moved ones are taken out. Moving rows 1 to 2 in front of row 5 of the
    // same parent gives 5 - 2 = 3.
    const int row = movesDown ? destinationRow - count : destinationRow;

    // For a section that shows a subtree, either end of the move may lie outside.
    for (Section& section : m_sections) {
        if (section.model != model)
            continue;
        const Siblings source = childrenOf(section, sourceParent);
        auto items = source.parent ? detach(section, source, first, last) : tyxQuickTreeItem::List();
        // Looked up after the detaching, because Siblings is a snapshot: within one parent, its
        // count has just shrunk.
        const Siblings destination = childrenOf(section, destinationParent);
        if (!destination.parent) {
            qDeleteAll(items);
            continue;
        }
        // The rows come from outside what this section shows, so they are read from the model at
        // their new place. The model must therefore have finished the move.
        if (!source.parent)
            items = buildRows(section, destination.parent, destinationParent, row, row + count - 1);
        attach(section, destination, row, items);

        for (tyxQuickTreeItem* item : std::as_const(items)) {
            // The rows may have come to another depth. level() reads the parent item, so this has
            // to follow attach().
            item->setLevel(level(item, section.modelItem));
            for (tyxQuickTreeItem* child : item->children())
                child->updateLevel(item->level());
        }
        // The root node belongs to no model item, so there is no expanded set to keep for it.
        if (destination.parent != &m_root)
            setExpanded(destination.parent, true);
    }
    updateVisibleTreeItems();
}

tyxQuickTreeItem* TreeMirror::getTreeItem(const QModelIndex& index) const
{
    // If several sections show the index, the first in order wins.
    for (const Section& section : m_sections) {
        if (tyxQuickTreeItem* item = find(section, index))
            return item;
    }
    return nullptr;
}

tyxQuickTreeItem* TreeMirror::getTreeItem(const ModelItem* modelItem, const QModelIndex& index) const
{
    for (const Section& section : m_sections) {
        if (section.modelItem == modelItem)
            return find(section, index);
    }
    return nullptr;
}

tyxQuickTreeItem* TreeMirror::getParentItem(const QModelIndex& index)
{
    // A parent that is not mirrored leads to the root node, as for a top row or the root of a
    // subtree. With one section the result is never null, since getModelItem() then accepts any
    // index.
    if (tyxQuickTreeItem* parent = getTreeItem(index.parent()))
        return parent;
    return getModelItem(index) ? &m_root : nullptr;
}

TreeMirror::ModelItem* TreeMirror::getModelItem(const QModelIndex& index) const
{
    // The index is not checked here, not even for its model; addBranch() compares the models
    // itself.
    if (m_sections.size() == 1)
        return m_sections.front().modelItem;
    if (!index.isValid())
        return nullptr;
    for (const Section& section : m_sections) {
        if (section.modelItem->model() != index.model())
            continue;
        const QModelIndex root = section.modelItem->root();
        // A range of one row: the index must be the root's row or lie below it.
        if (!root.isValid() || liesIn(index, root.parent(), root.row(), root.row()))
            return section.modelItem;
    }
    return nullptr;
}

unsigned int TreeMirror::level(const tyxQuickTreeItem* item, const ModelItem* modelItem) const
{
    // A parent's level must be set before its children's. Below a hidden root R, a child A gets 0
    // and its child B gets 1; if R shows, they get 1 and 2.
    const tyxQuickTreeItem* parent = item && modelItem ? item->parentItem() : nullptr;
    if (!parent || parent == &m_root || isHiddenRoot(parent) || !item->modelIndex().isValid())
        return 0;
    return parent->level() + 1;
}

const TreeMirror::Section& TreeMirror::sectionOf(const ModelItem* modelItem) const
{
    const auto found = std::find_if(m_sections.begin(), m_sections.end(),
                                    [&](const Section& section) { return section.modelItem == modelItem; });
    Q_ASSERT(found != m_sections.end());
    return *found;
}

TreeMirror::Section& TreeMirror::sectionOf(const ModelItem* modelItem)
{
    return const_cast<Section&>(std::as_const(*this).sectionOf(modelItem));
}

TreeMirror::Siblings TreeMirror::topNodes(const Section& section) const
{
    int offset = 0;
    // The section is recognised by its address, so it must be the listed one and not a copy. With
    // top counts 2, 3 and 1, the third section starts at 5.
    for (auto before = m_sections.begin(); &*before != &section; ++before)
        offset += before->topCount;
    return {&m_root, offset, section.topCount};
}

TreeMirror::Siblings TreeMirror::childrenOf(const Section& section, const QModelIndex& parent) const
{
    // An invalid parent means the model's top level, which a section with a root does not show,
    // even after that root is gone.
    if (!parent.isValid())
        return section.hasRoot ? Siblings() : topNodes(section);
    return childrenOf(find(section, parent));
}

TreeMirror::Siblings TreeMirror::childrenOf(tyxQuickTreeItem* item)
{
    return {item, 0, item ? item->numChildren() : 0};
}

tyxQuickTreeItem* TreeMirror::rootRow(const Section& section) const
{
    return section.hasRoot && section.topCount > 0 ? m_root.child(topNodes(section).offset) : nullptr;
}

tyxQuickTreeItem* TreeMirror::find(const Section& section, const QModelIndex& index) const
{
    // Up through the ancestors to the root row or the top level, and then down again a row at a time.
    tyxQuickTreeItem* const root = rootRow(section);
    QVarLengthArray<QModelIndex, kUsualDepth> path;
    Siblings siblings;
    for (QModelIndex row = index;;) {
        // This also ends the search for an invalid index, whose column is -1, and for a section
        // without a model.
        if (row.column() != 0 || row.model() != section.model)
            return nullptr;
        if (root && treeItemHasModelIndex(row)(root)) {
            siblings = childrenOf(root);
            break;
        }
        path.append(row);
        row = row.parent();
        if (!row.isValid()) {
            // In a section with a root this has no rows: the climb passed the root by, so the
            // index lies outside the subtree and the search below gives null.
            siblings = childrenOf(section, QModelIndex()); // the top level
            break;
        }
    }
    // Nothing was collected, so the index is the root row itself.
    if (path.isEmpty())
        return root;

    tyxQuickTreeItem* item = nullptr;
    while (!path.isEmpty()) {
        // The path runs from the index upwards, so its last entry is the outermost ancestor. For C
        // below B below A it holds C, B, A, and A is looked up first.
        item = findAmong(siblings, path.last());
        path.removeLast();
        if (!item)
            return nullptr;
        siblings = childrenOf(item);
    }
    return item;
}

tyxQuickTreeItem* TreeMirror::findAmong(const Siblings& siblings, const QModelIndex& index)
{
    // The row is where the model has it, except during a change of which the mirror has yet to hear.
    const auto isWanted = treeItemHasModelIndex(index);
    for (int step = 0; step < siblings.count; ++step) {
        // The search starts at the model's row and wraps around: row 3 of 5 tries 3, 4, 0, 1, 2. A
        // row beyond the count is brought into range, and with no siblings the loop does not run,
        // so nothing is divided by zero.
        tyxQuickTreeItem* item =
            siblings.parent->child(siblings.offset + (index.row() + step) % siblings.count);
        if (isWanted(item))
            return item;
    }
    return nullptr;
}

bool TreeMirror::isHiddenRoot(const tyxQuickTreeItem* item) const
{
    return item->parentItem() == &m_root && sectionOf(item->modelItem()).hasRoot &&
           (m_settings.hideRoot || item->modelItem()->hideRoot());
}

tyxQuickTreeItem* TreeMirror::buildBranch(Section& section, tyxQuickTreeItem* parent,
                                          const QModelIndex& index)
{
    tyxQuickTreeItem* item = buildRow(section, parent, index);
    item->adoptChildren(0, buildRows(section, item, index, 0, section.model->rowCount(index) - 1));
    return item;
}

tyxQuickTreeItem* TreeMirror::buildRow(Section& section, tyxQuickTreeItem* parent, const QModelIndex& index)
{
    // The item knows its parent from here on, though the parent does not list it until it adopts
    // it. isHiddenRoot() and level() depend on that.
    auto* item = new tyxQuickTreeItem(parent, section.modelItem, index);
    // Must come before the flag is set below, which is read from the expanded set.
    if (isHiddenRoot(item))
        section.expanded.insert(index);
    // Testing for an empty set first spares the persistent index that contains() would need for
    // the lookup.
    item->setCollapsed(section.expanded.isEmpty() || !section.expanded.contains(index));
    item->setLevel(level(item, section.modelItem));
    // Goes by the level, so the children of a hidden root get the root height too.
    item->setHeight(item->level() == 0 ? m_settings.rootItemHeight : m_settings.itemHeight);
    return item;
}

tyxQuickTreeItem::List TreeMirror::buildRows(Section& section, tyxQuickTreeItem* parent,
                                             const QModelIndex& parentIndex, int first, int last)
{
    // Depth first, as a recursion would read the model: each row and all below it before the next row. The
    // rows still to read below each item on the way down wait on a list of their own, not on the stack.
    struct Reading
    {
        tyxQuickTreeItem* parent;
        QModelIndex parentIndex;
        int next;
        int last;
        tyxQuickTreeItem::List built;
    };
    std::vector<Reading> readings;
    readings.push_back({parent, parentIndex, first, last, {}});
    for (;;) {
        Reading& reading = readings.back();
        if (reading.next > reading.last) {
            // The first reading is the caller's own range. Its rows are returned instead of
            // adopted, so that the caller can place them with attach().
            if (readings.size() == 1)
                return std::move(reading.built);
            reading.parent->adoptChildren(0, reading.built);
            readings.pop_back();
            continue;
        }
        // A row without children has last = -1 and is finished at once. For A with child B,
        // followed by C, the readings go A, B, back to A, which adopts B, then C; the result is A
        // and C.
        const QModelIndex index = section.model->index(reading.next++, 0, reading.parentIndex);
        if (!index.isValid())
            continue;
        tyxQuickTreeItem* item = buildRow(section, reading.parent, index);
        reading.built << item;
        // This invalidates `reading`.
        readings.push_back({item, index, 0, section.model->rowCount(index) - 1, {}});
    }
}

void TreeMirror::attach(Section& section, const Siblings& siblings, int row,
                        const tyxQuickTreeItem::List& items)
{
    // The row counts within the siblings, and the clamp keeps it inside the section's own run of
    // top nodes. In a section that starts at 5, row 1 becomes position 6 of the root node.
    siblings.parent->adoptChildren(siblings.offset + std::clamp(row, 0, siblings.count), items);
    childrenChanged(section, siblings.parent, items.size());
}

tyxQuickTreeItem::List TreeMirror::detach(Section& section, const Siblings& siblings, int first, int last)
{
    first = std::clamp(first, 0, siblings.count);
    // Of 4 siblings, a range of 2 to 9 takes 2, and one of 0 to -1 or 6 to 7 takes none. The items
    // taken belong to the caller, who deletes them or attaches them again.
    const int count = std::clamp(last + 1, first, siblings.count) - first;
    childrenChanged(section, siblings.parent, -count);
    const tyxQuickTreeItem::List taken = siblings.parent->takeChildren(siblings.offset + first, count);
    unlist(taken);
    return taken;
}

void TreeMirror::unlist(const tyxQuickTreeItem::List& items)
{
    // Whatever the flags say, for a host may set one by hand. The rows themselves tell: below one that is not
    // listed none is, but below a hidden root, and childrenChanged() reports those whenever they change.
    const auto isListed = [this](const tyxQuickTreeItem* item) {
        // The item's number may be out of date. value() gives null beyond the end, and comparing
        // the pointers rules out another row in that place.
        return m_flattened.value(item->index()) == item;
    };
    // If the list is of an older revision, it is built anew before it is read, so nothing needs
    // doing.
    if (m_flattenedRevision == m_revision && std::any_of(items.begin(), items.end(), isListed))
        updateVisibleTreeItems();
}

void TreeMirror::childrenChanged(Section& section, const tyxQuickTreeItem* parent, int difference)
{
    // Counted for rows that do not show as well, because a Descent holds pointers to such items
    // and must look them up again.
    ++m_reshapes;
    if (parent == &m_root)
        section.topCount += difference;
    // A change below a collapsed row leaves the revision alone, so the flattened list and the row
    // numbers stay valid.
    if (showsChildrenOf(parent))
        updateVisibleTreeItems();
}
