/*
 * Offers the columns of a QML list as rows of a flat model, whose roles read the columns' own
 * properties. updateColumnList() rebuilds m_list from m_columns, and watch() turns the columns'
 * signals into dataChanged or a new sort. The connections are gathered in m_links so that a
 * rebuild can drop them. While setData() writes the search flag, m_writing keeps announceChange()
 * quiet.
 */
#include "views/columnview/tyxQuickColumnViewColumnModel.h"

#include "utils/properties.h"
#include "utils/tyxQuickUtils.h"

#include <QQmlListReference>
#include <QScopedValueRollback>

#include <algorithm>

using tyxUtils::setAndNotify;
using Model = tyxQuickColumnViewColumnModel;

const QHash<int, QByteArray> tyxQuickColumnViewColumnModel::kRoleNames = createRoleNames();

QHash<int, QByteArray> tyxQuickColumnViewColumnModel::createRoleNames()
{
    // data() passes these names to QObject::property(), so each must match a property of the
    // column exactly; an unknown name would yield an invalid value.
    return {{RoleRole, "role"}, {TitleRole, "title"}, {SearchRole, "search"}, {VisibleRole, "visible"}};
}

tyxQuickColumnViewColumnModel::tyxQuickColumnViewColumnModel(QObject* parent) : QAbstractItemModel(parent) {}

void tyxQuickColumnViewColumnModel::setColumns(const QVariant& columns)
{
    if (!tyxUtils::assign(m_columns, columns))
        return;
    updateColumnList();
    emit columnsChanged();
}

void tyxQuickColumnViewColumnModel::setSortByIndex(bool sort)
{
    setAndNotify(this, m_sortByIndex, sort, &Model::sortByIndexChanged);
}

void tyxQuickColumnViewColumnModel::setShowSearchableOnly(bool only)
{
    setAndNotify(this, m_showSearchableOnly, only, &Model::showSearchableOnlyChanged);
}

QModelIndex tyxQuickColumnViewColumnModel::index(int row, int column, const QModelIndex&) const
{
    // The row is not checked here; data() and setData() look it up with value(), which gives null
    // outside the list.
    return createIndex(row, column);
}

QVariant tyxQuickColumnViewColumnModel::data(const QModelIndex& index, int role) const
{
    // Each role is named after the property it shows.
    const Column* column = m_list.value(index.row());
    return column && kRoleNames.contains(role) ? column->property(kRoleNames[role]) : QVariant();
}

bool tyxQuickColumnViewColumnModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Column* column = m_list.value(index.row());
    if (!column)
        return false;
    if (role == SearchRole) {
        // Copied beforehand, because listeners to the search change run before the signal below
        // and might destroy the column.
        const QString columnRole = column->role();
        {
            // The inner scope lowers the flag again before columnSearchChanged goes out, so
            // changes made by its listeners are announced as usual.
            const QScopedValueRollback<bool> writing(m_writing, true);
            column->setSearch(value.toBool());
        }
        emit columnSearchChanged(columnRole, value.toBool());
    }
    emit dataChanged(index, index);
    return true;
}

void tyxQuickColumnViewColumnModel::sortColumns()
{
    beginResetModel();
    sortList();
    endResetModel();
}

void tyxQuickColumnViewColumnModel::updateColumnList()
{
    beginResetModel();
    m_list.clear();
    // Without this, a column that stays in the list would announce each change once more after
    // every rebuild.
    for (const auto& link : std::exchange(m_links, {}))
        disconnect(link);

    // A variant that holds no list reference gives an empty one with a count of 0, which leaves
    // the model empty.
    const auto source = m_columns.value<QQmlListReference>();
    for (int i = 0; i < source.count(); ++i) {
        auto* column = qobject_cast<Column*>(source.at(i));
        if (!column)
            continue;
        // Connected before the filter, so that a column left out now can come back once it turns
        // searchable.
        m_links << connect(column, &Column::searchableChanged, this, &Model::updateColumnList,
                           Qt::UniqueConnection);
        if (column->searchable() || !m_showSearchableOnly) {
            m_list.append(column);
            watch(column);
        }
    }
    if (m_sortByIndex)
        sortList();
    endResetModel();
}

void tyxQuickColumnViewColumnModel::watch(Column* column)
{
    // The captured pointer cannot outlive its column, since the connection goes when the sender
    // does.
    const auto announce = [this, column] { announceChange(column); };
    m_links << connect(column, &Column::roleChanged, this, announce)
            << connect(column, &Column::titleChanged, this, announce)
            << connect(column, &Column::searchChanged, this, announce)
            << connect(column, &Column::visibleChanged, this, announce)
            << connect(column, &QObject::destroyed, this, &Model::dropDestroyedColumns);
    if (m_sortByIndex)
        m_links << connect(column, &Column::indexChanged, this, &Model::sortColumns, Qt::UniqueConnection);
}

void tyxQuickColumnViewColumnModel::announceChange(Column* column)
{
    // Looked up at the time of the signal, as sorting and removals shift the rows.
    const QModelIndex changed = index(m_list.indexOf(column), 0);
    if (!m_writing) // setData() announces its own write
        emit dataChanged(changed, changed);
}

void tyxQuickColumnViewColumnModel::dropDestroyedColumns()
{
    beginResetModel();
    // Qt clears guarded pointers before it sends destroyed(), so the entry is found as null and
    // not by its address.
    m_list.removeAll(nullptr);
    endResetModel();
}

void tyxQuickColumnViewColumnModel::sortList()
{
    // The view renumbers its columns when one is destroyed, and may hear of that first.
    m_list.removeAll(nullptr);
    // Stable, so columns that compare as equal keep the order they had in the list.
    std::stable_sort(m_list.begin(), m_list.end(), tyxQuickUtils::sortByIndex<Column*>);
}
