#include "PeriodSellReportView.h"

#include "PeriodSellReportRow.h"

#include <Formatting.h>
#include <PickFilter.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <WrappingRowLayout.h>

PeriodSellReportView::PeriodSellReportView(QWidget *parent) : ReportPage(PeriodBar::Mode::Period, parent)
{
    QPalette palette = outlineView()->palette();
    palette.setColor(QPalette::Base, QColor::fromRgbF(0.992f, 0.968f, 0.89f, 1.0f));
    outlineView()->setPalette(palette);
    // Its headers sort the report.
    outlineView()->header()->setSectionsClickable(true);
    PeriodBar *bar = periodBar();
    bar->addFilter(
        makeFilter(tr("Counterparties:"), m_selectContragent, m_selectedContragents, m_clearContragent));
    bar->addFilter(makeFilter(tr("Managers:"), m_selectManager, m_selectedManagers, m_clearManager));
    bar->addFilter(makeFilter(tr("Products:"), m_selectProduct, m_selectedProducts, m_clearProduct));
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, makeLayoutBar());
    reportTypeChanged();
}

QWidget *PeriodSellReportView::makeFilter(const QString &title, QPushButton *&select, QLabel *&caption,
                                          QPushButton *&clear)
{
    auto *filter = new PickFilter(title, this);
    select = filter->openButton();
    caption = filter->caption();
    clear = filter->clearButton();
    return filter;
}

QWidget *PeriodSellReportView::makeLayoutBar()
{
    auto *bar = new QWidget(this);
    auto *row = new WrappingRowLayout(bar);
    row->setContentsMargins(8, 0, 8, 2);
    m_reportTypeSelect = new QButtonGroup(bar);
    const QStringList titles = {tr("By products"), tr("By customers"), tr("By managers")};
    for (int tag = 0; tag < titles.size(); ++tag) {
        auto *button = new QRadioButton(titles.at(tag), bar);
        m_reportTypeSelect->addButton(button, tag);
        row->addWidget(button);
    }
    m_reportTypeSelect->button(0)->setChecked(true);
    row->addSpacing(16);
    m_productsGroupCheck = new QCheckBox(tr("Groups only"), bar);
    m_contragentsGroupCheck = new QCheckBox(tr("Without products"), bar);
    m_managersGroupCheck = new QCheckBox(tr("Without counterparties"), bar);
    for (QCheckBox *check : {m_productsGroupCheck, m_contragentsGroupCheck, m_managersGroupCheck})
        row->addWidget(check);
    connect(m_reportTypeSelect, &QButtonGroup::idClicked, this, [this] { reportTypeChanged(); });
    return bar;
}

int PeriodSellReportView::reportType() const
{
    return m_reportTypeSelect->checkedId();
}

void PeriodSellReportView::reportTypeChanged()
{
    for (QCheckBox *check : {m_productsGroupCheck, m_contragentsGroupCheck, m_managersGroupCheck})
        check->setChecked(false);
    const int tag = reportType();
    m_productsGroupCheck->setEnabled(tag == 0);
    m_contragentsGroupCheck->setEnabled(tag != 0);
    m_managersGroupCheck->setEnabled(tag != 0 && tag != 1);
}

QPair<QString, QString> PeriodSellReportView::reportCaptions() const
{
    const QStringList layouts = {tr("Products"), tr("Customers"), tr("Managers")};
    const int tag = reportType();
    QStringList grouped;
    if (m_productsGroupCheck->isChecked())
        grouped.append(tr("Products"));
    if (m_contragentsGroupCheck->isChecked())
        grouped.append(tr("Customers"));
    if (m_managersGroupCheck->isChecked())
        grouped.append(tr("Managers"));
    const QString none = QStringLiteral("None");
    return {tag >= 0 && tag < layouts.size() ? layouts.at(tag) : tr("None"),
            grouped.isEmpty() ? none : grouped.join(QLatin1Char(';'))};
}

QStringList PeriodSellReportView::exportCells(const QObject &record) const
{
    QStringList cells = ReportPage::exportCells(record);
    const auto *row = qobject_cast<const PeriodSellReportRow *>(&record);
    for (qsizetype i = 0; row && i < columns().size() && i < cells.size(); ++i) {
        if (columns().at(i).identifier == QLatin1String("packs"))
            cells[i] = Formatting::amountText(row->figure(PeriodSellReportRow::packsKey()));
    }
    return cells;
}
