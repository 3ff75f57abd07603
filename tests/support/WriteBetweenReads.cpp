#include "WriteBetweenReads.h"

#include "Connector.h"

#include <QString>

#include <sqlite3.h>

#include <utility>

WriteBetweenReads::WriteBetweenReads(Connector &reader, int nth, std::function<void()> write)
    : m_reader(reader)
{
    if (write)
        m_actions.emplace(nth, std::move(write));
    sqlite3_trace_v2(m_reader.getDB(), SQLITE_TRACE_STMT, &WriteBetweenReads::onStatement, this);
}

WriteBetweenReads::~WriteBetweenReads()
{
    if (m_reader.getDB())
        sqlite3_trace_v2(m_reader.getDB(), 0, nullptr, nullptr);
}

int WriteBetweenReads::selectsOf(Connector &reader, const std::function<void()> &read)
{
    const WriteBetweenReads counting(reader, 0, {});
    read();
    return counting.selects();
}

// Called as a statement starts, before it takes any lock of its own.
int WriteBetweenReads::onStatement(unsigned, void *context, void *statement, void *)
{
    auto *self = static_cast<WriteBetweenReads *>(context);
    const QString text = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
    if (!text.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        return 0;
    const auto action = self->m_actions.find(++self->m_selects);
    if (action != self->m_actions.end()) {
        const std::function<void()> run = std::move(action->second);
        self->m_actions.erase(action);
        run();
    }
    return 0;
}
