#include "StatementPlans.h"

#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

namespace {

// The names a statement reads the table under: its own and the aliases given to it.
QSet<QString> namesOf(const QString &table, const QString &sql)
{
    QSet<QString> names{table};
    const QRegularExpression alias(QStringLiteral("\\b%1\\s+(?:AS\\s+)?(\\w+)").arg(table),
                                   QRegularExpression::CaseInsensitiveOption);
    static const QSet<QString> keywords{"WHERE", "JOIN",  "LEFT",  "INNER", "ON",  "GROUP",
                                        "ORDER", "LIMIT", "UNION", "USING", "SET", "VALUES"};
    for (auto it = alias.globalMatch(sql); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!keywords.contains(name.toUpper()))
            names.insert(name);
    }
    return names;
}

} // namespace

const QStringList &StatementPlans::documentTables()
{
    static const QStringList tables{"product_doc", "product_doc_row", "money_doc", "property_doc",
                                    "stock_history"};
    return tables;
}

StatementPlans::StatementPlans(sqlite3 *db) : m_db(db)
{
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, record, this);
}

StatementPlans::~StatementPlans()
{
    sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

int StatementPlans::record(unsigned, void *context, void *statement, void *)
{
    auto *plans = static_cast<StatementPlans *>(context);
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    const QString text = QString::fromUtf8(sql ? sql : "");
    if (!text.isEmpty() && !plans->m_statements.contains(text))
        plans->m_statements.append(text);
    return 0;
}

QStringList StatementPlans::planOf(const QString &sql) const
{
    QStringList lines;
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = QByteArray("EXPLAIN QUERY PLAN ") + sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return {QStringLiteral("(no plan: %1)").arg(QString::fromUtf8(sqlite3_errmsg(m_db)))};
    while (sqlite3_step(statement) == SQLITE_ROW)
        lines.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 3))));
    sqlite3_finalize(statement);
    return lines;
}

QStringList StatementPlans::fullScans(const QStringList &tables) const
{
    QStringList scans;
    for (const QString &sql : m_statements) {
        for (const QString &line : planOf(sql)) {
            if (!line.startsWith(QLatin1String("SCAN ")))
                continue;
            const QString scanned = line.section(QLatin1Char(' '), 1, 1);
            for (const QString &table : tables) {
                if (namesOf(table, sql).contains(scanned))
                    scans.append(line + QStringLiteral("  in: ") + sql.simplified());
            }
        }
    }
    return scans;
}

QString StatementPlans::printed() const
{
    QString text;
    for (const QString &sql : m_statements) {
        text += sql.simplified() + QLatin1Char('\n');
        for (const QString &line : planOf(sql))
            text += QStringLiteral("    ") + line + QLatin1Char('\n');
    }
    return text;
}
