#include "DemoPage.h"

#include "StyledHeaderCell.h"
#include "TableExport.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

DemoPage::DemoPage(const QString &name, const QColor &titleColor, const QStringList &columns,
                   const QList<QStringList> &rows)
    : m_columns(columns), m_rows(rows), m_table(new QTableView(this))
{
    setNameAndTip(name);
    setTitleColor(titleColor);
    auto *model = new QStandardItemModel(0, static_cast<int>(columns.size()), this);
    model->setHorizontalHeaderLabels(columns);
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &cell : row)
            items.append(new QStandardItem(cell));
        model->appendRow(items);
    }
    m_table->setModel(model);
    StyledHeaderCell::installOn(m_table)->setSectionsMovable(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_table);
}

void DemoPage::exportToExcel()
{
    TableExport::save(TableExport::html(m_columns, m_rows));
}
