#pragma once

#include <PrintReport.h>

#include <QDateTime>
#include <QList>
#include <QStringList>

class Property;

// The printed fixed-asset list: logo, title, a total line with the moment of printing, and a
// ruled table of eight columns whose names and descriptions wrap over as many lines as they
// need (PrintTable). A line never straddles a page break: when a page has no room for another
// line, the table goes on a little below the top of the next page, with a fresh rule when a row
// ended there. The column titles print on the first page only.
class PrintFixedAssets : public PrintReport
{
    Q_OBJECT

public:
    // The size the list page gives: 752 wide, so that the table is exactly its columns.
    static constexpr qreal pageWidth = 752;

    explicit PrintFixedAssets(const QSizeF &size = QSizeF(pageWidth, portraitWidth),
                              QObject *parent = nullptr);

    const QList<const Property *> &properties() const { return m_properties; }
    const QStringList &titles() const { return m_titles; }
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    double total() const { return m_total; }
    void setTotal(double total);

    // Loads the letterhead (setData), takes the rows (not owned: they must outlive the print
    // run) and makes the layout as tall as what it draws.
    void setRows(const QList<const Property *> &rows);
    // The height of the table as drawn, from the top of its title band: the band, every
    // printed line and the gap after each page break.
    double calculateTableHeight() const;

private:
    void updateTotalLine();

    QList<const Property *> m_properties;
    QStringList m_titles;
    QDateTime m_date;
    double m_total = 0;
};
