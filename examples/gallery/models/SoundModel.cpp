/*
 * Generates all sounds once, in the constructor, and serves them as a flat list. A row stores
 * small numbers instead of text; itemData() turns them into names and units through the tables
 * below, and data() picks one role out of that map. setData() changes a rating in place. sortBy()
 * reorders m_sounds itself, so a row is a position in that vector and persistent indexes must be
 * moved along with it.
 */
#include "models/SoundModel.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr int kSounds = 100000;
constexpr int kMostStars = 5;

struct Subject
{
    const char* name;
    const char* category;
};

// In alphabetical order, so that sorting by their numbers sorts by name.
constexpr Subject kSubjects[] = {
    {"Applause", "People"},      {"Church bell", "City"},   {"Coffee grinder", "Home"},
    {"Door latch", "Home"},      {"Ferry horn", "Traffic"}, {"Footsteps", "People"},
    {"Gulls", "Nature"},         {"Market square", "City"}, {"Night train", "Traffic"},
    {"Rain on glass", "Nature"}, {"Snare roll", "Music"},   {"Thunder", "Nature"},
    {"Tram", "Traffic"},         {"Tuning fork", "Music"},  {"Waves", "Nature"},
    {"Wind chimes", "Home"}};
// Alphabetical too, because the manner decides the order among sounds of one subject.
constexpr const char* kManners[] = {"bright",    "close",   "distant", "dry",
                                    "in a hall", "muffled", "passing", "wide"};
constexpr const char* kFormats[] = {"44.1 kHz mono", "48 kHz mono", "48 kHz stereo", "96 kHz stereo"};

} // namespace

SoundModel::SoundModel(QObject* parent) : QAbstractListModel(parent)
{
    // The fixed seed gives the same sounds on every run. Braced values are evaluated from left to
    // right, so reordering the draws below would change the data.
    QRandomGenerator random(1);
    const auto below = [&random](size_t limit) { return random.bounded(static_cast<int>(limit)); };
    m_sounds.reserve(kSounds);
    for (int number = 1; number <= kSounds; ++number) {
        // Lengths run from 5 to 2404 tenths of a second, peaks from 1 to 400 tenths below full
        // scale, ratings from 0 to 5.
        m_sounds.push_back({number, below(std::size(kSubjects)), below(std::size(kManners)), 5 + below(2400),
                            below(std::size(kFormats)), 1 + below(400), below(kMostStars + 1)});
    }
}

int SoundModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSounds;
}

QHash<int, QByteArray> SoundModel::roleNames() const
{
    return {{Number, "number"}, {Name, "name"}, {Category, "category"}, {Seconds, "seconds"},
            {Format, "format"}, {Peak, "peak"}, {Rating, "rating"}};
}

QVariant SoundModel::data(const QModelIndex& index, int role) const
{
    // Builds the whole map for one value; a role missing from it gives an invalid QVariant.
    return itemData(index).value(role);
}

QMap<int, QVariant> SoundModel::itemData(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const Sound& sound = m_sounds[index.row()];
    // Tenths become whole units here: 125 tenths of a second read as 12.5, and 37 tenths below
    // full scale as -3.7.
    return {{Number, sound.number},
            {Name, QStringLiteral("%1, %2").arg(kSubjects[sound.subject].name, kManners[sound.manner])},
            {Category, kSubjects[sound.subject].category},
            {Seconds, sound.tenthsOfSeconds / 10.0},
            {Format, kFormats[sound.format]},
            {Peak, sound.tenthsBelowFullScale / -10.0},
            {Rating, sound.rating}};
}

bool SoundModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Rating)
        return false;
    // A 7 is stored as 5, and a value that is no number as 0. The row keeps its place even if the
    // list was sorted by rating.
    m_sounds[index.row()].rating = std::clamp(value.toInt(), 0, kMostStars);
    emit dataChanged(index, index, {role});
    return true;
}

void SoundModel::sortBy(const QString& roleName, Qt::SortOrder order)
{
    // An unknown role name falls back to the number, which is the order of creation.
    const int role = roleNames().key(roleName.toUtf8(), Number);
    const int sign = order == Qt::AscendingOrder ? 1 : -1;

    emit layoutAboutToBeChanged();
    // Persistent indexes still hold the old rows, so the old order is needed to tell which sound
    // each one meant.
    const std::vector<Sound> before = m_sounds;
    // Equal keys keep their previous order in both directions, since descending negates the keys:
    // sorting by name and then by rating leaves each rating sorted by name.
    std::stable_sort(m_sounds.begin(), m_sounds.end(), [=](const Sound& a, const Sound& b) {
        return sign * a.sortKey(role) < sign * b.sortKey(role);
    });
    // So that the current row stays on its sound.
    for (const QModelIndex& old : persistentIndexList()) {
        const auto now = std::find_if(m_sounds.begin(), m_sounds.end(), [&](const Sound& sound) {
            return sound.number == before[old.row()].number;
        });
        changePersistentIndex(old, index(static_cast<int>(now - m_sounds.begin())));
    }
    emit layoutChanged();
}

int SoundModel::Sound::sortKey(int role) const
{
    switch (role) {
    case Name:
        // Acts as a two-digit number in base 8: "Night train, wide" is 8 * 8 + 7 = 71, just before
        // "Rain on glass, bright" at 72.
        return subject * static_cast<int>(std::size(kManners)) + manner;
    case Category:
        // The first letter's character code is the key, so a new category needs an initial of its
        // own.
        return *kSubjects[subject].category; // no two begin alike
    case Seconds:
        return tenthsOfSeconds;
    case Format:
        return format;
    case Peak:
        // Negated to agree with the peak shown: ascending order runs from -400 up to -1.
        return -tenthsBelowFullScale;
    case Rating:
        return rating;
    default:
        return number;
    }
}
