#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Fensterkit::Internal {

// The members of a keyed collection in the order they were added; the key is optional and,
// as in the platform's collections, compared without regard to case.
class KeyedMembers
{
public:
    // The errors a collection raises, with the platform's numbers and texts.
    static constexpr int MissingItem = 5;
    static constexpr int OutOfRange = 9;
    static constexpr int KeyInUse = 457;
    static QString missingItemText()
    {
        return QStringLiteral("Invalid procedure call or argument");
    }
    static QString outOfRangeText() { return QStringLiteral("Subscript out of range"); }
    static QString keyInUseText()
    {
        return QStringLiteral("This key is already associated with an element of this collection");
    }

    void add(QObject *member, const QString &key) { m_entries.append({key, member}); }
    bool hasKey(const QString &key) const { return !key.isEmpty() && indexOf(key) >= 0; }
    // The error a failed look-up of key raises (MissingItem or OutOfRange).
    static int lookupError(const QVariant &key)
    {
        return isPosition(key) ? OutOfRange : MissingItem;
    }
    static QString lookupErrorText(const QVariant &key)
    {
        return isPosition(key) ? outOfRangeText() : missingItemText();
    }

    // The index of a member by key, or by 1-based position when key is a number; -1: none.
    int indexOf(const QVariant &key) const
    {
        if (isPosition(key)) {
            const int position = key.toInt();
            return position >= 1 && position <= m_entries.size() ? position - 1 : -1;
        }
        const QString text = key.toString();
        if (text.isEmpty())
            return -1;
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].key.compare(text, Qt::CaseInsensitive) == 0)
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
    static bool isPosition(const QVariant &key)
    {
        const int type = key.typeId();
        return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
               type == QMetaType::Short || type == QMetaType::Double;
    }

    struct Entry
    {
        QString key;
        QPointer<QObject> member;
    };
    QList<Entry> m_entries;
};

} // namespace Fensterkit::Internal
