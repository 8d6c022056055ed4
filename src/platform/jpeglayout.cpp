// A marker walk through a JPEG file, in chunks, looking at no more than the marker segments' headers.
#include "platform/jpeglayout.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class ChunkedBytes {
public:
    explicit ChunkedBytes(QIODevice& device) : m_device(device) {}

    // The next byte, or -1 at the end.
    int next()
    {
        if (m_at == m_chunk.size() && !refill())
            return -1;
        return static_cast<unsigned char>(m_chunk[m_at++]);
    }
    int next16()
    {
        const int high = next();
        const int low = next();
        return high < 0 || low < 0 ? -1 : high << 8 | low;
    }
    bool skip(qint64 count)
    {
        while (count > 0) {
            if (m_at == m_chunk.size() && !refill())
                return false;
            const qint64 step = std::min<qint64>(count, m_chunk.size() - m_at);
            m_at += step;
            count -= step;
        }
        return true;
    }
    // Moves past the next 0xFF byte; false when there is none.
    bool pastNextFF()
    {
        for (;;) {
            const char* from = m_chunk.constData() + m_at;
            if (const void* found = std::memchr(from, 0xFF, size_t(m_chunk.size() - m_at))) {
                m_at += static_cast<const char*>(found) - from + 1;
                return true;
            }
            if (!refill())
                return false;
        }
    }

private:
    bool refill()
    {
        m_chunk = m_device.read(64 * 1024);
        m_at = 0;
        return !m_chunk.isEmpty();
    }

    QIODevice& m_device;
    QByteArray m_chunk;
    qsizetype m_at = 0;
};

bool isFrameHeader(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressive(int marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

struct Component {
    int across = 1; // sampling factors
    int down = 1;
};

qint64 blocksUp(qint64 samples) { return (samples + 7) / 8; }

// As a decoder lays out its coefficient arrays: each component's 8 x 8 blocks, padded to whole sampling units.
qint64 coefficientBytes(qint64 width, qint64 height, const std::vector<Component>& components)
{
    int mostAcross = 1;
    int mostDown = 1;
    for (const Component& c : components) {
        mostAcross = std::max(mostAcross, c.across);
        mostDown = std::max(mostDown, c.down);
    }
    qint64 bytes = 0;
    for (const Component& c : components) {
        const qint64 across = blocksUp((width * c.across + mostAcross - 1) / mostAcross);
        const qint64 down = blocksUp((height * c.down + mostDown - 1) / mostDown);
        const qint64 paddedAcross = (across + c.across - 1) / c.across * c.across;
        const qint64 paddedDown = (down + c.down - 1) / c.down * c.down;
        bytes += paddedAcross * paddedDown * 64 * 2;
    }
    return bytes;
}

} // namespace

JpegLayout readJpegLayout(QIODevice& device)
{
    JpegLayout layout;
    ChunkedBytes bytes(device);
    if (bytes.next() != 0xFF || bytes.next() != 0xD8)
        return layout;
    bool progressive = false;
    qint64 width = 0;
    qint64 height = 0;
    std::vector<Component> components;
    for (;;) {
        // Between segments a marker follows at once; after a scan's header, compressed data runs up to one.
        int byte = bytes.next();
        if (byte != 0xFF && (byte < 0 || !bytes.pastNextFF()))
            break;
        int marker = bytes.next();
        while (marker == 0xFF) // fill bytes
            marker = bytes.next();
        if (marker < 0 || marker == 0xD9)
            break;
        // A stuffed zero, a restart marker or TEM stand alone inside the data.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        const int length = bytes.next16();
        if (length < 2)
            break;
        if (isFrameHeader(marker) && !layout.framed) {
            bytes.next(); // sample precision
            height = bytes.next16();
            width = bytes.next16();
            const int count = bytes.next();
            if (count < 1)
                break;
            for (int i = 0; i < count; ++i) {
                bytes.next(); // component id
                const int factors = bytes.next();
                bytes.next(); // quantisation table
                components.push_back({std::clamp(factors >> 4, 1, 4), std::clamp(factors & 0xF, 1, 4)});
            }
            layout.framed = true;
            progressive = isProgressive(marker);
            if (!bytes.skip(length - 2 - 6 - 3 * qint64(count)))
                break;
            continue;
        }
        if (marker == 0xDA)
            ++layout.scans;
        if (!bytes.skip(length - 2))
            break;
    }
    if (layout.framed && (progressive || layout.scans > 1))
        layout.coefficientBytes = coefficientBytes(width, height, components);
    return layout;
}
