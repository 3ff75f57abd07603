#pragma once

#include "PrintView.h"

#include <QList>
#include <QStringList>

class Measurement;

// The printed list of units: title, company logo and a ruled table ("#", "Name", "Short"),
// one row per unit in the order given, continued over as many pages as it needs. A row never
// straddles a page break: after a row that leaves no room for the next, the table goes on
// a little below the top of the next page. The column titles print on the first page only.
class PrintMeasurement : public PrintView
{
    Q_OBJECT

public:
    explicit PrintMeasurement(const QSizeF &size = QSizeF(portraitWidth, portraitHeight),
                              QObject *parent = nullptr);

    const QList<const Measurement *> &measurements() const { return m_measurements; }
    // Loads the parameters and logo (setData), then takes the units; not owned, they must
    // outlive the print run.
    void setMeasurements(const QList<const Measurement *> &measurements);
    const QStringList &titles() const { return m_titles; }

    void drawContent(PrintRecording &recording) override;

private:
    void drawTitle(PrintRecording &recording) const;
    void drawTable(PrintRecording &recording) const;
    void drawColumnTitles(PrintRecording &recording, qreal top) const;
    void drawRow(PrintRecording &recording, qsizetype index, qreal top) const;
    // A text of `font` whose upper edge is at `top`: left-aligned at `x`, or centred on it.
    void addText(PrintRecording &recording, const QString &text, const QFont &font, const QColor &color,
                 qreal x, qreal top, bool centred) const;

    QList<const Measurement *> m_measurements;
    QStringList m_titles;
};
