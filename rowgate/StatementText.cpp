#include "StatementText.h"

#include <QLocale>

#include <limits>

namespace {

constexpr qint64 topNumber = std::numeric_limits<qint64>::max();
const QString top = QString::number(topNumber);
// The id given where no number is left: a text, which the table's integer key refuses.
const QString noNumberLeft = QStringLiteral("'no number left'");

QString defaultClause(const FieldEntry &field)
{
    if (field.kind == ColumnKind::Text)
        return QStringLiteral(" DEFAULT '") + field.defaultValue.toString() + QLatin1Char('\'');
    const QVariant &value = field.defaultValue;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral(" DEFAULT 1") : QStringLiteral(" DEFAULT 0");
    case QMetaType::Double:
        return QStringLiteral(" DEFAULT ") +
               QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return QStringLiteral(" DEFAULT ") + value.toString();
    }
}

// `select` (%1 a table, %2 a column) for every column that holds the table's numbers, its own ids
// first, joined by UNION ALL.
QString overNumberColumns(const MappingList &mapping, const QString &select)
{
    QStringList parts{select.arg(mapping.table, QStringLiteral("id"))};
    for (const QString &column : mapping.namedBy)
        parts.append(select.arg(column.section(QLatin1Char('.'), 0, 0), column.section(QLatin1Char('.'), 1)));
    return parts.join(QStringLiteral(" UNION ALL "));
}

// What the insert gives as the id where the largest value held is no whole number below the top:
// one above the largest number below the top (a real counts as the whole number at or below it:
// 3.0 names record 3), read from the end of each index below the top, which passes over texts and
// blobs (they sort above every number) and the top itself; 1 when no number is above 0. When the
// one above is the top, the top if nothing holds it; else noNumberLeft, so the statement fails
// rather than store a number someone names.
QString idPastOddValues(const MappingList &mapping)
{
    const QString belowTop =
        overNumberColumns(mapping, QStringLiteral("SELECT MAX(%2) AS m FROM %1 WHERE %2<") + top);
    const QString topHeld = overNumberColumns(mapping, QStringLiteral("SELECT 1 FROM %1 WHERE %2=") + top);
    return QStringLiteral("(SELECT CASE WHEN MAX(m) IS NULL OR MAX(m)<1 THEN 1 WHEN MAX(m)<") +
           QString::number(topNumber - 1) +
           QStringLiteral(" THEN CAST(MAX(m) AS INTEGER)+1 WHEN NOT EXISTS (") + topHeld +
           QStringLiteral(") THEN ") + top + QStringLiteral(" ELSE ") + noNumberLeft +
           QStringLiteral(" END FROM (") + belowTop + QStringLiteral("))");
}

// One above the largest value the table's ids and the columns naming them hold, each read from the
// end of its index, when that is a whole number from 0 to two below the top: a file no program
// wrote odd values into pays for nothing more. Otherwise (nothing held, a text, a blob, a real, a
// negative number or one of the top two) idPastOddValues.
QString nextId(const MappingList &mapping)
{
    return QStringLiteral("(SELECT CASE WHEN typeof(MAX(m))='integer' AND MAX(m) BETWEEN 0 AND ") +
           QString::number(topNumber - 2) + QStringLiteral(" THEN MAX(m)+1 ELSE ") +
           idPastOddValues(mapping) + QStringLiteral(" END FROM (") +
           overNumberColumns(mapping, QStringLiteral("SELECT MAX(%2) AS m FROM %1")) + QStringLiteral("))");
}

} // namespace

namespace StatementText {

std::optional<QString> createTable(const MappingList &mapping)
{
    QString text = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + mapping.table +
                   QStringLiteral(" (id INTEGER PRIMARY KEY");
    for (const FieldEntry &field : mapping.fields) {
        if (field.fieldName.isEmpty())
            return std::nullopt;
        text += QStringLiteral(", ") + field.fieldName + QLatin1Char(' ') + field.type;
        if (field.hasDefault)
            text += defaultClause(field);
    }
    return text + QLatin1Char(')');
}

QString selectById(const QString &table)
{
    return selectWhereEquals(table, QStringLiteral("id"));
}

QString deleteById(const QString &table)
{
    return QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE id=?");
}

QString insert(const MappingList &mapping)
{
    const bool givesId = !mapping.namedBy.isEmpty();
    QString columns = QStringLiteral("(");
    QString values = QStringLiteral("(");
    if (givesId) {
        columns += QStringLiteral(" id");
        values += nextId(mapping);
    }
    for (qsizetype i = 0; i < mapping.fields.size(); ++i) {
        if (i > 0 || givesId) {
            columns += QLatin1Char(',');
            values += QLatin1Char(',');
        }
        columns += QLatin1Char(' ') + mapping.fields.at(i).fieldName;
        values += QLatin1Char('?');
    }
    return QStringLiteral("INSERT INTO ") + mapping.table + QLatin1Char(' ') + columns +
           QStringLiteral(") VALUES ") + values + QLatin1Char(')');
}

QString update(const MappingList &mapping)
{
    QString text = QStringLiteral("UPDATE ") + mapping.table + QStringLiteral(" SET");
    for (qsizetype i = 0; i < mapping.fields.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += QLatin1Char(' ') + mapping.fields.at(i).fieldName + QStringLiteral("=?");
    }
    return text + QStringLiteral(" WHERE id=?");
}

QString freeSelect(const QString &table, const std::optional<QString> &sql, bool absoluteFree)
{
    if (!sql)
        return QStringLiteral("SELECT * FROM ") + table;
    if (absoluteFree)
        return *sql;
    return QStringLiteral("SELECT * FROM ") + table + QLatin1Char(' ') + *sql;
}

QString selectWhereEquals(const QString &table, const QString &column)
{
    return QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + column +
           QStringLiteral("=?");
}

QString selectWhereIn(const QString &table, const QString &column, int places)
{
    QString marks = QStringLiteral("?");
    marks.reserve(places * 2);
    for (int i = 1; i < places; ++i)
        marks += QStringLiteral(",?");
    return QStringLiteral("SELECT *, ") + column + QStringLiteral(" FROM ") + table +
           QStringLiteral(" WHERE ") + column + QStringLiteral(" IN (") + marks + QLatin1Char(')');
}

} // namespace StatementText
