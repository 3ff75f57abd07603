#include "ProductDocumentView.h"

#include "ProductKindRules.h"
#include "ProductRowsModel.h"

#include <DateField.h>
#include <DocType.h>
#include <FittedColumns.h>
#include <NumberField.h>
#include <ProductDocument.h>
#include <TaggedPopUpButton.h>

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const int formPaneWidth = 740;
// What a draft's product list keeps beside the form while the form can give way.
const int listLeastWidth = 280;

QString withSuffix(const QString &caption, const QString &sign)
{
    return caption + QStringLiteral(", ") + sign;
}
} // namespace

ProductDocumentView::ProductDocumentView(QWidget *parent) : DocumentEditorView(parent)
{
    m_formPane = new QWidget;
    auto *column = new QVBoxLayout(m_formPane);
    column->setContentsMargins(0, 0, 8, 0);
    column->addWidget(buildHeader());
    column->addWidget(buildTable(), 1);
    column->addWidget(buildTotals());

    m_catalogPane = new QWidget;
    auto *catalogLayout = new QVBoxLayout(m_catalogPane);
    catalogLayout->setContentsMargins(0, 0, 0, 0);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setObjectName(QStringLiteral("splitView"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_formPane);
    m_splitter->addWidget(m_catalogPane);
    // The form keeps its width when the window grows; the product list takes the rest.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->installEventFilter(this);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_userMovedSplit = true; });
    formLayout()->addWidget(m_splitter, 1);
    // The rows table takes the page's height rather than the space under the form.
    letFormTakeHeight();
}

// The form takes its width where there is room; on a narrower page it gives way first (down to
// what its fields need, which the split view keeps), so the product list stays in view.
QPair<int, int> ProductDocumentView::splitWidths(int width, int divider, bool confirmed)
{
    const int available = qMax(0, width - divider);
    if (confirmed)
        return {available, 0};
    const int form = qBound(0, available - listLeastWidth, formPaneWidth);
    return {form, available - form};
}

void ProductDocumentView::prepareSelf(bool confirmed, int maxDeferment)
{
    m_confirmedLayout = confirmed;
    m_catalogPane->setVisible(!confirmed);
    layoutSplit();
    m_deferment->setMaximum(qMax(0, maxDeferment));
}

void ProductDocumentView::layoutSplit()
{
    const QPair<int, int> widths =
        splitWidths(m_splitter->width(), m_splitter->handleWidth(), m_confirmedLayout);
    m_splitter->setSizes({widths.first, widths.second});
}

bool ProductDocumentView::eventFilter(QObject *watched, QEvent *event)
{
    // Until the user moves the divider, the form pane keeps its width whatever the page's size.
    if (watched == m_splitter && event->type() == QEvent::Resize && !m_userMovedSplit)
        layoutSplit();
    return DocumentEditorView::eventFilter(watched, event);
}

void ProductDocumentView::applyKindRules(qint64 kind)
{
    const bool from = ProductKindRules::stockFromEnabled(kind);
    const bool to = ProductKindRules::stockToEnabled(kind);
    const bool contragent = ProductKindRules::contragentEnabled(kind);
    const bool shipment = ProductKindRules::shipmentEnabled(kind);
    const bool discount = ProductKindRules::discountEnabled(kind);
    const QList<QPair<QWidget *, bool>> parts = {{m_stockFromLabel, from},
                                                 {m_stockFrom, from},
                                                 {m_stockToLabel, to},
                                                 {m_stockTo, to},
                                                 {m_contragentLabel, contragent},
                                                 {m_contragentField, contragent},
                                                 {m_selectContragent, contragent},
                                                 {m_clearContragent, contragent},
                                                 {m_saldoLabel, contragent},
                                                 {m_contragentBalance, contragent},
                                                 {m_shipmentLabel, shipment},
                                                 {m_shipment, shipment},
                                                 {m_discountLabel, discount},
                                                 {m_discount, discount},
                                                 {m_discountSlider, discount}};
    for (const auto &[widget, used] : parts)
        widget->setVisible(used);
}

void ProductDocumentView::addCurrency(const QString &sign)
{
    m_rowsModel->setColumnTitle(QStringLiteral("price"), withSuffix(tr("Price"), sign));
    m_rowsModel->setColumnTitle(QStringLiteral("total"), withSuffix(tr("Total"), sign));
    m_rowsModel->setColumnTitle(QStringLiteral("totalNet"), withSuffix(tr("Net"), sign));
    m_saldoLabel->setText(withSuffix(tr("Saldo"), sign));
    m_shipmentLabel->setText(withSuffix(tr("Shipment"), sign));
    m_totalLabel->setText(withSuffix(tr("Total"), sign));
    m_vatAmountLabel->setText(withSuffix(tr("VAT Amount"), sign));
    m_balanceDueLabel->setText(withSuffix(tr("Balance Due"), sign));
}

void ProductDocumentView::showHideColumns(const QString &sign, qint64 kind)
{
    // The headings name VAT first when both boxes are on (the figures follow GST then).
    const bool vat = m_vatCheck->isChecked();
    const bool gst = !vat && m_gstCheck->isChecked();
    const bool taxed = vat || gst;
    const QString taxTitle = vat ? tr("VAT") : tr("TAX");
    if (taxed) {
        m_vatAmountLabel->setText(withSuffix(vat ? tr("VAT Amount") : tr("TAX Amount"), sign));
        m_rowsModel->setColumnTitle(QStringLiteral("vatPercent"), taxTitle + QStringLiteral(" %"));
        m_rowsModel->setColumnTitle(QStringLiteral("vat"), withSuffix(taxTitle, sign));
    }
    m_vatAmountLabel->setVisible(taxed);
    m_vatAmount->setVisible(taxed);
    for (const char *column : {"vatPercent", "vat", "totalNet"})
        m_table->setColumnHidden(ProductRowsModel::column(QLatin1String(column)), !taxed);
    const bool shipmentColumn = kind == DocType::BuyProduct || kind == DocType::Return;
    m_table->setColumnHidden(ProductRowsModel::column(QStringLiteral("includeShipment")), !shipmentColumn);
    m_rowsModel->reload();
    m_fittedColumns->refit();
}

void ProductDocumentView::focusQuantity(int row)
{
    const QModelIndex quantity = m_rowsModel->index(row, ProductRowsModel::column(QStringLiteral("amount")));
    m_table->setCurrentIndex(quantity);
    m_table->scrollTo(quantity);
    m_table->setFocus(Qt::OtherFocusReason);
}

void ProductDocumentView::updateDeleteRowButton(bool confirmed)
{
    m_deleteRow->setEnabled(!confirmed && m_table->selectionModel() &&
                            m_table->selectionModel()->hasSelection());
}

bool ProductDocumentView::checkQuantity(double quantity)
{
    const bool passes = quantity != 0;
    QPalette palette = m_table->palette();
    palette.setColor(QPalette::Base,
                     passes ? QColor(Qt::white) : QColor::fromRgbF(0.992f, 0.714f, 0.133f, 0.3f));
    m_table->setPalette(palette);
    return passes;
}

void ProductDocumentView::showRowsRefusal()
{
    const QModelIndex cell = m_rowsModel->refusedCell();
    m_rowsRefusal->setVisible(cell.isValid());
    if (!cell.isValid())
        return;
    const QString column = m_rowsModel->headerData(cell.column(), Qt::Horizontal).toString();
    m_rowsRefusal->setText(
        tr("Row %1, column \"%2\": %3").arg(cell.row() + 1).arg(column, m_rowsModel->refusal()));
}

void ProductDocumentView::checkControlls(const ProductDocument &document, double quantity)
{
    showRowsRefusal();
    if (document.confirmed())
        return;
    // A refused number in the rows left the older value there: nothing is stored until the cell
    // holds one the row took.
    const bool rowsTaken = m_rowsModel->refusal().isEmpty();
    saveButton()->setEnabled(rowsTaken);
    deleteButton()->setEnabled(document.id() != 0);
    updateDeleteRowButton(false);
    const bool quantityPasses = checkQuantity(quantity);

    auto from = [this] { return checkPopUp(m_stockFrom, m_stockFromLabel); };
    auto to = [this] { return checkPopUp(m_stockTo, m_stockToLabel); };
    auto contragent = [this] { return checkTextField(m_contragentField, m_contragentLabel); };
    // The checks of a kind run in order and stop at the first that fails.
    bool filled = false;
    switch (document.docTypeID()) {
    case DocType::BuyProduct:
    case DocType::Return:
        filled = to() && contragent();
        break;
    case DocType::SellProduct:
        filled = from() && contragent();
        break;
    case DocType::SellIntangibles:
        // No warehouse is used: posting settles with the counterparty, so it is required.
        filled = contragent();
        break;
    case DocType::MoveProduct:
        filled = from() && to();
        break;
    case DocType::AddProduct:
        filled = to();
        break;
    case DocType::DeleteProduct:
        filled = from();
        break;
    default:
        break;
    }
    confirmButton()->setEnabled(filled && quantityPasses && rowsTaken);
}

void ProductDocumentView::setReadOnly(bool readOnly)
{
    DocumentEditorView::setReadOnly(readOnly);
    m_rowsModel->setReadOnly(readOnly);
    // The counterparty's name is never typed, but a locked form greys it as the rest.
    const QList<QWidget *> inputs = {
        m_date,     m_stockFrom, m_stockTo,  m_contragentField, m_selectContragent, m_clearContragent,
        m_vatCheck, m_gstCheck,  m_shipment, m_deferment,       m_discount,         m_discountSlider,
        m_deleteRow};
    for (QWidget *input : inputs)
        input->setEnabled(!readOnly);
    m_table->setSelectionMode(readOnly ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed);
    m_table->setAcceptDrops(!readOnly);
    if (readOnly)
        m_table->clearSelection();
}
