#include "DynamicsReportView.h"

#include <ChartPainter.h>
#include <ChartView.h>
#include <ColorPanel.h>
#include <DateField.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString swatchStyle(const QColor &color)
{
    return QStringLiteral("QPushButton { background: %1; min-width: 18px; max-width: 18px; }")
        .arg(color.name());
}

} // namespace

DynamicsReportView::DynamicsReportView(QWidget *parent) : ReportPage(PeriodBar::Mode::Period, parent)
{
    setName(tr("Dynamics"));
    setTip(tr("Dynamics"));
    // Only the start counts; the end shows the moment of the run.
    periodBar()->dateTo()->setReadOnly(true);
    periodBar()->setEndTip(tr("The report runs up to the moment it is built."));
    const QStringList titles = {tr("Selling"), tr("Margin"), tr("Income"), tr("Spendings")};
    for (int series = Selling; series <= Spendings; ++series) {
        auto *check = new QCheckBox(titles.at(series), this);
        check->setChecked(true);
        connect(check, &QCheckBox::stateChanged, this, &DynamicsReportView::seriesChanged);
        auto *colorButton = new QPushButton(this);
        colorButton->setToolTip(tr("Colour of %1").arg(titles.at(series)));
        connect(colorButton, &QPushButton::clicked, this, [this, series] { chooseColor(Series(series)); });
        m_checks.append(check);
        m_colorButtons.append(colorButton);
        m_colors.append(ChartPainter::colorAt(series));
        colorButton->setStyleSheet(swatchStyle(m_colors.last()));
        periodBar()->addFilter(check, 0, WrappingRowLayout::KeepWithNext::Yes);
        periodBar()->addFilter(colorButton);
    }

    // The chart goes under the table, the two parted by a splitter.
    m_chart = new ChartView;
    m_chart->setMinimumHeight(260);
    auto *scroll = new QScrollArea;
    scroll->setWidget(m_chart);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Base);
    // The pane opens with the whole chart's height in it, its sideways scroll bar below.
    scroll->setMinimumHeight(m_chart->minimumHeight() + 2 * scroll->frameWidth() +
                             scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll));
    auto *splitter = new QSplitter(Qt::Vertical, this);
    auto *box = static_cast<QVBoxLayout *>(layout());
    const int at = box->indexOf(outlineView());
    box->removeWidget(outlineView());
    splitter->addWidget(outlineView());
    splitter->addWidget(scroll);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(1, false);
    box->insertWidget(at, splitter, 1);
    connect(outlineView()->header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column == 0 && width < nameWidth)
            outlineView()->header()->resizeSection(0, nameWidth);
    });
}

void DynamicsReportView::setTableColumns(const QList<ReportColumn> &columns)
{
    setColumns(columns);
    QHeaderView *header = outlineView()->header();
    for (int column = 0; column < columns.size(); ++column) {
        header->setSectionResizeMode(column, column == 0 ? QHeaderView::Interactive : QHeaderView::Fixed);
        header->resizeSection(column, int(columns.at(column).printWidth));
    }
}

bool DynamicsReportView::isShown(Series series) const
{
    return m_checks.at(series)->checkState() == Qt::Checked;
}

void DynamicsReportView::setColor(Series series, const QColor &color)
{
    if (!color.isValid())
        return;
    m_colors[series] = color;
    m_colorButtons.at(series)->setStyleSheet(swatchStyle(color));
    emit colorsChanged();
}

void DynamicsReportView::setChartPeriods(qsizetype periods)
{
    m_chart->setMinimumWidth(int(ChartPainter::linesWidth(periods)));
}

void DynamicsReportView::chooseColor(Series series)
{
    setColor(series, ColorPanel::current().choose(m_colors.at(series), window()));
}
