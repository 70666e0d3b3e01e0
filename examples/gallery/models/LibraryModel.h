#pragma once

#include <QStandardItemModel>

/// What the two trees of the library page share: rows with a name, a kind and a line of detail.
class LibraryModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Role { Name = Qt::DisplayRole, Kind = Qt::UserRole, Detail, Seconds, Starred, Unread };
    Q_ENUM(Role)

    explicit LibraryModel(QObject* parent = nullptr);

    /// Sorts every level by name. Rows added later take their places in that order.
    Q_INVOKABLE void sortByName(bool ascending);

protected:
    /// Puts the rows among the parent's children where the order of the names wants them.
    void addInOrder(QStandardItem* parent, QList<QStandardItem*> rows) const;

    static QStandardItem* addFolder(QStandardItem* parent, const QString& name, const QString& kind,
                                    const QString& detail);
    static QStandardItem* makeAudio(const QString& name, const QString& kind, int seconds);

private:
    static QStandardItem* makeItem(const QString& name, const QString& kind, const QString& detail,
                                   int seconds);
    bool comesBefore(const QStandardItem& first, const QStandardItem& second) const;

    Qt::SortOrder m_order = Qt::AscendingOrder;
};

/// The recorder's own drive: sessions, their songs and the takes of each.
class SessionModel : public LibraryModel
{
    Q_OBJECT

public:
    explicit SessionModel(QObject* parent = nullptr);

    /// Adds a take to the song, and gives its index.
    Q_INVOKABLE QModelIndex recordTake(const QModelIndex& song);
    Q_INVOKABLE void erase(const QModelIndex& index);
};

/// A memory card, whose folders are read only when they are opened.
class SampleCardModel : public LibraryModel
{
    Q_OBJECT

public:
    explicit SampleCardModel(QObject* parent = nullptr);

    bool hasChildren(const QModelIndex& parent) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
};
