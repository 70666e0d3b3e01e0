#pragma once

#include "views/treeview/TreeMirror.h"

/// The current row of a tree view. Its number and its data always change together; the view emits the
/// signals.
class TreeCurrentRow
{
public:
    explicit TreeCurrentRow(const TreeMirror& mirror) : m_mirror(mirror) {}

    int row() const { return m_row; }
    /// A map from role names to values; invalid without a row.
    QVariant data() const { return m_data; }
    QModelIndex modelIndex() const { return m_modelIndex; }

    /// The nearest row that exists, or 0.
    int clamp(int row) const;
    /// Makes clamp(row) current.
    void setCurrentIndex(int row);
    /// Asks for a row number that the next findAndUpdateCurrentIndex() will look up.
    void request(int row);
    /// Follows the row to its new number. If it shows no more, the row that has the old number takes over.
    /// With `always`, that counts as a change even if it is none.
    void findAndUpdateCurrentIndex(bool always);
    void updateCurrentItemData();

    /// Each says, once, that its signal is due.
    bool takeRowChange();
    bool takeDataChange();

private:
    const TreeMirror& m_mirror;
    int m_row = -1;
    /// Only compared: it may be gone.
    const tyxQuickTreeViewModelItem* m_modelItem = nullptr;
    QPersistentModelIndex m_modelIndex;
    QVariant m_data;
    bool m_rowChanged = false;
    bool m_dataChanged = false;
};
