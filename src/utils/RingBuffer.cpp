/*
 * Bytes are kept in a list of chunks, with an offset for the part of the first chunk that is
 * already dropped and a cursor for reading. Pushes and device writes append at the end, reads copy
 * from the cursor, and pops remove from the front. Dropping leaves the cursor stale, so it goes
 * through dropAndRewind(), which seeks to 0 on an open device; a closed one is rewound by open().
 * There is no locking here.
 */
#include "utils/RingBuffer.h"

#include <private/qiodevice_p.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace tyxUtils {
namespace {

constexpr int kMinimumChunkCapacity = 64 * 1024;

QIODevicePrivate& deviceState(QIODevice* device)
{
    return *static_cast<QIODevicePrivate*>(QObjectPrivate::get(device));
}

/// A literal or raw-data array reports a capacity below its size.
int roomIn(const QByteArray& chunk)
{
    return std::max(0, chunk.capacity() - chunk.size());
}

} // namespace

/// The chunks and a read cursor over them.
class RingBufferPrivate
{
public:
    int bytesInFirstChunk() const { return chunks.isEmpty() ? 0 : chunks.first().size() - firstOffset; }

    void append(const char* data, int length)
    {
        // With 30 bytes of room in the last chunk, 100 bytes are split: 30 fill it up, and 70 go
        // into a new chunk that reserves 64 KiB.
        while (length > 0) {
            if (chunks.isEmpty() || roomIn(chunks.last()) == 0) {
                chunks.append(QByteArray());
                chunks.last().reserve(std::max(length, kMinimumChunkCapacity));
            }
            const int count = std::min(length, roomIn(chunks.last()));
            chunks.last().append(data, count);
            data += count;
            length -= count;
            size += count;
        }
    }

    void drop(qint64 count)
    {
        // Clamping to the size guarantees that the loop finds a chunk to remove. With chunks of 10
        // and 20 bytes and an offset of 4, dropping 8 takes the 6 bytes left in the first chunk
        // and leaves an offset of 2 in the second.
        count = std::min(count, size);
        size -= count;
        while (count > 0 && count >= bytesInFirstChunk()) {
            count -= bytesInFirstChunk();
            chunks.removeFirst();
            firstOffset = 0;
        }
        firstOffset += static_cast<int>(count);
    }

    void seek(qint64 position)
    {
        cursorChunk = 0;
        // May lie beyond chunk 0, as settleCursor() walks it forward on the next read. Position 25
        // with 4 bytes dropped gives 29, which in chunks of 10 and 20 bytes is byte 19 of chunk 1.
        cursorOffset = static_cast<quint64>(position) + firstOffset;
    }

    qint64 read(char* data, qint64 maximum)
    {
        qint64 copied = 0;
        while (copied < maximum && settleCursor()) {
            const QByteArray& chunk = chunks.at(cursorChunk);
            // settleCursor() has just ensured that the offset is below the chunk size, so the
            // unsigned difference cannot wrap.
            const qint64 count = std::min<qint64>(maximum - copied, chunk.size() - cursorOffset);
            std::memcpy(data + copied, chunk.constData() + cursorOffset, count);
            cursorOffset += count;
            copied += count;
        }
        return copied;
    }

    QList<QByteArray> chunks;
    qint64 size = 0;
    int firstOffset = 0;

private:
    /// Moves the cursor on to the chunk that holds its byte; false if there is no such byte yet.
    /// It never leaves the last chunk, which may still grow.
    bool settleCursor()
    {
        for (; cursorChunk < chunks.size(); ++cursorChunk) {
            const auto chunkSize = static_cast<quint64>(chunks.at(cursorChunk).size());
            if (cursorOffset < chunkSize)
                return true;
            if (cursorChunk == chunks.size() - 1)
                break;
            cursorOffset -= chunkSize;
        }
        return false;
    }

    int cursorChunk = 0;
    quint64 cursorOffset = 0;
};

RingBuffer::RingBuffer(QObject* parent) : QIODevice(parent), d(std::make_unique<RingBufferPrivate>()) {}

RingBuffer::~RingBuffer() = default;

void RingBuffer::push(const char* data, int length)
{
    d->append(data, length);
}

void RingBuffer::push(const QByteArray& data)
{
    // An empty chunk at the front would make bytesInFirstChunk() 0 although later chunks hold
    // data, and popFirstBuffer() would then do nothing.
    if (data.isEmpty())
        return;
    d->chunks.append(data);
    d->size += data.size();
}

void RingBuffer::pop(int count)
{
    if (count > 0)
        dropAndRewind(count);
}

void RingBuffer::popFirstBuffer()
{
    pop(d->bytesInFirstChunk());
}

void RingBuffer::clear()
{
    dropAndRewind(d->size);
}

void RingBuffer::closeAndTruncate()
{
    // Read first, because close() resets the position.
    const qint64 consumed = pos();
    close();
    dropAndRewind(consumed);
}

const char* RingBuffer::bufferData(int& length) const
{
    if (d->chunks.isEmpty()) {
        length = 0;
        return nullptr;
    }
    length = std::min(length, d->bytesInFirstChunk());
    return d->chunks.constFirst().constData() + d->firstOffset;
}

int RingBuffer::internalBufferCount() const
{
    return d->chunks.size();
}

const QByteArray& RingBuffer::internalBufferAt(int index) const
{
    static const QByteArray none;
    return index >= 0 && index < d->chunks.size() ? d->chunks.at(index) : none;
}

int RingBuffer::firstInternalBufferOffset() const
{
    return d->firstOffset;
}

bool RingBuffer::open(OpenMode mode)
{
    // A buffer in the base class would keep handing out bytes that were popped.
    return QIODevice::open(mode | Unbuffered) && seek(0);
}

qint64 RingBuffer::size() const
{
    return d->size;
}

bool RingBuffer::seek(qint64 position)
{
    if (!QIODevice::seek(position))
        return false;
    // Even unbuffered, the base class keeps what ungetChar() gave it.
    deviceState(this).buffer.clear();
    d->seek(position);
    return true;
}

qint64 RingBuffer::readData(char* data, qint64 maximum)
{
    return d->read(data, maximum);
}

qint64 RingBuffer::writeData(const char* data, qint64 length)
{
    // push() takes an int, so a longer write is cut short and the return value says by how much it
    // got.
    const int count = static_cast<int>(std::min<qint64>(length, std::numeric_limits<int>::max()));
    push(data, count);

    // QIODevice::write() is about to advance the position, and offers no way to say that writes go elsewhere.
    QIODevicePrivate& state = deviceState(this);
    // At position 3, a write of 10 bytes makes it -7 here, and the base class then adds 10 to get
    // back to 3.
    state.pos -= count;
    state.devicePos -= count;
    return count;
}

void RingBuffer::dropAndRewind(qint64 count)
{
    d->drop(std::max<qint64>(count, 0));
    if (isOpen())
        seek(0);
}

} // namespace tyxUtils
