#include "CatalogPage.h"

#include "CatalogOutline.h"

#include <RecordTreeItemModel.h>
#include <TableExport.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

CatalogPage::CatalogPage(QWidget *parent) : BaseView(parent), m_outline(new CatalogOutline(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    layout->addWidget(m_outline, 1);
    m_buttonBar = new QHBoxLayout;
    m_buttonBar->setContentsMargins(6, 0, 6, 0);
    m_buttonBar->addStretch(1);
    layout->addLayout(m_buttonBar);
}

QPushButton *CatalogPage::insertPlusButton(const QString &toolTip)
{
    auto *button = new QPushButton(QStringLiteral("+"), this);
    button->setToolTip(toolTip);
    button->setFixedSize(32, 24);
    m_buttonBar->insertWidget(0, button);
    return button;
}

QList<QStringList> CatalogPage::exportRows() const
{
    QList<QStringList> rows;
    if (const RecordTreeItemModel *model = m_outline->treeModel()) {
        for (const QObject *record : model->recordsDepthFirst())
            rows.append(exportCells(*record));
    }
    return rows;
}

void CatalogPage::exportToExcel()
{
    const RecordTreeItemModel *model = m_outline->treeModel();
    if (!model)
        return;
    TableExport::save(TableExport::html(TableExport::columnTitles(*model), exportRows()));
}
