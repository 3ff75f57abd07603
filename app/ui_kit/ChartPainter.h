#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainterPath;

class PrintRecording;
class TextMeasurer;

// Draws the program's charts into a PrintRecording, so that a page (ChartView renders the
// recording on screen) and a printout (the recording goes into the layout's) show one and the
// same picture, and tests read what was drawn. The pie of the spending report is here; other
// charts add their own draw operation beside it and share the palette, font and measurer.
class ChartPainter
{
public:
    // One value of a pie, by name.
    struct Part
    {
        QString name;
        double value = 0;
    };
    // One slice as drawn: its part, its fraction of the whole (0..1) and its colour.
    struct Share
    {
        QString name;
        double value = 0;
        double fraction = 0;
        QColor color;
    };

    // One series of a line chart: its name, one value per period and its colour.
    struct Line
    {
        QString name;
        QList<double> values;
        QColor color;
    };

    ChartPainter(PrintRecording &recording, const TextMeasurer &measurer);

    // Series and slice colours in order; the palette is fixed so a printout matches the page.
    static const QList<QColor> &palette();
    // The colour of the index-th series or slice: the palette, lighter on each further round.
    static QColor colorAt(int index);

    // The slices of a pie: parts above zero, largest first (equal ones keep their order), each
    // with its fraction of their sum and its colour; empty when no part is above zero.
    static QList<Share> pieShares(const QList<Part> &parts);

    // The pie in the area: slices clockwise from twelve o'clock in the order given, parted by
    // white rules, and beside it a legend of colour, name and percent per slice; the pie shrinks
    // (not below a size worth drawing) so that the names show whole, and where they still would not,
    // the legend goes under the pie when the area is tall enough. Draws nothing for no shares.
    void drawPie(const QList<Share> &shares, const QRectF &area);
    // The height a pie of that many shares needs at the width: the pie or the legend, whichever
    // is taller.
    qreal pieHeight(int shareCount, qreal width) const;

    // The top of a line chart's scale: above every value (negatives never count), the next step
    // of the leading digit's power of ten (999 gives 1000, 1000 gives 2000), at least 1.
    static qint64 scaleTop(const QList<Line> &lines);
    // The line chart in the area, from its top left: a value axis 70 points in with a dashed grid
    // every 50 points and value labels, a period axis 50 points above the bottom with a tick and a
    // title per period every 100 points from 120 (in further lines where it is wider than that),
    // a line 3 points wide per series, later ones over earlier ones, and over the chart a legend
    // of each series' colour and name. Draws nothing for no lines.
    void drawLines(const QList<Line> &lines, const QStringList &periodTitles, const QRectF &area);
    // The width a line chart of that many periods needs.
    static qreal linesWidth(qsizetype periods) { return 100.0 * (periods + 1) + 20; }

    const QFont &font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }

private:
    qreal legendRowHeight() const;
    qreal legendWidth(const QList<Share> &shares) const;
    QStringList titleLines(const QString &title, qreal room) const;
    void drawLinesLegend(const QList<Line> &lines, const QPointF &topLeft, qreal right);
    qreal pieDiameter(qreal width) const;
    void drawSlices(const QList<Share> &shares, const QRectF &circle);
    void drawLegend(const QList<Share> &shares, qreal left, qreal top, qreal right);
    void drawDashed(QPainterPath &path, const QPointF &from, qreal length) const;

    PrintRecording &m_recording;
    const TextMeasurer &m_measurer;
    QFont m_font;
};
