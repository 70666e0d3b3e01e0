#include "support/CollidingNames.h"

#include "svg/parser/NameHashes.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include <array>
#include <vector>

namespace tyxtest {
namespace {

constexpr int kPlaces = 56; ///< leaves at least 24 dimensions of kernel to the 32 bits of the CRC
constexpr char16_t kLetters[2] = {u'a', u'b'};

/// The CRC32C of the bytes from 0, without the inversions around it: linear in the bytes.
quint32 crc32c(const QByteArray& bytes)
{
    quint32 crc = 0;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0x82f63b78u : crc >> 1;
    }
    return crc;
}

/// What turning the letter of one place into the other does to the CRC of the name's UTF-16 bytes.
quint32 changeOfPlace(int place)
{
    QByteArray difference(2 * kPlaces, '\0');
    difference[2 * place] = char(kLetters[0] ^ kLetters[1]); // the low byte, first in memory
    return crc32c(difference);
}

/// Sets of places whose changes cancel out, as bit masks: a basis of the kernel, by Gaussian elimination
/// over GF(2) of the 32-bit changes.
std::vector<quint64> kernel()
{
    struct Row
    {
        quint32 change;
        quint64 places;
    };
    std::array<Row, 32> pivots{}; // by the highest bit of the change
    std::vector<quint64> basis;
    for (int place = 0; place < kPlaces; ++place) {
        Row row{changeOfPlace(place), quint64(1) << place};
        for (int bit = 31; bit >= 0 && row.change; --bit) {
            if (!(row.change >> bit & 1))
                continue;
            if (!pivots[size_t(bit)].places) {
                pivots[size_t(bit)] = row;
                row.change = 0;
                row.places = 0;
            } else {
                row.change ^= pivots[size_t(bit)].change;
                row.places ^= pivots[size_t(bit)].places;
            }
        }
        if (row.places)
            basis.push_back(row.places);
    }
    return basis;
}

bool allCollide(const QStringList& names)
{
    return std::all_of(names.begin(), names.end(),
                       [&](const QString& name) { return hashOf(name) == hashOf(names.first()); });
}

} // namespace

QStringList namesCollidingInCrc(int count)
{
    const std::vector<quint64> basis = kernel();
    Q_ASSERT(count <= 1 << std::min<size_t>(basis.size(), 30));
    QStringList names;
    for (int i = 0; i < count; ++i) {
        quint64 places = 0;
        for (size_t vector = 0; vector < basis.size(); ++vector) {
            if (i >> vector & 1)
                places ^= basis[vector];
        }
        QString name(kPlaces, QChar(kLetters[0]));
        for (int place = 0; place < kPlaces; ++place)
            name[place] = QChar(kLetters[places >> place & 1]);
        names << name;
    }
    return names;
}

QStringList namesCollidingInSums(int count)
{
    int blocks = 1;
    while (1 << blocks < count)
        ++blocks;
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QString name;
        for (int block = 0; block < blocks; ++block)
            name += i >> block & 1 ? "BB" : "Aa";
        names << name;
    }
    return names;
}

uint hashOf(const QString& name)
{
    return qHash(name, uint(qGlobalQHashSeed()));
}

bool hashIsASum()
{
    return allCollide(namesCollidingInSums(2));
}

HashingAsASum::HashingAsASum()
{
    qSetGlobalQHashSeed(0);
    if (!hashIsASum())
        qFatal("Qt does not hash strings as a sum with a seed of 0");
}

HashingAsASum::~HashingAsASum()
{
    qSetGlobalQHashSeed(-1);
}

QStringList collidingNames(int count)
{
    for (const QStringList& names : {namesCollidingInCrc(count), namesCollidingInSums(count)}) {
        if (allCollide(names))
            return names;
    }
    return {};
}

QStringList namesOfOneBucket(int count, uint buckets, const QStringList& joining)
{
    // Changing one place changes the hash by what it does to that place alone: the CRC by an exclusive or,
    // the sum by an addition. The words are then stepped through in Gray code, one change a step.
    const QString first(kPlaces, QChar(kLetters[0]));
    const auto changed = [&](quint64 places) {
        QString name = first;
        for (int place = 0; place < kPlaces; ++place)
            name[place] = QChar(kLetters[places >> place & 1]);
        return name;
    };
    const uint start = hashOf(first);
    std::array<uint, kPlaces> change{};
    for (int place = 0; place < kPlaces; ++place)
        change[size_t(place)] = hashOf(changed(quint64(1) << place));
    const uint both = hashOf(changed(3));
    const bool crc = both == (start ^ (change[0] ^ start) ^ (change[1] ^ start));
    if (!crc && both != change[0] + change[1] - start)
        return {};

    const uint bucket = bucketOf(joining.value(0, first), buckets);
    QSet<uint> hashes;
    for (const QString& name : joining)
        hashes.insert(hashOf(name));
    QStringList names;
    if (start % buckets == bucket && !hashes.contains(start)) {
        hashes.insert(start);
        names << first;
    }
    quint64 places = 0;
    uint hash = start;
    for (quint64 step = 1; names.size() < count && step >> (kPlaces - 1) == 0; ++step) {
        const int place = __builtin_ctzll(step);
        const quint64 bit = quint64(1) << place;
        const uint difference = change[size_t(place)] - start;
        if (crc)
            hash ^= change[size_t(place)] ^ start;
        else
            hash += places & bit ? -difference : difference;
        places ^= bit;
        if (hash % buckets == bucket && !hashes.contains(hash)) {
            hashes.insert(hash);
            names << changed(places);
        }
    }
    Q_ASSERT(std::all_of(names.begin(), names.end(),
                         [&](const QString& name) { return bucketOf(name, buckets) == bucket; }));
    return names;
}

QStringList namesOfHash(int count, uint hash)
{
    // Words of "Aa" and "BB" add one sum; seven places of 31 characters after them give any value, as the
    // seven are a number in base 31 that a sum of 32 bits wraps round.
    constexpr int kBlocks = 8;
    constexpr int kDigits = 7;
    constexpr char16_t kZero = u'?'; // to ']', none of which an attribute value has to escape
    Q_ASSERT(count <= 1 << kBlocks);
    const auto words = [](int i) {
        QString word;
        for (int block = 0; block < kBlocks; ++block)
            word += i >> block & 1 ? "BB" : "Aa";
        return word;
    };
    quint64 digits = hash - hashOf(words(0) + QString(kDigits, QChar(kZero)));
    QString tail(kDigits, QChar(kZero));
    for (int place = kDigits - 1; place >= 0; --place, digits /= 31)
        tail[place] = QChar(char16_t(kZero + digits % 31));
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << words(i) + tail;
    return std::all_of(names.begin(), names.end(), [&](const QString& name) { return hashOf(name) == hash; })
               ? names
               : QStringList();
}

QStringList namesFillingBuckets(int count, int perValue, int perBucket, uint buckets)
{
    QStringList names;
    for (uint value = 0; names.size() < count; ++value) {
        const QStringList group = namesOfHash(perValue, value);
        if (group.isEmpty())
            return {};
        names << group;
        for (int other = 1; other <= perBucket - perValue; ++other)
            names << namesOfHash(1, value + uint(other) * buckets);
    }
    return names.mid(0, count);
}

int mostInABucketWhenFirstThatBig(uint buckets, uint bucketsBelow)
{
    using tyxsvg::NameHashes;
    return NameHashes::kMostNamesOfOneHash + NameHashes::kBucketSlack +
           int(NameHashes::kBucketCrowding * qint64(bucketsBelow + 1) / buckets);
}

uint bucketOf(const QString& name, uint buckets)
{
    return hashOf(name) % buckets;
}

QStringList plainNames(const QStringList& names)
{
    QSet<uint> hashes;
    QStringList plain;
    for (int i = 0; plain.size() < names.size(); ++i) {
        const int length = names[plain.size()].size();
        const QString name = "n" + QString::number(i).rightJustified(length - 1, u'0');
        if (!hashes.contains(hashOf(name))) {
            hashes.insert(hashOf(name));
            plain << name;
        }
    }
    return plain;
}

} // namespace tyxtest
