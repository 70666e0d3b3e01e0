/*
 * Holds a list of records, each a map from role to value, that other threads can look up while the
 * model's own thread changes it. Lookups through record() and rowCount() take the same mutex as
 * edit(), through which the changes pass. The model's signals are sent outside that lock, because
 * their receivers may read the model at once.
 */
#include "RecordModel.h"

#include <algorithm>

RecordModel::RecordModel(int rows, QString prefix) : m_prefix(std::move(prefix))
{
    add(0, rows);
}

int RecordModel::rowCount(const QModelIndex& parent) const
{
    const QMutexLocker lock(&m_mutex);
    return parent.isValid() ? 0 : m_records.size();
}

QMap<int, QVariant> RecordModel::itemData(const QModelIndex& index) const
{
    // Takes a copy and lets go of the lock before the callback runs. The callback may therefore
    // block or use the model, and changes made meanwhile do not show in the result.
    const Record data = record(index.row());
    if (onFetched)
        onFetched(index.row());
    return data;
}

bool RecordModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (value.toString() == "refused")
        return false;
    edit([&] {
        if (value.isValid())
            m_records[index.row()].insert(role, value);
        else
            m_records[index.row()].remove(role);
    });
    emit dataChanged(index, index, {role});
    return true;
}

void RecordModel::sort(int, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged();
    // Persistent indexes still carry the old row numbers, so the old order is needed to find where
    // each record went. The search is by value and relies on no two records being equal.
    const QList<Record> before = m_records;
    edit([&] {
        // Compares as text, so "r10" comes before "r2".
        std::sort(m_records.begin(), m_records.end(),
                  [](const Record& a, const Record& b) { return a[Name].toString() < b[Name].toString(); });
        if (order == Qt::DescendingOrder)
            std::reverse(m_records.begin(), m_records.end());
    });
    for (const QModelIndex& old : persistentIndexList())
        changePersistentIndex(old, index(m_records.indexOf(before[old.row()])));
    emit layoutChanged();
}

void RecordModel::insert(int row, int count)
{
    beginInsertRows({}, row, row + count - 1);
    add(row, count);
    endInsertRows();
}

void RecordModel::remove(int row, int count)
{
    beginRemoveRows({}, row, row + count - 1);
    edit([&] { m_records.erase(m_records.begin() + row, m_records.begin() + row + count); });
    endRemoveRows();
}

void RecordModel::move(int row, int destination)
{
    if (!beginMoveRows({}, row, row, {}, destination))
        return;
    // The model API counts the destination before the row is taken out, QList::move() after it:
    // moving row 2 in front of row 5 puts it at 4. A move that changes nothing was already turned
    // down by beginMoveRows().
    edit([&] { m_records.move(row, destination > row ? destination - 1 : destination); });
    endMoveRows();
}

void RecordModel::refill(int rows)
{
    beginResetModel();
    edit([&] { m_records.clear(); });
    add(0, rows);
    endResetModel();
}

RecordModel::Record RecordModel::record(int row) const
{
    const QMutexLocker lock(&m_mutex);
    // A row that no longer exists gives an empty record, so a late fetch from another thread does
    // no harm.
    return m_records.value(row);
}

// The mutex is not recursive: a change must not call record(), rowCount() or anything else that
// locks it.
void RecordModel::edit(const std::function<void()>& change)
{
    const QMutexLocker lock(&m_mutex);
    change();
}

void RecordModel::add(int row, int count)
{
    edit([&] {
        // The serial runs on through inserts and refills: after 100 rows, refill(3) makes r100 to
        // r102.
        for (int i = 0; i < count; ++i, ++m_serial) {
            const QString number = QString::number(m_serial);
            m_records.insert(row + i, {{Name, m_prefix + number}, {Note, "n" + number}});
        }
    });
}
