/*
 * Builds two demo trees of standard items with extra roles: recorded sessions and a card of sample
 * folders. The sessions are filled in on construction, while a sample folder gets its rows when a
 * view fetches them, its Unread role marking that this is still to come. New takes and fetched
 * samples go through addInOrder, which follows the order last chosen in sortByName.
 */
#include "models/LibraryModel.h"

#include <algorithm>

namespace {

// Kept out of the role names, so QML does not see it among an item's roles.
constexpr int kTakesRecorded = Qt::UserRole + 100;
constexpr int kSamplesInFolder = 240;

/// A length that looks measured, and is the same on every run.
int secondsFor(const QString& name, int shortest, int longest)
{
    const QByteArray bytes = name.toUtf8();
    // For 170 to 260 the remainder runs from 0 to 90, so both ends can occur.
    return shortest + qChecksum(bytes.constData(), uint(bytes.size())) % (longest - shortest + 1);
}

} // namespace

LibraryModel::LibraryModel(QObject* parent) : QStandardItemModel(parent)
{
    setItemRoleNames({{Name, "name"},
                      {Kind, "kind"},
                      {Detail, "detail"},
                      {Seconds, "seconds"},
                      {Starred, "starred"},
                      {Unread, "unread"}});
}

void LibraryModel::sortByName(bool ascending)
{
    // Remembered so that addInOrder can place later rows by the same order.
    m_order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    sort(0, m_order);
}

void LibraryModel::addInOrder(QStandardItem* parent, QList<QStandardItem*> rows) const
{
    const auto before = [this](const QStandardItem* first, const QStandardItem* second) {
        return comesBefore(*first, *second);
    };
    std::stable_sort(rows.begin(), rows.end(), before);
    // A folder that is read gets all its rows in one insertion.
    if (parent->rowCount() == 0) {
        parent->appendRows(rows);
        return;
    }
    // Relies on the rows present being in order already. Walking up from the end puts a row after
    // those with an equal name. Take 06 stays last in ascending order and climbs to the top in
    // descending order, while the other rows keep their items.
    for (QStandardItem* row : rows) {
        int place = parent->rowCount();
        while (place > 0 && before(row, parent->child(place - 1)))
            --place;
        parent->insertRow(place, row);
    }
}

/// The comparison of the model's own sort, which keeps equal names in the order they came.
bool LibraryModel::comesBefore(const QStandardItem& first, const QStandardItem& second) const
{
    // Descending swaps the operands instead of negating the result, so equal items come before
    // each other in neither order, as std::stable_sort requires.
    return m_order == Qt::AscendingOrder ? first < second : second < first;
}

QStandardItem* LibraryModel::addFolder(QStandardItem* parent, const QString& name, const QString& kind,
                                       const QString& detail)
{
    QStandardItem* item = makeItem(name, kind, detail, 0);
    parent->appendRow(item);
    return item;
}

QStandardItem* LibraryModel::makeAudio(const QString& name, const QString& kind, int seconds)
{
    // 185 seconds read "3:05".
    return makeItem(name, kind, QString::asprintf("%d:%02d", seconds / 60, seconds % 60), seconds);
}

QStandardItem* LibraryModel::makeItem(const QString& name, const QString& kind, const QString& detail,
                                      int seconds)
{
    auto* item = new QStandardItem(name);
    item->setData(kind, Kind);
    item->setData(detail, Detail);
    item->setData(seconds, Seconds);
    item->setData(false, Starred);
    item->setData(false, Unread);
    return item;
}

SessionModel::SessionModel(QObject* parent) : LibraryModel(parent)
{
    const QList<QStringList> sessions{
        {"Harbour Lights", "96 kHz", "Low Tide", "Night Ferry", "Salt and Rope"},
        {"Quartet in the Chapel", "192 kHz", "Adagio", "Allegro", "Finale"},
        {"Radio Play", "48 kHz", "Scene 1: Kitchen", "Scene 2: Platform"}};
    QStandardItem* drive = addFolder(invisibleRootItem(), "Internal drive", "volume", "412 GB free");
    for (const QStringList& fields : sessions) {
        QStandardItem* session = addFolder(drive, fields[0], "session", fields[1]);
        // The first two fields are the session's name and detail; the rest are song titles.
        for (const QString& title : fields.mid(2)) {
            QStandardItem* song = addFolder(session, title, "song", {});
            // The title's length decides between 3 and 5 takes: "Adagio" has 6 letters and gets 3,
            // "Low Tide" has 8 characters and gets 5. With at least 3, the second child starred
            // below exists.
            for (int takes = 3 + title.size() % 3; takes > 0; --takes)
                recordTake(song->index());
            song->child(1)->setData(true, Starred);
        }
    }
}

QModelIndex SessionModel::recordTake(const QModelIndex& song)
{
    // Also turns away an invalid index, whose model is null.
    if (song.model() != this)
        return {};
    QStandardItem* parent = itemFromIndex(song);
    // Counts the takes ever recorded, not the rows present, so that erasing one does not make a
    // later name repeat. A new song has no data here, which reads as 0.
    const int number = parent->data(kTakesRecorded).toInt() + 1;
    parent->setData(number, kTakesRecorded);
    const QString name = QString::asprintf("Take %02d", number);
    QStandardItem* take = makeAudio(name, "take", secondsFor(parent->text() + name, 170, 260));
    addInOrder(parent, {take});
    return take->index();
}

void SessionModel::erase(const QModelIndex& index)
{
    if (index.model() == this)
        removeRow(index.row(), index.parent());
}

SampleCardModel::SampleCardModel(QObject* parent) : LibraryModel(parent)
{
    QStandardItem* card = addFolder(invisibleRootItem(), "Memory card", "volume", "27 GB free");
    // Unread marks the folder as not fetched yet.
    for (const char* name : {"Ambience", "Drums", "Footsteps", "Reverb"})
        addFolder(card, name, "folder", QStringLiteral("%1 files").arg(kSamplesInFolder))
            ->setData(true, Unread);
}

bool SampleCardModel::hasChildren(const QModelIndex& parent) const
{
    // An unread folder claims children before it has any, so that a view offers to expand it.
    return canFetchMore(parent) || LibraryModel::hasChildren(parent);
}

bool SampleCardModel::canFetchMore(const QModelIndex& parent) const
{
    // Asked of the root, an invalid index, this reads an empty variant and gives false.
    return parent.data(Unread).toBool();
}

void SampleCardModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QStandardItem* folder = itemFromIndex(parent);
    // Cleared before the rows go in, so that a view asking again during the insertion does not
    // fill the folder twice.
    folder->setData(false, Unread);
    QList<QStandardItem*> samples;
    for (int number = 1; number <= kSamplesInFolder; ++number) {
        // Padding to three digits makes the order by text match the order by number: 002 before
        // 010.
        const QString name = folder->text() + QString::asprintf(" %03d.wav", number);
        samples << makeAudio(name, "sample", secondsFor(name, 1, 40));
    }
    addInOrder(folder, samples);
}
