#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QWidget;

// The table export of the list and report pages: an HTML table saved as a UTF-16 ".xls"
// file. Pages build their cells (numbers through Formatting) and call export once.
namespace TableExport {

// "<table><tr><td>title</td>...</tr><tr><td>cell</td>...</tr>...</table>", no line breaks;
// &, < and > in titles and cells are escaped.
QString html(const QStringList &columnTitles, const QList<QStringList> &rows);
// The stock report's two-row header or any other: header markup given whole, rows as above.
QString htmlWithHeader(const QString &headerRows, const QList<QStringList> &rows);
QString escaped(const QString &text);
// UTF-16 little-endian with a byte-order mark.
QByteArray encode(const QString &text);
// Every column's title in the model's column order, hidden columns included.
QStringList columnTitles(const QAbstractItemModel &model);

// Asks for a location through the save panel, appends ".xls" unless the name ends with it
// (any case) and writes the text. Nothing
// is written when the panel is cancelled; a failed or short write keeps an older file of that
// name whole and shows an alert saying why. True when every byte was written.
bool save(const QString &html);

} // namespace TableExport
