#include "TableExport.h"

#include "AlertPresenter.h"
#include "FilePanel.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("TableExport", text);
}

QString cellsRow(const QStringList &cells)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &cell : cells)
        row += QStringLiteral("<td>") + TableExport::escaped(cell) + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

void alertWriteFailure(const QString &path, const QString &reason)
{
    AlertRequest request;
    request.messageText = tr("Can't export the table");
    request.informativeText = path + QStringLiteral(": ") + reason;
    request.buttons = {tr("OK")};
    AlertPresenter::current().runModal(request);
}

// A write may take fewer bytes than it was given (the disk filled up, the file reached its size
// limit). The rest is offered again, so the cause shows as an error instead of a short file.
bool writeWhole(QSaveFile &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

QString writeFailureReason(const QSaveFile &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return tr("The disk is full");
    if (file.errorString() == qt_error_string(EFBIG))
        return tr("The file is too large");
    return file.errorString();
}
} // namespace

namespace TableExport {

QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            result += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            result += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            result += QStringLiteral("&gt;");
        else
            result += c;
    }
    return result;
}

QString htmlWithHeader(const QString &headerRows, const QList<QStringList> &rows)
{
    QString text = QStringLiteral("<table>") + headerRows;
    for (const QStringList &row : rows)
        text += cellsRow(row);
    return text + QStringLiteral("</table>");
}

QString html(const QStringList &columnTitles, const QList<QStringList> &rows)
{
    return htmlWithHeader(cellsRow(columnTitles), rows);
}

QByteArray encode(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.reserve(2 + text.size() * 2);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes.append(static_cast<char>(unit & 0xFF));
        bytes.append(static_cast<char>(unit >> 8));
    }
    return bytes;
}

QStringList columnTitles(const QAbstractItemModel &model)
{
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles.append(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    return titles;
}

bool save(const QString &html)
{
    FilePanelRequest request;
    request.title = tr("Export table to .xls");
    request.nameFieldLabel = tr("Name");
    request.prompt = tr("Export");
    const QString location = FilePanel::current().runSavePanel(request);
    if (location.isEmpty())
        return false;
    // Always appended, even to a name that already ends in it: exported files have always been named so.
    const QString path = location + QStringLiteral(".xls");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        alertWriteFailure(path, file.errorString());
        return false;
    }
    if (!writeWhole(file, encode(html)) || !file.commit()) {
        const QString reason = writeFailureReason(file);
        file.cancelWriting(); // an older file of that name stays as it was
        alertWriteFailure(path, reason);
        return false;
    }
    return true;
}

} // namespace TableExport
