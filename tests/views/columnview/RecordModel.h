#pragma once

#include <QAbstractListModel>
#include <QMutex>

#include <functional>

/// Records "r0", "r1", ... with the roles "name" and "note". Its data may be read from any thread.
class RecordModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { Name = Qt::DisplayRole, Note = Qt::UserRole };

    explicit RecordModel(int rows = 100, QString prefix = QStringLiteral("r"));

    int rowCount(const QModelIndex& parent = {}) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Name, "name"}, {Note, "note"}}; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return record(index.row()).value(role);
    }
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    /// Refuses the value "refused"; an invalid one takes the role away.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    /// By name, keeping the persistent indexes.
    Q_INVOKABLE void sort(int column, Qt::SortOrder order) override;

    QString nameAt(int row) const { return record(row).value(Name).toString(); }
    Q_INVOKABLE void insert(int row, int count = 1);
    Q_INVOKABLE void remove(int row, int count = 1);
    /// Puts the row before the one that is now at `destination`.
    Q_INVOKABLE void move(int row, int destination);
    /// A reset to records of new names.
    Q_INVOKABLE void refill(int rows);

    /// Runs in itemData() after the record has been read, in the calling thread.
    std::function<void(int row)> onFetched;

private:
    using Record = QMap<int, QVariant>;

    Record record(int row) const;
    void edit(const std::function<void()>& change);
    void add(int row, int count);

    const QString m_prefix;
    int m_serial = 0;
    mutable QMutex m_mutex;
    QList<Record> m_records;
};
