#include "StatementText.h"

#include <QLocale>

namespace {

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

// "(SELECT MAX(m)+1 FROM (SELECT MAX(id) AS m FROM t UNION ALL SELECT MAX(c) FROM u ...))": each
// MAX over one column reads only the end of its index. Nothing stored gives NULL, which lets SQLite
// choose as it always does.
QString nextId(const MappingList &mapping)
{
    QString largest = QStringLiteral("SELECT MAX(id) AS m FROM ") + mapping.table;
    for (const QString &column : mapping.namedBy) {
        const qsizetype dot = column.indexOf(QLatin1Char('.'));
        largest += QStringLiteral(" UNION ALL SELECT MAX(") + column.mid(dot + 1) +
                   QStringLiteral(") FROM ") + column.left(dot);
    }
    return QStringLiteral("(SELECT MAX(m)+1 FROM (") + largest + QStringLiteral("))");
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
