#include "TableExport.h"

#include "AlertPresenter.h"
#include "FilePanel.h"

#include <WholeFile.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFileInfo>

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

// The user may type the extension himself; it is never doubled.
QString withXls(const QString &location)
{
    const QString suffix = QStringLiteral(".xls");
    return location.endsWith(suffix, Qt::CaseInsensitive) ? location : location + suffix;
}

// A folder is never replaced by the export, nor given a hidden ".xls" inside it.
bool namesFolder(const QString &location)
{
    return location.endsWith(QLatin1Char('/')) || QFileInfo(location).isDir();
}

void alertWriteFailure(const QString &path, const QString &reason)
{
    AlertRequest request;
    request.messageText = tr("Can't export the table");
    request.informativeText = path + QStringLiteral(": ") + reason;
    request.buttons = {tr("OK")};
    AlertPresenter::current().runModal(request);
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
    const QString path = withXls(location);
    if (namesFolder(location) || namesFolder(path)) {
        alertWriteFailure(location, tr("This is a folder. Choose a name for the file to export."));
        return false;
    }
    WholeFile file(path);
    if (!file.open() || file.write(encode(html)) < 0 || !file.replace()) {
        alertWriteFailure(path, file.failureReason());
        return false;
    }
    return true;
}

} // namespace TableExport
