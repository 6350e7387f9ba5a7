#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Fensterkit::Internal {

// The members of a keyed collection in the order they were added; the key is optional.
class KeyedMembers
{
public:
    void add(QObject *member, const QString &key) { m_entries.append({key, member}); }

    // The index of a member by key, or by 1-based position when key is a number; -1: none.
    int indexOf(const QVariant &key) const
    {
        const int type = key.typeId();
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
            type == QMetaType::Short || type == QMetaType::Double) {
            const int position = key.toInt();
            return position >= 1 && position <= m_entries.size() ? position - 1 : -1;
        }
        const QString text = key.toString();
        if (text.isEmpty())
            return -1;
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].key == text)
                return i;
        }
        return -1;
    }
    QObject *at(int index) const { return m_entries[index].member; }
    QObject *take(int index) { return m_entries.takeAt(index).member; }
    int size() const { return m_entries.size(); }
    QList<QObject *> members() const
    {
        QList<QObject *> all;
        for (const Entry &entry : m_entries)
            all.append(entry.member);
        return all;
    }

private:
    struct Entry
    {
        QString key;
        QPointer<QObject> member;
    };
    QList<Entry> m_entries;
};

} // namespace Fensterkit::Internal
