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
/// The value that Qt's tables give the name in this process.
uint hashOf(const QString& name);
/// Whether Qt hashes strings as a sum in this process, as it does where the processor has no CRC instruction.
bool hashIsASum();
/// While one lives, Qt hashes strings as a sum on any processor: the global seed is 0, which the tables made
/// meanwhile take. A random seed is drawn again after.
class HashingAsASum
{
public:
    HashingAsASum();
    ~HashingAsASum();
    HashingAsASum(const HashingAsASum&) = delete;
    HashingAsASum& operator=(const HashingAsASum&) = delete;
};
/// The one of the two sets that collides in this process; empty if neither does.
QStringList collidingNames(int count);
/// `count` names of distinct hash values, all of one length, that a Qt table of `buckets` buckets keeps in
/// one: those words of "a" and "b" whose hash values leave one remainder. With `joining`, they are kept in
/// the bucket of its first name, and share a value with none of its names. Empty if the hash is neither form.
QStringList namesOfOneBucket(int count, uint buckets, const QStringList& joining = {});
/// Where Qt hashes a string as a sum: `count` names, at most 256, of one length whose hash value is `hash`.
/// Empty on the other path.
QStringList namesOfHash(int count, uint hash);
/// Where Qt hashes a string as a sum: `count` names in groups of `perValue` of one hash value, each group's
/// value its own and kept by a table of `buckets` buckets in a bucket of its own, with `perBucket - perValue`
/// names of other values in that bucket. Empty on the other path.
QStringList namesFillingBuckets(int count, int perValue, int perBucket, uint buckets);
/// The most names that the look-over lets one bucket of a table of `buckets` buckets keep when the table is
/// first that big, with one name more than the table of the size below it.
int mostInABucketWhenFirstThatBig(uint buckets, uint bucketsBelow);
/// The bucket in which a Qt table of `buckets` buckets keeps the name in this process.
uint bucketOf(const QString& name, uint buckets);
/// As many names as `names`, each as long as its counterpart, that share no hash value.
QStringList plainNames(const QStringList& names);

} // namespace tyxtest
