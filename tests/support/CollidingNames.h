#pragma once

#include <QStringList>

namespace tyxtest {

/// Names that Qt's string hash gives one value under every seed. Where the processor has the instruction, Qt
/// hashes a string as the CRC32C of its UTF-16 bytes from the seed, and elsewhere as h = 31 h + c from the
/// seed; each of the two sets collides on one of those paths only.
///
/// The CRC is linear: the names are words of two letters per place whose differences lie in its kernel.
QStringList namesCollidingInCrc(int count);
/// "Aa" and "BB" add the same to the sum, and so do all words of them of one length.
QStringList namesCollidingInSums(int count);
/// The one of the two sets that collides in this process; empty if neither does.
QStringList collidingNames(int count);
/// `count` names of distinct hash values, all of one length, that a Qt table of `buckets` buckets keeps in
/// one: those words of "a" and "b" whose hash values leave one remainder. Empty if the hash is neither form.
QStringList namesOfOneBucket(int count, uint buckets);
/// The bucket in which a Qt table of `buckets` buckets keeps the name in this process.
uint bucketOf(const QString& name, uint buckets);
/// As many names as `names`, each as long as its counterpart, that share no hash value.
QStringList plainNames(const QStringList& names);

} // namespace tyxtest
