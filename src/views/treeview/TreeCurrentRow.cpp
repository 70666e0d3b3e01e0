/*
 * Keeps a tree's current row on the same model item while rows come and go.
 * findAndUpdateCurrentIndex() looks up the item's present row, and setCurrentIndex() then renews
 * number, item, index and data together. Changes are only flagged until the take functions fetch
 * them.
 */
#include "views/treeview/TreeCurrentRow.h"

#include "utils/properties.h"

#include <algorithm>
#include <utility>

int TreeCurrentRow::clamp(int row) const
{
    // With 5 rows, 9 becomes 4; with none, the inner result is -1 and the outer one 0.
    return std::max(0, std::min(m_mirror.rowCount() - 1, row));
}

void TreeCurrentRow::setCurrentIndex(int row)
{
    m_row = clamp(row);
    m_rowChanged = true;
    const tyxQuickTreeItem* item = m_mirror.getVisibleTreeItem(m_row);
    m_modelItem = item ? item->modelItem() : nullptr;
    m_modelIndex = item ? item->modelIndex() : QModelIndex();
    updateCurrentItemData();
}

void TreeCurrentRow::request(int row)
{
    m_rowChanged |= tyxUtils::assign(m_row, row);
    m_modelIndex = QModelIndex();
}

void TreeCurrentRow::findAndUpdateCurrentIndex(bool always)
{
    const int row = m_mirror.rowOf(m_mirror.getTreeItem(m_modelItem, m_modelIndex));
    // Otherwise clamp() would turn -1 into 0 in an empty tree and flag a change.
    const bool staysWithoutRow = m_mirror.rowCount() == 0 && m_row <= 0 && !m_data.isValid();
    if (staysWithoutRow)
        return;
    if (row < 0)
        setCurrentIndex(m_row);
    else if (always || row != m_row)
        setCurrentIndex(row);
}

void TreeCurrentRow::updateCurrentItemData()
{
    const QAbstractItemModel* model = m_modelIndex.model();
    if (!model) {
        // Losing the data counts as a change only if there were some.
        m_dataChanged |= std::exchange(m_data, {}).isValid();
        return;
    }
    const QHash<int, QByteArray> names = model->roleNames();
    const QMap<int, QVariant> values = model->itemData(m_modelIndex);
    QVariantMap data;
    for (auto role = names.begin(); role != names.end(); ++role)
        data.insert(QString::fromUtf8(role.value()), values.value(role.key()));
    m_data = data;
    m_dataChanged = true;
}

bool TreeCurrentRow::takeRowChange()
{
    return std::exchange(m_rowChanged, false);
}

bool TreeCurrentRow::takeDataChange()
{
    return std::exchange(m_dataChanged, false);
}
