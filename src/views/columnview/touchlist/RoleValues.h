#pragma once

#include <QHash>
#include <QQmlPropertyMap>
#include <QVector>

namespace tyxColumnView {

/// Keeps a row's data in a property map, by role name.
///
/// A scrolling list does this twice for every row, so the names are looked up once, for the writes here and
/// for QML's reads alike. The map's own insert() would also skip "007" after 7, which it takes for equal.
class RoleValues
{
public:
    /// `owner` becomes the map's parent.
    explicit RoleValues(QObject* owner) : m_map(new QQmlPropertyMap(owner)) {}

    QQmlPropertyMap* map() const { return m_map; }
    /// Whether any value changed. Those of roles that are no longer named become invalid.
    /// `data` is read afresh for each role: the handlers of the one before may have had the row refilled.
    bool update(const QHash<int, QByteArray>& roleNames, const QMap<int, QVariant>& data);

private:
    struct Entry
    {
        int role;
        /// The place of the role's name among the map's keys.
        int key;
    };

    void setRoleNames(const QHash<int, QByteArray>& roleNames);

    QQmlPropertyMap* const m_map;
    QHash<int, QByteArray> m_roleNames;
    QVector<Entry> m_entries;
};

} // namespace tyxColumnView
