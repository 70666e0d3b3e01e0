#include "svg/parser/NameHashes.h"

namespace tyxsvg {
namespace {

/// The number of buckets of Qt's tables of 2^bits buckets or so: a prime a little above it.
uint primeAbove(int bits)
{
    static constexpr uchar kDeltas[] = {0, 0,  1, 3,  1, 5,  3,  3, 1,  9,  7,  5, 3, 17, 27, 3,
                                        1, 29, 3, 21, 7, 17, 15, 9, 43, 35, 15, 0, 0, 0,  0,  0};
    return (uint(1) << bits) + kDeltas[bits];
}

QString crowding(int most, uint buckets)
{
    return QStringLiteral("more than %1 names that a hash table of %2 buckets keeps in one")
        .arg(most)
        .arg(buckets);
}

} // namespace

NameHashes::Level::Level(uint buckets)
    : buckets(buckets), inverse(~quint64(0) / buckets + 1), names(buckets, 0)
{}

/// The remainder by two multiplications of 32 by 32 bits: with the inverse of 64 bits the quotient is
/// exact for every 32-bit value, and the device may have no instruction that divides.
uint NameHashes::Level::bucketOf(uint hash) const
{
    const quint64 low = (inverse & 0xffffffffu) * hash >> 32;
    const uint quotient = uint(((inverse >> 32) * hash + low) >> 32);
    return hash - quotient * buckets;
}

bool NameHashes::admit(QStringView name)
{
    if (name.isEmpty()) // goes into no table
        return true;
    // The seed of every table, as a table takes it when it is first filled.
    const uint seed = uint(qGlobalQHashSeed());
    const uint hash = qHash(name, seed);
    if (!isNew(name, hash ^ seed))
        return m_fault.isEmpty();
    return fitsTheBuckets(hash, seed);
}

/// Notes the name unless it was noted before or is one too many of its value. A table of such values hashes
/// them to themselves with the seed put in, so without it they fall into the buckets that the levels count.
bool NameHashes::isNew(QStringView name, uint key)
{
    QVarLengthArray<QString, 1>& sharing = m_names[key];
    for (const QString& known : sharing) {
        if (QStringView(known) == name)
            return false;
    }
    if (sharing.size() == m_mostOfOneHash) {
        m_fault = QStringLiteral("more than %1 names of the same hash value").arg(m_mostOfOneHash);
        return false;
    }
    sharing.append(name.toString());
    ++m_count;
    return true;
}

/// Counts a new name in the bucket of each level. A level too small for one bucket to hold a long chain, as
/// its table could hold no more names, is no longer counted; a level is opened for each table that the names
/// outgrow, counting them all at once.
bool NameHashes::fitsTheBuckets(uint hash, uint seed)
{
    while (!m_levels.empty() && m_levels.front().buckets <= uint(mostInOneBucket(m_levels.front().buckets)))
        m_levels.erase(m_levels.begin());
    for (Level& level : m_levels) {
        const int most = mostInOneBucket(level.buckets);
        if (++level.names[level.bucketOf(hash)] > quint32(most)) {
            m_fault = crowding(most, level.buckets);
            return false;
        }
    }
    if (m_levels.empty() || m_levels.back().buckets < uint(m_count))
        openLevel(seed);
    return m_fault.isEmpty();
}

void NameHashes::openLevel(uint seed)
{
    Level level(primeAbove(m_nextLevelBits++));
    const int most = mostInOneBucket(level.buckets);
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
        quint32& names = level.names[level.bucketOf(it.key() ^ seed)];
        names += quint32(it->size());
        if (names > quint32(most) && m_fault.isEmpty())
            m_fault = crowding(most, level.buckets);
    }
    m_levels.push_back(std::move(level));
}

int NameHashes::mostInOneBucket(uint buckets) const
{
    return m_mostOfOneHash + kBucketSlack + int(kBucketCrowding * qint64(m_count) / buckets);
}

} // namespace tyxsvg
