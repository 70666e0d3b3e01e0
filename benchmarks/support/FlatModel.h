#pragma once

#include <QAbstractListModel>

namespace tyxbench {

/// A list of any length that stores nothing. Its one role, "label" (Qt::DisplayRole), is "Row <number>".
class FlatModel : public QAbstractListModel
{
public:
    explicit FlatModel(int rows) : m_rows(rows) {}

    static QString labelOf(int row) { return QLatin1String("Row ") + QString::number(row); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? labelOf(index.row()) : QVariant();
    }
    QMap<int, QVariant> itemData(const QModelIndex& index) const override
    {
        return {{Qt::DisplayRole, labelOf(index.row())}};
    }

private:
    const int m_rows;
    const QHash<int, QByteArray> m_roleNames{{Qt::DisplayRole, "label"}};
};

} // namespace tyxbench
