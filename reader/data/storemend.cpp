#include "storemend.h"

#include <QHash>

#include <cstring>

namespace StoreMend {
namespace {

QByteArrayView trimmed(QByteArrayView line)
{
    while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t'))
        line = line.sliced(1);
    while (!line.isEmpty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' ||
                               line.back() == '\n'))
        line.chop(1);
    return line;
}

// A key of plain decimal digits before "=" and its number; -1 for any other key. Numbers too
// long for an int are beyond every list too.
qint64 numberedKey(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0)
        return -1;
    const QByteArrayView key = trimmed(line.first(equals));
    if (key.isEmpty())
        return -1;
    qint64 n = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return -1;
        n = std::min<qint64>(n * 10 + (c - '0'), qint64(1) << 40);
    }
    return n;
}

} // namespace

std::optional<QByteArray> withoutStrayKeys(QByteArrayView text, const QList<ListKeys> &lists)
{
    QHash<QByteArray, std::pair<int, int>> bounds;
    for (const ListKeys &l : lists)
        bounds.insert(l.section.toUtf8(), {l.first, l.last});

    QByteArray out;
    qsizetype keptFrom = 0; // start of the run of lines not yet copied
    bool dropped = false;
    const std::pair<int, int> *current = nullptr;
    bool continued = false; // the line before ended in a backslash: this one belongs to it
    for (qsizetype at = 0; at < text.size();) {
        const char *end = static_cast<const char *>(
            std::memchr(text.data() + at, '\n', size_t(text.size() - at)));
        const qsizetype next = end ? qsizetype(end - text.data()) + 1 : text.size();
        const QByteArrayView raw = text.sliced(at, next - at);
        const QByteArrayView line = trimmed(raw);
        const bool wasContinued = continued;
        continued = line.endsWith('\\');
        if (!wasContinued && line.startsWith('[') && line.endsWith(']')) {
            const auto found = bounds.constFind(line.sliced(1, line.size() - 2).toByteArray());
            current = found == bounds.cend() ? nullptr : &*found;
        } else if (!wasContinued && current) {
            const qint64 key = numberedKey(line);
            if (key >= 0 && (key < current->first || key > current->second)) {
                if (!dropped)
                    out.reserve(1 << 16);
                out.append(text.sliced(keptFrom, at - keptFrom));
                keptFrom = next;
                dropped = true;
                continued = false; // a dropped line takes its continuation along
                if (line.endsWith('\\')) {
                    // Skip the continuation lines of the dropped value as well.
                    qsizetype more = next;
                    while (more < text.size()) {
                        const char *e = static_cast<const char *>(
                            std::memchr(text.data() + more, '\n', size_t(text.size() - more)));
                        const qsizetype after = e ? qsizetype(e - text.data()) + 1 : text.size();
                        const bool goesOn = trimmed(text.sliced(more, after - more)).endsWith('\\');
                        more = after;
                        if (!goesOn)
                            break;
                    }
                    keptFrom = more;
                    at = more;
                    continue;
                }
            }
        }
        at = next;
    }
    if (!dropped)
        return std::nullopt;
    out.append(text.sliced(keptFrom));
    return out;
}

} // namespace StoreMend
