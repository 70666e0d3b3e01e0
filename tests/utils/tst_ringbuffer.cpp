/*
 * Checks a byte queue that is also a QIODevice: bytes are pushed or written at the back, popped at
 * the front, and read at a position that moves on its own. The first tests look at the internal
 * chunks, at sharing of pushed arrays, at seeking and at closing. The last one runs a long random
 * mix of operations on the buffer and on a plain QByteArray and compares the two after each step.
 */
#include "utils/RingBuffer.h"

#include <QTest>

#include <random>

using tyxUtils::RingBuffer;

class RingBufferTest : public QObject
{
    Q_OBJECT

private slots:
    void smallPushesFillAChunkThatNeverMoves()
    {
        RingBuffer buffer;
        // 10 + 70000 bytes fill the first chunk of 65536 and leave 70010 - 65536 = 4474 for the
        // second. After pop(30) the first still offers 65536 - 30 = 65506 bytes, at the old
        // address plus 30, so pointers into a chunk survive later pushes.
        const QByteArray bytes(70000, 'x');
        buffer.push(bytes.constData(), 10);
        const char* start = buffer.internalBufferAt(0).constData();
        buffer.push(bytes.constData(), bytes.size());
        buffer.pop(30);

        QCOMPARE(buffer.internalBufferCount(), 2);
        QCOMPARE(buffer.internalBufferAt(1).size(), 4474);
        QCOMPARE(buffer.internalBufferAt(1).capacity(), 65536);
        QVERIFY(buffer.internalBufferAt(2).isEmpty());
        QCOMPARE(buffer.firstInternalBufferOffset(), 30);
        // Goes in larger than what is held and comes back as the length of the contiguous piece at
        // the front.
        int length = 100000;
        QVERIFY(buffer.bufferData(length) == start + 30);
        QCOMPARE(length, 65506);

        buffer.popFirstBuffer();
        QCOMPARE(buffer.size(), 4474);
        buffer.pop(100000);
        QVERIFY(!buffer.bufferData(length));
        QCOMPARE(length, 0);
    }

    void arraysAreSharedAndNeverWrittenBehind()
    {
        // fromRawData() does not copy, so the buffer then holds memory it must not write to. The
        // single bytes pushed after this array and after the literal have to go into chunks of the
        // buffer's own.
        static const char raw[] = "raw";
        RingBuffer buffer;
        buffer.push(QByteArray::fromRawData(raw, 3));
        buffer.push("1", 1);
        buffer.push(QByteArrayLiteral("literal"));
        buffer.push("2", 1);
        buffer.open(QIODevice::ReadOnly);

        QVERIFY(buffer.internalBufferAt(0).constData() == raw);
        QCOMPARE(buffer.readAll(), "raw1literal2");
    }

    void aNegativeSeekFails()
    {
        RingBuffer buffer;
        buffer.push("abc");
        buffer.open(QIODevice::ReadOnly);
        // Moves the position to 1, so that the last check can tell that the failed seek left it
        // there.
        buffer.read(1);
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::seek: Invalid pos: -1");
        QVERIFY(!buffer.seek(-1));
        QCOMPARE(buffer.readAll(), "bc");
    }

    void closingDropsOnlyWhatWasRead()
    {
        RingBuffer buffer;
        buffer.push("ab");
        // Even with Append, reading begins at the front, and "abc" spans pushed and written bytes.
        // Of the eight bytes three are read, so closing must keep the other five.
        buffer.open(QIODevice::ReadWrite | QIODevice::Append);
        buffer.write("cdef");
        QCOMPARE(buffer.read(3), "abc");
        buffer.write("gh");
        buffer.closeAndTruncate();

        QVERIFY(!buffer.isOpen());
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(buffer.readAll(), "defgh");
    }

    void anyMixOfOperationsActsLikeOneArray()
    {
        // The fixed seed and the plain modulo give the same sequence on every run, so a failing
        // step can be reproduced.
        std::mt19937 random(1);
        const auto upTo = [&](int limit) { return static_cast<int>(random() % (limit + 1)); };
        const auto someBytes = [&] {
            // About one array in 31 may be longer than a 65536-byte chunk; the others have 0 to 12
            // bytes, so empty input occurs too.
            QByteArray bytes(upTo(upTo(30) == 0 ? 70000 : 12), Qt::Uninitialized);
            // std::ref keeps std::generate from working on a copy of the generator, which would
            // leave the original where it was and repeat the same numbers.
            std::generate(bytes.begin(), bytes.end(), std::ref(random));
            return bytes;
        };

        RingBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QByteArray held;
        int position = 0;
        for (int step = 0; step < 5000; ++step) {
            const QByteArray bytes = someBytes();
            const int count = bytes.size();
            switch (upTo(8)) {
            case 0:
                buffer.push(bytes);
                held += bytes;
                break;
            case 1:
                buffer.push(bytes.constData(), count);
                held += bytes;
                break;
            case 2:
                // Writing appends wherever the read position is, and does not move it.
                QCOMPARE(buffer.write(bytes), count);
                held += bytes;
                break;
            case 3:
                QCOMPARE(buffer.peek(count), held.mid(position, count));
                break;
            case 4:
                // Removes at least one byte, sometimes more than are held, and puts the read
                // position back to the front.
                buffer.pop(count + 1);
                held.remove(0, count + 1);
                position = 0;
                break;
            case 5:
                // Up to three bytes past the end are allowed: the seek succeeds, and reads from
                // there give nothing.
                position = upTo(held.size() + 3);
                QVERIFY(buffer.seek(position));
                break;
            case 6:
                if (upTo(5) == 0) {
                    buffer.clear();
                    held.clear();
                    position = 0;
                }
                break;
            default:
                QCOMPARE(buffer.read(count), held.mid(position, count));
                // Near the end fewer than count bytes are left, so the position moves by what was
                // really read.
                position += held.mid(position, count).size();
            }
            QCOMPARE(buffer.size(), held.size());
            QCOMPARE(buffer.pos(), position);
            QCOMPARE(buffer.bytesAvailable(), qMax(0, held.size() - position));
        }
    }
};

QTEST_GUILESS_MAIN(RingBufferTest)
#include "tst_ringbuffer.moc"
