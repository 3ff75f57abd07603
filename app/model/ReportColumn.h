#pragma once

#include "RecordColumn.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>

class ModelsProtocol;

// One column of a report, once for the screen, the export and the printout: the identifier
// the rows answer, the title, how the value is written (a money figure formats the `Decimal`
// itself), the alignment, the printed width in points and whether long texts wrap in print.
//
//     ReportColumn::plain("name", tr("Name"), 200).wrapped(),
//     ReportColumn::amount("debit", tr("Debet"), 90),
struct ReportColumn
{
    enum class Format { Text, Amount, Rate, Number, Percent, Date, DateTime, YesNo };

    QString identifier;
    QString title;
    Format format = Format::Text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    qreal printWidth = 60;
    bool wrap = false;
    // The cell's text when the format alone does not say it; unset: the value in its format.
    std::function<QString(const ModelsProtocol &row)> text;
    // The cell's Qt::FontRole, Qt::ForegroundRole or Qt::TextAlignmentRole where it differs from
    // the row's (a loss in red, a closing line's name to the right); an invalid answer or unset:
    // the row's. Printouts take its colour too (`foreground`).
    std::function<QVariant(const ModelsProtocol &row, int role)> style;

    static ReportColumn plain(const QString &identifier, const QString &title, qreal printWidth = 60);
    // Money and amounts: "1 234.50", right-aligned.
    static ReportColumn amount(const QString &identifier, const QString &title, qreal printWidth = 60);
    // A short date, centred.
    static ReportColumn date(const QString &identifier, const QString &title, qreal printWidth = 60);
    ReportColumn &&wrapped() &&
    {
        wrap = true;
        return std::move(*this);
    }
    // A figure below zero in red, over whatever else the style says.
    ReportColumn &&redWhenNegative() &&;
    ReportColumn &&as(Format f) &&
    {
        format = f;
        return std::move(*this);
    }

    // A value written in a format: "" for an empty or invalid value; an amount is the Decimal
    // through the program's one amount formatter (never a double: any other value stands as its
    // text); percents are fractions multiplied by 100 here.
    static QString formatted(const QVariant &value, Format format);
    QString cellText(const ModelsProtocol &row) const;
    // True when the row's value of this column is a figure below zero.
    bool isNegative(const ModelsProtocol &row) const;
    // The style's colour of the cell; invalid where the row's holds.
    QColor foreground(const ModelsProtocol &row) const;
    // The same column for a record item model.
    RecordColumn recordColumn() const;
};
