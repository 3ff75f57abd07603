#include "SqlValues.h"

#include "RepeatedTexts.h"

#include <StoredNumber.h>

#include <QLoggingCategory>
#include <QStringDecoder>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcRowgate, "tarvik.rowgate", QtWarningMsg)

namespace {

QString decodedText(sqlite3_stmt *statement, int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    if (!bytes)
        return QString();
    return SqlValues::utf8Text(bytes, sqlite3_column_bytes(statement, column));
}

bool isIntegerType(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace SqlValues {

ColumnKind kindOf(const QString &declaredType)
{
    if (declaredType == QLatin1String("INTEGER"))
        return ColumnKind::Integer;
    if (declaredType == QLatin1String("TEXT"))
        return ColumnKind::Text;
    if (declaredType == QLatin1String("BOOL"))
        return ColumnKind::Bool;
    return ColumnKind::Real;
}

QVariant columnValue(sqlite3_stmt *statement, int column, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Integer:
        return static_cast<qint64>(sqlite3_column_int64(statement, column));
    case ColumnKind::Text:
        return decodedText(statement, column);
    case ColumnKind::Bool:
        return sqlite3_column_int64(statement, column) != 0;
    case ColumnKind::Real:
        return sqlite3_column_double(statement, column);
    }
    return {};
}

qint64 columnId(sqlite3_stmt *statement, int column)
{
    return sqlite3_column_int64(statement, column);
}

QString columnText(sqlite3_stmt *statement, int column)
{
    return decodedText(statement, column);
}

QString utf8Text(const char *bytes, int size)
{
    // Most stored texts are plain ASCII, which is valid UTF-8 as it stands.
    if (RepeatedTexts::isAscii(bytes, size))
        return QString::fromLatin1(bytes, size);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(QByteArrayView(bytes, size));
    return decoder.hasError() ? QString() : text;
}

QVariant forColumn(const QVariant &value, ColumnKind kind)
{
    if (!value.isValid())
        return {};
    switch (kind) {
    case ColumnKind::Text:
        return value.toString();
    case ColumnKind::Integer:
        return value.toLongLong();
    case ColumnKind::Bool:
        return static_cast<qint64>(value.toBool() ? 1 : 0);
    case ColumnKind::Real:
        return value.metaType().id() == QMetaType::QString ? value : QVariant(value.toDouble());
    }
    return {};
}

bool sameValue(const QVariant &a, const QVariant &b, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Text:
        return a.toString() == b.toString();
    case ColumnKind::Integer:
        return a.toLongLong() == b.toLongLong();
    case ColumnKind::Bool:
        return a.toBool() == b.toBool();
    case ColumnKind::Real:
        return a.toDouble() == b.toDouble();
    }
    return false;
}

bool bindValue(sqlite3_stmt *statement, int position, const QVariant &value)
{
    const int typeId = value.metaType().id();
    int result = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        result = sqlite3_bind_null(statement, position);
    } else if (typeId == QMetaType::QString) {
        return bindText(statement, position, value.toString());
    } else if (isIntegerType(typeId)) {
        result = sqlite3_bind_int64(statement, position, value.toLongLong());
    } else if (typeId == QMetaType::Double || typeId == QMetaType::Float) {
        return bindDouble(statement, position, value.toDouble());
    } else {
        result = sqlite3_bind_null(statement, position);
    }
    return check(result, SQLITE_OK, sqlite3_db_handle(statement), "bind");
}

bool bindDouble(sqlite3_stmt *statement, int position, double value)
{
    if (!StoredNumber::fits(value)) {
        qCDebug(lcRowgate) << "bind refused" << value << "(not finite or beyond" << StoredNumber::limit
                           << ")";
        return false;
    }
    return check(sqlite3_bind_double(statement, position, value), SQLITE_OK, sqlite3_db_handle(statement),
                 "bind");
}

bool bindText(sqlite3_stmt *statement, int position, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const int result =
        sqlite3_bind_text64(statement, position, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                            SQLITE_TRANSIENT, SQLITE_UTF8);
    return check(result, SQLITE_OK, sqlite3_db_handle(statement), "bind");
}

bool check(int result, int expected, sqlite3 *db, const char *what)
{
    if (result == expected)
        return true;
    qCDebug(lcRowgate) << what << "gave" << result << (db ? sqlite3_errmsg(db) : sqlite3_errstr(result));
    return false;
}

} // namespace SqlValues
