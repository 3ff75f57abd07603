#include "TransactionLevels.h"

#include "KeyValue.h"

#include <QObject>

QString TransactionLevels::savepointName(int level)
{
    return QStringLiteral("rowgate_level_") + QString::number(level);
}

void TransactionLevels::open()
{
    m_levels.append(Level());
}

void TransactionLevels::release()
{
    if (m_levels.isEmpty())
        return;
    const Level released = m_levels.takeLast();
    if (!m_levels.isEmpty())
        m_levels.last().append(released);
}

void TransactionLevels::rollBackInnermost()
{
    if (!m_levels.isEmpty())
        restore(m_levels.takeLast());
}

void TransactionLevels::rollBackAll()
{
    while (!m_levels.isEmpty())
        rollBackInnermost();
}

void TransactionLevels::commitAll()
{
    m_levels.clear();
}

void TransactionLevels::rememberId(QObject &record, qint64 previousId)
{
    if (!m_levels.isEmpty())
        m_levels.last().append(ChangedId{QPointer<QObject>(&record), previousId});
}

void TransactionLevels::restore(const Level &level)
{
    // Latest change first, so a record changed twice ends with its oldest id.
    for (auto it = level.crbegin(); it != level.crend(); ++it) {
        if (it->record)
            KeyValue::setValue(*it->record, QStringLiteral("id"), it->previousId);
    }
}
