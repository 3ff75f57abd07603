#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QObject;

// The open levels of the caller's transaction ("BEGIN" opens one, nested ones are
// savepoints) and, per level, the record ids the connector changed inside it, so that a
// rollback gives the records their ids back and a retried save inserts again.
class TransactionLevels
{
public:
    int depth() const { return static_cast<int>(m_levels.size()); }
    // The savepoint that stands for the given level (2 and deeper).
    static QString savepointName(int level);

    void open();
    // The innermost level is released into its parent, which now answers for its ids.
    void release();
    void rollBackInnermost();
    void rollBackAll();
    void commitAll();

    // Remembers the id a record had before the connector changed it; nothing outside a
    // transaction.
    void rememberId(QObject &record, qint64 previousId);

private:
    struct ChangedId
    {
        QPointer<QObject> record;
        qint64 previousId = 0;
    };
    using Level = QList<ChangedId>;

    static void restore(const Level &level);

    QList<Level> m_levels;
};
