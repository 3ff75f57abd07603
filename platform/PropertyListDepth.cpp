#include "PropertyListDepth.h"

#include <vector>

namespace {

// XML: containers open with "<array>" or "<dict>" (not the empty "<array/>") and close with
// "</array>" or "</dict>". A tag inside a comment also counts, which can only make a list look
// deeper than it is.
bool xmlIsWithin(const QByteArray &data, int limit)
{
    int depth = 0;
    for (qsizetype at = data.indexOf('<'); at >= 0; at = data.indexOf('<', at + 1)) {
        const QByteArray tag = data.mid(at + 1, 7);
        const bool closing = tag.startsWith('/');
        const QByteArray name = closing ? tag.mid(1) : tag;
        const bool container = name.startsWith("array") || name.startsWith("dict");
        if (!container)
            continue;
        const qsizetype end = data.indexOf('>', at);
        if (end < 0 || data.at(end - 1) == '/')
            continue;
        depth += closing ? -1 : 1;
        if (depth > limit)
            return false;
    }
    return true;
}

class BinaryList
{
public:
    explicit BinaryList(const QByteArray &data) : m_data(data) {}

    bool readTrailer()
    {
        constexpr qsizetype trailerSize = 32;
        if (m_data.size() < 8 + trailerSize)
            return false;
        const qsizetype trailer = m_data.size() - trailerSize;
        m_offsetSize = quint8(m_data.at(trailer + 6));
        m_refSize = quint8(m_data.at(trailer + 7));
        m_objectCount = number(trailer + 8, 8);
        m_top = number(trailer + 16, 8);
        m_offsetTable = number(trailer + 24, 8);
        return m_offsetSize >= 1 && m_offsetSize <= 8 && m_refSize >= 1 && m_refSize <= 8 &&
               m_objectCount > 0 && m_top < m_objectCount &&
               m_offsetTable + m_objectCount * m_offsetSize <= quint64(trailer);
    }

    quint64 objectCount() const { return m_objectCount; }
    quint64 top() const { return m_top; }

    // The objects a container refers to; empty for other objects or when the bytes do not hold.
    std::vector<quint64> references(quint64 object, bool *ok) const
    {
        std::vector<quint64> refs;
        const quint64 at = number(qsizetype(m_offsetTable + object * m_offsetSize), m_offsetSize);
        if (at >= quint64(m_data.size()))
            return *ok = false, refs;
        const quint8 marker = quint8(m_data.at(qsizetype(at)));
        const int type = marker >> 4;
        const bool array = type == 0xA || type == 0xC;
        const bool dictionary = type == 0xD;
        if (!array && !dictionary)
            return refs;
        quint64 count = marker & 0x0F;
        quint64 first = at + 1;
        if (count == 0x0F) {
            const quint8 sizeMarker =
                first < quint64(m_data.size()) ? quint8(m_data.at(qsizetype(first))) : 0;
            const int sizeBytes = 1 << (sizeMarker & 0x0F);
            if ((sizeMarker >> 4) != 0x1 || sizeBytes > 8)
                return *ok = false, refs;
            count = number(qsizetype(first + 1), sizeBytes);
            first += 1 + quint64(sizeBytes);
        }
        const quint64 refCount = dictionary ? 2 * count : count;
        if (refCount > quint64(m_data.size()) || first + refCount * m_refSize > quint64(m_data.size()))
            return *ok = false, refs;
        refs.reserve(refCount);
        for (quint64 i = 0; i < refCount; ++i) {
            const quint64 ref = number(qsizetype(first + i * m_refSize), m_refSize);
            if (ref >= m_objectCount)
                return *ok = false, refs;
            refs.push_back(ref);
        }
        return refs;
    }

private:
    quint64 number(qsizetype at, int bytes) const
    {
        quint64 value = 0;
        for (int i = 0; i < bytes && at + i < m_data.size(); ++i)
            value = (value << 8) | quint8(m_data.at(at + i));
        return value;
    }

    const QByteArray &m_data;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_top = 0;
    quint64 m_offsetTable = 0;
};

// Height and expanded size (objects counted once per reference, as a parser copies them) of every
// container below the top object, computed once per object with an explicit stack.
bool binaryIsWithin(const QByteArray &data, int limit, quint64 objectLimit)
{
    BinaryList list(data);
    if (!list.readTrailer())
        return true; // not ours to judge: the parser refuses it
    if (list.objectCount() > quint64(data.size()))
        return false;
    enum : int { unseen = -2, inProgress = -1 };
    std::vector<int> height(list.objectCount(), unseen);
    std::vector<quint64> expanded(list.objectCount(), 0);
    struct Frame
    {
        quint64 object;
        std::vector<quint64> refs;
        size_t next = 0;
        int tallest = 0;
        quint64 objects = 1; // itself and everything below, as expanded
    };
    // Saturates just past the limit, so a sum of many large counts cannot wrap.
    const auto add = [objectLimit](quint64 a, quint64 b) { return qMin(a + b, objectLimit + 1); };
    std::vector<Frame> stack;
    bool ok = true;
    stack.push_back({list.top(), list.references(list.top(), &ok)});
    height[list.top()] = inProgress;
    while (!stack.empty() && ok) {
        if (int(stack.size()) > limit)
            return false;
        Frame &frame = stack.back();
        if (frame.objects > objectLimit)
            return false;
        if (frame.next == frame.refs.size()) {
            height[frame.object] = frame.refs.empty() ? 0 : frame.tallest + 1;
            expanded[frame.object] = frame.objects;
            const int done = height[frame.object];
            const quint64 objects = frame.objects;
            stack.pop_back();
            if (!stack.empty()) {
                stack.back().tallest = qMax(stack.back().tallest, done);
                stack.back().objects = add(stack.back().objects, objects);
            }
            continue;
        }
        const quint64 child = frame.refs[frame.next++];
        if (height[child] == inProgress)
            return false;
        if (height[child] >= 0) {
            frame.tallest = qMax(frame.tallest, height[child]);
            frame.objects = add(frame.objects, expanded[child]);
            continue;
        }
        height[child] = inProgress;
        stack.push_back({child, list.references(child, &ok)});
    }
    return ok;
}

} // namespace

namespace PropertyListDepth {

bool isWithin(const QByteArray &data, int limit, quint64 objectLimit)
{
    if (data.startsWith("bplist"))
        return binaryIsWithin(data, limit, objectLimit);
    return xmlIsWithin(data, limit);
}

} // namespace PropertyListDepth
