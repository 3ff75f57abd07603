#include "ProductDocumentView.h"

#include "ProductKindRules.h"
#include "ProductRowsModel.h"

#include <NumberField.h>
#include <TaggedPopUpButton.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

ProductDocumentView::ProductDocumentView(QWidget *parent) : DocumentEditorView(parent)
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildHeader());

    m_rowsModel = new ProductRowsModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setModel(m_rowsModel);
    m_table->setAcceptDrops(true);
    m_table->setDragDropMode(QAbstractItemView::DropOnly);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setSectionResizeMode(ProductRowsModel::Name, QHeaderView::Stretch);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    column->addWidget(m_table, 1);

    m_deleteRow = new QPushButton(tr("Delete row"));
    auto *rowButtons = new QHBoxLayout;
    rowButtons->addWidget(m_deleteRow);
    rowButtons->addStretch();
    column->addLayout(rowButtons);
    column->addWidget(buildTotals());

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->addWidget(form);
    formLayout()->addWidget(m_splitter, 1);
}

QWidget *ProductDocumentView::buildHeader()
{
    auto *header = new QWidget;
    auto *grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    m_stockFromCaption = new QLabel(tr("From warehouse:"));
    m_stockFrom = new TaggedPopUpButton;
    m_stockToCaption = new QLabel(tr("To warehouse:"));
    m_stockTo = new TaggedPopUpButton;
    m_contragentCaption = new QLabel(tr("Counterparty:"));
    m_contragentName = new QLabel;
    m_contragentBalance = new QLabel;
    m_selectContragent = new QPushButton(tr("Select"));
    m_vatCheck = new QCheckBox(tr("VAT"));
    m_gstCheck = new QCheckBox(tr("GST"));
    m_shipmentCaption = new QLabel(tr("Shipment:"));
    m_shipment = new NumberField;
    m_deferment = new NumberField(NumberField::Style::Rate);
    m_discountCaption = new QLabel(tr("Discount, %:"));
    m_discount = new NumberField;

    grid->addWidget(m_stockFromCaption, 0, 0);
    grid->addWidget(m_stockFrom, 0, 1);
    grid->addWidget(m_stockToCaption, 0, 2);
    grid->addWidget(m_stockTo, 0, 3);
    grid->addWidget(m_contragentCaption, 1, 0);
    grid->addWidget(m_contragentName, 1, 1);
    grid->addWidget(m_selectContragent, 1, 2);
    grid->addWidget(m_contragentBalance, 1, 3);
    grid->addWidget(m_vatCheck, 2, 0);
    grid->addWidget(m_gstCheck, 2, 1);
    grid->addWidget(m_shipmentCaption, 3, 0);
    grid->addWidget(m_shipment, 3, 1);
    grid->addWidget(new QLabel(tr("Deferment, days:")), 3, 2);
    grid->addWidget(m_deferment, 3, 3);
    grid->addWidget(m_discountCaption, 4, 0);
    grid->addWidget(m_discount, 4, 1);
    return header;
}

QWidget *ProductDocumentView::buildTotals()
{
    auto *totals = new QWidget;
    auto *grid = new QGridLayout(totals);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QLabel **> fields[] = {
        {tr("Quantity:"), &m_totalAmount}, {tr("Packs:"), &m_totalPacks},       {tr("Total:"), &m_totalSum},
        {tr("Tax:"), &m_vatAmount},        {tr("Balance due:"), &m_balanceDue},
    };
    int row = 0;
    for (const auto &[caption, field] : fields) {
        *field = new QLabel(QStringLiteral("0.00"));
        (*field)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(new QLabel(caption), row, 0, Qt::AlignRight);
        grid->addWidget(*field, row, 1);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    return totals;
}

void ProductDocumentView::applyKindRules(qint64 kind)
{
    m_stockFromCaption->setVisible(ProductKindRules::stockFromEnabled(kind));
    m_stockFrom->setVisible(ProductKindRules::stockFromEnabled(kind));
    m_stockToCaption->setVisible(ProductKindRules::stockToEnabled(kind));
    m_stockTo->setVisible(ProductKindRules::stockToEnabled(kind));
    const bool contragent = ProductKindRules::contragentEnabled(kind);
    for (QWidget *widget :
         {static_cast<QWidget *>(m_contragentCaption), static_cast<QWidget *>(m_contragentName),
          static_cast<QWidget *>(m_selectContragent), static_cast<QWidget *>(m_contragentBalance)})
        widget->setVisible(contragent);
    m_shipmentCaption->setVisible(ProductKindRules::shipmentEnabled(kind));
    m_shipment->setVisible(ProductKindRules::shipmentEnabled(kind));
    m_discountCaption->setVisible(ProductKindRules::discountEnabled(kind));
    m_discount->setVisible(ProductKindRules::discountEnabled(kind));
}

void ProductDocumentView::setReadOnly(bool readOnly)
{
    DocumentEditorView::setReadOnly(readOnly);
    m_rowsModel->setReadOnly(readOnly);
    for (QWidget *widget : {static_cast<QWidget *>(m_stockFrom), static_cast<QWidget *>(m_stockTo),
                            static_cast<QWidget *>(m_selectContragent), static_cast<QWidget *>(m_vatCheck),
                            static_cast<QWidget *>(m_gstCheck), static_cast<QWidget *>(m_shipment),
                            static_cast<QWidget *>(m_deferment), static_cast<QWidget *>(m_discount),
                            static_cast<QWidget *>(m_deleteRow)})
        widget->setEnabled(!readOnly);
}
