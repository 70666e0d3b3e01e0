#pragma once

#include <QAbstractListModel>

#include <vector>

/// The recorder's 100,000 sound effects, made up from their numbers. Only the rating can be edited.
class SoundModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { Number = Qt::UserRole, Name, Category, Seconds, Format, Peak, Rating };

    explicit SoundModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// The views read through this, and Qt's own would leave out every role from Qt::UserRole on.
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    Q_INVOKABLE void sortBy(const QString& roleName, Qt::SortOrder order);

private:
    struct Sound
    {
        int number;
        int subject;
        int manner;
        int tenthsOfSeconds;
        int format;
        int tenthsBelowFullScale;
        int rating;

        int sortKey(int role) const;
    };

    std::vector<Sound> m_sounds;
};
