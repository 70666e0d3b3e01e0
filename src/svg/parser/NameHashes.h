#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

namespace tyxsvg {

/// The distinct names of a file that go into hash tables, by the hash value that the tables give them. Qt's
/// string hash is not made to withstand names chosen to collide: both of its forms, the CRC and the sum of
/// multiples of 31, give whole families of names one value under every seed, and a table of such names is a
/// single chain, which makes filling it quadratic. No real file gives more than a few distinct names one
/// value, so a file that does is refused, and then no table of its names holds a chain longer than that.
class NameHashes
{
public:
    /// Of the 32-bit values, which a file of millions of names may well share by chance three times over.
    static constexpr int kMostNamesOfOneHash = 8;

    /// Notes a name, which may have been noted before. False if it is one name too many of its hash value.
    bool admit(QStringView name);

private:
    QMultiHash<uint, QString> m_names; ///< by their hash value, which spreads over the buckets
};

} // namespace tyxsvg
