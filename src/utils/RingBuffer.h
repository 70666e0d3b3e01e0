#pragma once

#include <QIODevice>

#include <memory>

namespace tyxUtils {

class RingBufferPrivate;

/// A first-in, first-out queue of bytes in chunks, readable as a random-access device.
///
/// Writing appends and leaves the read position alone. Reading does not consume: bytes stay until they are
/// popped, and positions count from the first byte still held. Whatever drops bytes rewinds to that byte.
class RingBuffer : public QIODevice
{
    Q_OBJECT

public:
    explicit RingBuffer(QObject* parent = nullptr);
    ~RingBuffer() override;

    /// Appends a copy of the bytes.
    void push(const char* data, int length);
    /// Appends the array as a chunk of its own, without copying it.
    void push(const QByteArray& data);

    void pop(int count);
    void popFirstBuffer();
    void clear();
    /// Closes the device and drops what lies before the read position.
    void closeAndTruncate();

    /// The bytes at the front, in place. `length` is lowered to what the first chunk holds; null if empty.
    const char* bufferData(int& length) const;

    int internalBufferCount() const;
    /// Empty for an index out of range.
    const QByteArray& internalBufferAt(int index) const;
    /// How many bytes at the start of chunk 0 are already dropped.
    int firstInternalBufferOffset() const;

    bool isSequential() const override { return false; }
    bool open(OpenMode mode) override;
    qint64 size() const override;
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maximum) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    void dropAndRewind(qint64 count);

    const std::unique_ptr<RingBufferPrivate> d;
};

} // namespace tyxUtils
