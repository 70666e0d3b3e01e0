#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <vector>

namespace tyxsvg {

/// The distinct names of a file that go into hash tables, by the hash value that the tables give them. Qt's
/// string hash is not made to withstand names chosen to collide: both of its forms, the CRC and the sum of
/// multiples of 31, give whole families of names one value under every seed, and a table of such names is a
/// single chain, which makes filling it quadratic. A file that gives too many distinct names one value is
/// refused, and then no table of its names holds a chain longer than that.
///
/// Real names share values too, on the sum: two characters (a, b) and (a + 1, b - 31) add up alike, so
/// counters over more than 31 code points ("i1nn", "i1oO", "i1p0") do. Of the words of four letters, digits,
/// '-', '_', '.' and ':', at most 27 add up alike, and of five at most 81; a counter of a million names has
/// no more than five places unless it counts in fewer than 16 of those characters.
///
/// Names of distinct values chain as well where a table keeps them in one bucket, the remainder of the value
/// by the table's number of buckets. A sum's remainders can be chosen under every seed, so a file is refused
/// where some number of buckets that a table of its names may have, a prime from Qt's list, keeps many times
/// as many names in one bucket as it keeps in the average one, besides the names of one value.
class NameHashes
{
public:
    /// Names of one value in a table of up to a million, of which counters give 27 at the most, and 81 with
    /// one character more.
    static constexpr int kMostNamesOfOneHash = 128;
    /// One bucket may hold as many names as may share a value, and this many more than kBucketCrowding
    /// times the average, which names spread by chance never reach.
    static constexpr int kBucketSlack = 16;
    static constexpr int kBucketCrowding = 4;

    explicit NameHashes(int mostOfOneHash = kMostNamesOfOneHash) : m_mostOfOneHash(mostOfOneHash) {}

    /// Notes a name, which may have been noted before. False if it is one name too many of its hash value or
    /// of a bucket, which fault() then tells; a file is done with once one is refused.
    bool admit(QStringView name);
    /// What the refused name was one too many of: "more than 128 names of the same hash value", say.
    const QString& fault() const { return m_fault; }

private:
    /// The names per bucket of tables of one size.
    struct Level
    {
        explicit Level(uint buckets);
        uint bucketOf(uint hash) const;

        uint buckets;
        quint64 inverse; ///< 2^64 / buckets, rounded up
        std::vector<quint32> names;
    };

    bool isNew(QStringView name, uint hash);
    bool fitsTheBuckets(uint hash, uint seed);
    void openLevel(uint seed);
    int mostInOneBucket(uint buckets) const;

    /// The distinct names by their hash value with the seed taken out again, which a table of them keeps in
    /// the buckets that the levels count. The names of one value are kept together: going from one entry of
    /// a Qt table to the next looks through the empty buckets between them.
    QHash<uint, QVarLengthArray<QString, 1>> m_names;
    int m_mostOfOneHash;
    int m_count = 0;             ///< of the names
    std::vector<Level> m_levels; ///< from the least number of buckets whose one bucket could hold a chain
    int m_nextLevelBits = 4;     ///< Qt's tables have 2^4 buckets and a few at the least
    QString m_fault;
};

} // namespace tyxsvg
