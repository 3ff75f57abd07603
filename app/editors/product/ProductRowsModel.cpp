#include "ProductRowsModel.h"

#include "ProductRowPricing.h"

#include <DocType.h>
#include <Formatting.h>
#include <NumberField.h>
#include <ProductDocument.h>
#include <RecordCopy.h>
#include <RecordItemRole.h>

#include <QMimeData>

using ProductDocumentTotals::TaxMode;

namespace {
const QString shipmentColumn = QStringLiteral("includeShipment");

bool isTextColumn(const QString &identifier)
{
    return identifier == QLatin1String("name") || identifier == QLatin1String("measurement");
}
} // namespace

ProductRowsModel::ProductRowsModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_titles = {{QStringLiteral("number"), tr("#")},
                {QStringLiteral("name"), tr("Name")},
                {QStringLiteral("amount"), tr("Amount")},
                {QStringLiteral("measurement"), tr("Unit")},
                {QStringLiteral("packs"), tr("Packs")},
                {QStringLiteral("price"), tr("Price")},
                {QStringLiteral("vatPercent"), tr("VAT %")},
                {QStringLiteral("vat"), tr("VAT")},
                {QStringLiteral("totalNet"), tr("Net")},
                {QStringLiteral("total"), tr("Total")},
                {shipmentColumn, tr("Shipment")}};
}

const QStringList &ProductRowsModel::identifiers()
{
    static const QStringList list = {
        QStringLiteral("number"),     QStringLiteral("name"),  QStringLiteral("measurement"),
        QStringLiteral("amount"),     QStringLiteral("packs"), QStringLiteral("price"),
        QStringLiteral("vatPercent"), QStringLiteral("vat"),   QStringLiteral("totalNet"),
        QStringLiteral("total"),      shipmentColumn};
    return list;
}

void ProductRowsModel::setDocument(ProductDocument *document)
{
    beginResetModel();
    m_document = document;
    m_refusedTexts.clear();
    endResetModel();
}

void ProductRowsModel::setTaxMode(TaxMode mode)
{
    m_taxMode = mode;
    reload();
}

void ProductRowsModel::setColumnTitle(const QString &identifier, const QString &title)
{
    m_titles.insert(identifier, title);
    const int section = column(identifier);
    if (section >= 0)
        emit headerDataChanged(Qt::Horizontal, section, section);
}

// The values changed, not the rows (those come and go through addProduct and removeRowAt):
// the selection stays.
void ProductRowsModel::reload()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// One row's values changed: the selection and the rows stay where they are.
void ProductRowsModel::refreshRow(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

ProductDocumentRow *ProductRowsModel::rowAt(int row) const
{
    return m_document ? m_document->rows().value(row) : nullptr;
}

QVariant ProductRowsModel::cellValue(int rowIndex, const QString &identifier) const
{
    const ProductDocumentRow *row = rowAt(rowIndex);
    if (!row)
        return QString();
    if (identifier == QLatin1String("number"))
        return rowIndex + 1;
    if (identifier == shipmentColumn)
        return row->includeShipment() ? 1 : 0;
    const bool gst = m_taxMode == TaxMode::Gst;
    const bool vat = m_taxMode == TaxMode::Vat;
    if (identifier == QLatin1String("vatPercent"))
        return gst   ? row->valueForIdentifier(QStringLiteral("gstRate"))
               : vat ? row->valueForIdentifier(QStringLiteral("vatRate"))
                     : QVariant(0);
    if (const std::optional<Decimal> value = figure(*row, identifier))
        return QVariant::fromValue(*value);
    return row->valueForIdentifier(identifier);
}

std::optional<Decimal> ProductRowsModel::figure(const ProductDocumentRow &row,
                                                const QString &identifier) const
{
    const bool gst = m_taxMode == TaxMode::Gst;
    const bool vat = m_taxMode == TaxMode::Vat;
    if (identifier == QLatin1String("amount"))
        return row.innerAmount();
    if (identifier == QLatin1String("price"))
        return row.innerPriceCost();
    if (identifier == QLatin1String("packs"))
        return row.packs();
    if (identifier == QLatin1String("vat"))
        return gst ? row.gstValue() : vat ? row.vatValue() : Decimal();
    if (identifier == QLatin1String("totalNet"))
        return vat ? row.beforeVatValue() : row.innerPriceCostSum();
    if (identifier == QLatin1String("total"))
        return gst ? row.plusGST() : row.innerPriceCostSum();
    return std::nullopt;
}

bool ProductRowsModel::accepts() const
{
    return m_document && !m_readOnly && !m_document->confirmed();
}

bool ProductRowsModel::addProduct(const Product &product)
{
    if (!accepts())
        return false;
    const QList<ProductDocumentRow *> rows = m_document->rows();
    if (ProductDocumentRow *existing = ProductDocumentTotals::rowWithProduct(rows, product.id())) {
        existing->setAmount(existing->amount() + 1);
        refreshRow(int(rows.indexOf(existing)));
    } else {
        auto *row = new ProductDocumentRow;
        row->insertProduct(RecordCopy::copyOf(product).release());
        row->setAmount(1);
        ProductRowPricing::priceNewRow(*row, product, m_document->docTypeID(), m_document->contragent());
        row->setDocID(m_document->id());
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size()));
        m_document->appendRow(row);
        endInsertRows();
    }
    emit rowsEdited();
    return true;
}

int ProductRowsModel::addDragged(const QString &identifier)
{
    const Product *product = resolve(identifier);
    if (!product || !addProduct(*product))
        return -1;
    const QList<ProductDocumentRow *> rows = m_document->rows();
    return int(rows.indexOf(ProductDocumentTotals::rowWithProduct(rows, product->id())));
}

void ProductRowsModel::removeRowAt(int row)
{
    if (!accepts() || row < 0 || row >= rowCount())
        return;
    QObjectList rows = m_document->documentRows();
    // The document deletes the row it no longer lists (it must still be alive for that).
    const ProductDocumentRow *removed = rowAt(row);
    for (const QString &identifier : identifiers())
        m_refusedTexts.remove({removed, identifier});
    rows.removeAt(row);
    beginRemoveRows(QModelIndex(), row, row);
    m_document->setDocumentRows(rows);
    endRemoveRows();
    emit rowsEdited();
}

int ProductRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_document ? 0 : int(m_document->rows().size());
}

int ProductRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(identifiers().size());
}

QString ProductRowsModel::displayText(const QString &identifier, const QVariant &value) const
{
    if (identifier == QLatin1String("number") || isTextColumn(identifier))
        return value.toString();
    if (identifier == QLatin1String("vatPercent"))
        return Formatting::percentText(value.toDouble());
    return Formatting::amountText(value.value<Decimal>());
}

QVariant ProductRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QString id = identifier(index.column());
    if (id == shipmentColumn) {
        if (role == Qt::CheckStateRole)
            return cellValue(index.row(), id).toInt() ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return displayText(id, cellValue(index.row(), id));
    case Qt::EditRole:
        // A text, so the cell is edited in a plain line (a spin box would cap the number).
        return id == QLatin1String("amount") || id == QLatin1String("price")
                   ? QVariant(Formatting::typingText(cellValue(index.row(), id).toDouble()))
                   : cellValue(index.row(), id);
    case Qt::TextAlignmentRole:
        return isTextColumn(id) ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return refusalMark(index, role);
    }
}

QVariant ProductRowsModel::refusalMark(const QModelIndex &index, int role) const
{
    const auto refused = m_refusedTexts.constFind(cellKey(index));
    if (refused == m_refusedTexts.constEnd())
        return {};
    switch (role) {
    case Qt::ToolTipRole:
        return NumberField::notANumberText(*refused);
    case Qt::ForegroundRole:
        return NumberField::refusedTextColor();
    case Qt::BackgroundRole:
        return NumberField::refusedBaseColor();
    default:
        return {};
    }
}

// The mark goes with the cell's next accepted edit; the row keeps its value, so only the mark
// is news to the views. The form check hears of it: the document is not to be stored so.
void ProductRowsModel::markRefusal(const QModelIndex &index, const QVariant &typed)
{
    m_refusedTexts.insert(cellKey(index), typed.toString());
    emit dataChanged(index, index, {Qt::ToolTipRole, Qt::ForegroundRole, Qt::BackgroundRole});
    emit rowsEdited();
}

QString ProductRowsModel::refusal() const
{
    return refusalMark(refusedCell(), Qt::ToolTipRole).toString();
}

QModelIndex ProductRowsModel::refusedCell() const
{
    if (m_refusedTexts.isEmpty())
        return {};
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (m_refusedTexts.contains(cellKey(index(row, column))))
                return index(row, column);
        }
    }
    return {};
}

QVariant ProductRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == roleNumber(RecordItemRole::ColumnIdentifier))
        return identifier(section);
    return role == Qt::DisplayRole ? QVariant(m_titles.value(identifier(section))) : QVariant();
}

Qt::ItemFlags ProductRowsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    if (!index.isValid())
        return result;
    if (!accepts())
        return (result & ~Qt::ItemIsSelectable);
    const QString id = identifier(index.column());
    if (id == QLatin1String("amount") || id == QLatin1String("price"))
        result |= Qt::ItemIsEditable;
    if (id == shipmentColumn)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

bool ProductRowsModel::editRow(ProductDocumentRow &row, const QString &identifier, const QVariant &value)
{
    // Typed text is read in the user's locale, an emptied cell is 0; a text that is no number,
    // or a number that cannot be stored, leaves the row as it was.
    const std::optional<double> typed = Formatting::typedValue(value);
    if (!typed)
        return false;
    const double number = *typed;
    if (identifier == QLatin1String("amount")) {
        row.setAmount(number);
        return true;
    }
    if (identifier == QLatin1String("price")) {
        row.setPriceCost(number);
        // In a purchase or an addition the base cost follows the price.
        const qint64 kind = m_document->docTypeID();
        if (kind == DocType::BuyProduct || kind == DocType::AddProduct)
            row.setBaseCost(number);
        return true;
    }
    return false;
}

bool ProductRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    ProductDocumentRow *row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row || !accepts())
        return false;
    const QString id = identifier(index.column());
    if (id == shipmentColumn && role == Qt::CheckStateRole) {
        // The flag only tells posting which rows share the shipment: the totals stay.
        row->setIncludeShipment(value.toInt() == Qt::Checked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (!editRow(*row, id, value)) {
        markRefusal(index, value);
        return false;
    }
    m_refusedTexts.remove(cellKey(index));
    // Not a reset: the row stays selected and the view keeps the editor that sent the value.
    refreshRow(index.row());
    emit rowsEdited();
    return true;
}

QStringList ProductRowsModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

Qt::DropActions ProductRowsModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

const Product *ProductRowsModel::productOf(const QMimeData *data) const
{
    return data && data->hasText() ? resolve(data->text()) : nullptr;
}

const Product *ProductRowsModel::resolve(const QString &identifier) const
{
    return m_resolver && accepts() ? m_resolver(identifier) : nullptr;
}

bool ProductRowsModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int,
                                       const QModelIndex &) const
{
    return productOf(data) != nullptr;
}

bool ProductRowsModel::dropMimeData(const QMimeData *data, Qt::DropAction, int, int, const QModelIndex &)
{
    const Product *product = productOf(data);
    return product && addProduct(*product);
}
