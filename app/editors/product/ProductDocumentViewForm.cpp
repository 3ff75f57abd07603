// The widgets of the product document form, laid out once; ProductDocumentView.cpp holds what
// the form does with them.
#include "ProductDocumentView.h"

#include "ProductRowsModel.h"

#include <DateField.h>
#include <NumberField.h>
#include <StyledHeaderCell.h>
#include <TaggedPopUpButton.h>

#include <EditableCellsTable.h>
#include <FittedColumns.h>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel *caption(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

QLabel *figure(const QString &name)
{
    auto *label = new QLabel(QStringLiteral("0.00"));
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(90);
    return label;
}

QHBoxLayout *line(std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return layout;
}

} // namespace

QWidget *ProductDocumentView::buildHeader()
{
    auto *header = new QWidget;
    auto *grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);

    m_date = new DateField;
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setCalendarPopup(true);
    m_defermentLabel = caption(tr("Deferment, days"), QStringLiteral("defermentLabel"));
    m_deferment = new QSpinBox;
    m_deferment->setObjectName(QStringLiteral("deferment"));
    m_stockFromLabel = caption(tr("From warehouse"), QStringLiteral("stockFromLabel"));
    m_stockFrom = new TaggedPopUpButton;
    m_stockFrom->setObjectName(QStringLiteral("stockFromSelect"));
    m_stockToLabel = caption(tr("To warehouse"), QStringLiteral("stockToLabel"));
    m_stockTo = new TaggedPopUpButton;
    m_stockTo->setObjectName(QStringLiteral("stockToSelect"));
    // Fields wide enough for their texts, narrow enough that the form gives way on a laptop.
    for (TaggedPopUpButton *popUp : {m_stockFrom, m_stockTo}) {
        popUp->setMinimumWidth(140);
        popUp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        popUp->setMinimumContentsLength(16);
    }

    m_contragentLabel = caption(tr("Counterparty"), QStringLiteral("contragentLabel"));
    m_contragentField = new QLineEdit;
    m_contragentField->setObjectName(QStringLiteral("contragentField"));
    m_contragentField->setReadOnly(true);
    m_contragentField->setMinimumWidth(110);
    m_selectContragent = new QPushButton(tr("Select"));
    m_clearContragent = new QPushButton(tr("Clear"));
    m_saldoLabel = caption(tr("Saldo"), QStringLiteral("saldoLabel"));
    m_contragentBalance = figure(QStringLiteral("contragentBalance"));

    m_discountLabel = caption(tr("Discount, %"), QStringLiteral("discountLabel"));
    m_discount = new NumberField;
    m_discount->setObjectName(QStringLiteral("contragentDiscount"));
    m_discount->setFixedWidth(80);
    m_discountSlider = new QSlider(Qt::Horizontal);
    m_discountSlider->setObjectName(QStringLiteral("contragentDiscountSlider"));
    m_discountSlider->setRange(0, 100);
    m_discountSlider->setMinimumWidth(80);
    m_discountSlider->setMaximumWidth(140);
    m_vatCheck = new QCheckBox(tr("VAT"));
    m_vatCheck->setObjectName(QStringLiteral("vatCheck"));
    m_gstCheck = new QCheckBox(tr("GST"));
    m_gstCheck->setObjectName(QStringLiteral("gstCheck"));
    m_shipmentLabel = caption(tr("Shipment"), QStringLiteral("shipmentLabel"));
    m_shipment = new NumberField;
    m_shipment->setObjectName(QStringLiteral("shipment"));
    m_shipment->setFixedWidth(110);

    grid->addWidget(caption(tr("Date"), QStringLiteral("dateLabel")), 0, 0);
    grid->addLayout(line({m_date}), 0, 1);
    grid->addWidget(m_defermentLabel, 0, 2);
    grid->addLayout(line({m_deferment}), 0, 3);
    grid->addWidget(m_stockFromLabel, 1, 0);
    grid->addLayout(line({m_stockFrom}), 1, 1);
    grid->addWidget(m_stockToLabel, 1, 2);
    grid->addLayout(line({m_stockTo}), 1, 3);
    grid->addWidget(m_contragentLabel, 2, 0);
    grid->addLayout(line({m_contragentField, m_selectContragent, m_clearContragent}), 2, 1);
    grid->addWidget(m_saldoLabel, 2, 2);
    grid->addLayout(line({m_contragentBalance}), 2, 3);
    grid->addWidget(m_discountLabel, 3, 0);
    grid->addLayout(line({m_discount, m_discountSlider}), 3, 1);
    grid->addWidget(m_shipmentLabel, 3, 2);
    grid->addLayout(line({m_shipment}), 3, 3);
    grid->addLayout(line({m_vatCheck, m_gstCheck}), 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return header;
}

QWidget *ProductDocumentView::buildTable()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    m_rowsModel = new ProductRowsModel(this);
    m_table = new EditableCellsTable;
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setModel(m_rowsModel);
    m_table->setAcceptDrops(true);
    m_table->setDragDropMode(QAbstractItemView::DropOnly);
    m_table->setDropIndicatorShown(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->setWordWrap(false);
    m_table->setAutoFillBackground(true);
    QHeaderView *header = StyledHeaderCell::installOn(m_table);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionsMovable(true);
    const std::pair<const char *, int> widths[] = {
        {"number", 30},     {"amount", 64}, {"measurement", 48}, {"packs", 56}, {"price", 76},
        {"vatPercent", 60}, {"vat", 70},    {"totalNet", 80},    {"total", 84}, {"includeShipment", 64}};
    for (const auto &[identifier, width] : widths)
        m_table->setColumnWidth(ProductRowsModel::column(QLatin1String(identifier)), width);
    header->setMinimumSectionSize(30);
    // The name takes the room the figures leave; names of the rows stay apart on a laptop screen.
    m_fittedColumns =
        FittedColumns::install(*m_table, *header, ProductRowsModel::column(QStringLiteral("name")), 140);
    column->addWidget(m_table, 1);

    m_deleteRow = new QPushButton(tr("Delete Row"));
    m_deleteRow->setObjectName(QStringLiteral("deleteSelectedRowsButton"));
    m_deleteRow->setEnabled(false);
    column->addLayout(line({m_deleteRow}));
    return box;
}

QWidget *ProductDocumentView::buildTotals()
{
    auto *totals = new QWidget;
    auto *grid = new QGridLayout(totals);
    grid->setContentsMargins(0, 0, 0, 0);
    m_totalAmount = figure(QStringLiteral("amountField"));
    m_totalPacks = figure(QStringLiteral("totalPacks"));
    m_totalSum = figure(QStringLiteral("totalSum"));
    m_vatAmount = figure(QStringLiteral("vatAmount"));
    m_balanceDue = figure(QStringLiteral("balanceDue"));
    QFont bold = m_balanceDue->font();
    bold.setBold(true);
    m_balanceDue->setFont(bold);
    m_totalLabel = caption(tr("Total"), QStringLiteral("totalLabel"));
    m_vatAmountLabel = caption(tr("VAT Amount"), QStringLiteral("vatAmountLabel"));
    m_balanceDueLabel = caption(tr("Balance Due"), QStringLiteral("balanceDueLabel"));
    const std::pair<QLabel *, QLabel *> rows[] = {
        {caption(tr("Quantity"), QStringLiteral("amountLabel")), m_totalAmount},
        {caption(tr("Packs"), QStringLiteral("packsLabel")), m_totalPacks},
        {m_totalLabel, m_totalSum},
        {m_vatAmountLabel, m_vatAmount},
        {m_balanceDueLabel, m_balanceDue}};
    int row = 0;
    for (const auto &[label, value] : rows) {
        grid->addWidget(label, row, 1, Qt::AlignRight);
        grid->addWidget(value, row, 2);
        ++row;
    }
    // Why a cell of the rows was refused, where a user of the keys sees it (a tip shows only
    // under the mouse).
    m_rowsRefusal = new QLabel;
    m_rowsRefusal->setObjectName(QStringLiteral("rowsRefusal"));
    m_rowsRefusal->setWordWrap(true);
    m_rowsRefusal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette refused = m_rowsRefusal->palette();
    refused.setColor(QPalette::WindowText, NumberField::refusedTextColor());
    m_rowsRefusal->setPalette(refused);
    m_rowsRefusal->hide();
    grid->addWidget(m_rowsRefusal, 0, 0, row, 1);
    grid->setColumnStretch(0, 1);
    return totals;
}
