#pragma once

#include "PrintView.h"

#include <QList>
#include <QStringList>

// A report layout of the gallery: logo, title, a ruled table whose long names wrap, long
// enough to run over several pages.
class DemoReportLayout : public PrintView
{
    Q_OBJECT

public:
    explicit DemoReportLayout(const QList<QStringList> &rows);

    void drawContent(PrintRecording &recording) override;

private:
    qreal drawRow(PrintRecording &recording, const QStringList &cells, qreal top, bool heading);

    QList<QStringList> m_rows;
    QList<qreal> m_widths{130, 60, 90, 110};
};
