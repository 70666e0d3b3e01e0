/*
 * Presents a set of view columns as a flat item model, so that QML can list them, read them by
 * role and write their search flag. The columns arrive through the columns property as a QVariant
 * and are listed in m_list, which supplies the row count. Two settings decide the order and the
 * selection of the list. The list holds weak pointers, so the columns stay owned by others.
 */
#pragma once

#include "views/columnview/tyxQuickColumnViewColumn.h"

#include <QAbstractItemModel>

/// TYXColumnViewColumnModel: lists a view's columns, for example for a column chooser.
class tyxQuickColumnViewColumnModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(bool sortByIndex READ sortByIndex WRITE setSortByIndex NOTIFY sortByIndexChanged)
    Q_PROPERTY(bool showSearchableOnly READ showSearchableOnly WRITE setShowSearchableOnly NOTIFY
                   showSearchableOnlyChanged)

public:
    // Numbered from just above Qt::UserRole (256) to keep clear of Qt's own roles: RoleRole is 257
    // and VisibleRole 260.
    enum Role { RoleRole = Qt::UserRole + 1, TitleRole, SearchRole, VisibleRole };

    static const QHash<int, QByteArray> kRoleNames;
    static QHash<int, QByteArray> createRoleNames();

    explicit tyxQuickColumnViewColumnModel(QObject* parent = nullptr);

    QVariant columns() const { return m_columns; }
    void setColumns(const QVariant& columns);

    // These two take effect when the list is next rebuilt.
    bool sortByIndex() const { return m_sortByIndex; }
    void setSortByIndex(bool sort);
    bool showSearchableOnly() const { return m_showSearchableOnly; }
    void setShowSearchableOnly(bool only);

    int rowCount(const QModelIndex& = {}) const override { return m_list.size(); }
    // With no columns declared, the base class's hasIndex() is false for every position, even row
    // 0 and column 0.
    int columnCount(const QModelIndex& = {}) const override { return 0; }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    QVariant data(const QModelIndex& index, int role) const override;
    /// Only "search" can be written.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override { return kRoleNames; }

signals:
    void columnsChanged();
    void sortByIndexChanged();
    void showSearchableOnlyChanged();
    void columnSearchChanged(QString role, bool search);

protected slots:
    void sortColumns();
    void updateColumnList();

private:
    using Column = tyxQuickColumnViewColumn;

    void watch(Column* column);
    void announceChange(Column* column);
    void dropDestroyedColumns();
    void sortList();

    QVariant m_columns;
    // An entry turns null when its column is destroyed but still counts as a row until it is taken
    // out, so readers must check it.
    QList<QPointer<Column>> m_list;
    QVector<QMetaObject::Connection> m_links;
    bool m_sortByIndex = true;
    bool m_showSearchableOnly = false;
    bool m_writing = false;
};
