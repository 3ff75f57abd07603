#pragma once

#include <ReportPage.h>

#include <QColor>
#include <QList>

class ChartView;
class QCheckBox;
class QPushButton;

// The dynamics report's page: the period bar (from a start date; the end shows now), a check box
// and a colour button per series, the table of the shown series (a value and a percent column
// per period) and under it their line chart.
class DynamicsReportView : public ReportPage
{
    Q_OBJECT

public:
    enum Series { Selling, Margin, Income, Spendings };

    // The table's columns in points: the names can be widened but not narrowed below theirs,
    // the period columns keep theirs.
    static constexpr int nameWidth = 170;
    static constexpr int valueWidth = 100;
    static constexpr int percentWidth = 70;

    explicit DynamicsReportView(QWidget *parent = nullptr);

    // The name column, then a value and a percent column per period, at their widths.
    void setTableColumns(const QList<ReportColumn> &columns);

    QCheckBox *check(Series series) const { return m_checks.at(series); }
    // Only a ticked box shows its series (a mixed state does not).
    bool isShown(Series series) const;
    QPushButton *colorButton(Series series) const { return m_colorButtons.at(series); }
    QColor color(Series series) const { return m_colors.at(series); }
    void setColor(Series series, const QColor &color);
    ChartView *chart() const { return m_chart; }
    // The chart's width follows its periods, so a long report scrolls sideways.
    void setChartPeriods(qsizetype periods);

signals:
    void seriesChanged();
    void colorsChanged();

private:
    void chooseColor(Series series);

    QList<QCheckBox *> m_checks;
    QList<QPushButton *> m_colorButtons;
    QList<QColor> m_colors;
    ChartView *m_chart;
};
