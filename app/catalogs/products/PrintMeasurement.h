#pragma once

#include "PrintReport.h"

#include <QList>
#include <QStringList>

class Measurement;

// The printed list of units: title, company logo and a ruled table ("#", "Name", "Short"),
// one row per unit in the order given, continued over as many pages as it needs (PrintTable).
// A row never straddles a page break: after a row that leaves no room for the next, the table
// goes on a little below the top of the next page. The column titles print on the first page
// only.
class PrintMeasurement : public PrintReport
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

private:
    QList<const Measurement *> m_measurements;
    QStringList m_titles;
};
