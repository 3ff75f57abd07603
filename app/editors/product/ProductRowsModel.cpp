#include "ProductRowsModel.h"

#include "ProductDocumentTotals.h"

#include <Formatting.h>
#include <ProductDocument.h>
#include <RecordCopy.h>
#include <RecordItemRole.h>

#include <QMimeData>

ProductRowsModel::ProductRowsModel(QObject *parent) : QAbstractTableModel(parent) {}

void ProductRowsModel::setDocument(ProductDocument *document)
{
    beginResetModel();
    m_document = document;
    endResetModel();
}

void ProductRowsModel::reload()
{
    beginResetModel();
    endResetModel();
}

bool ProductRowsModel::addProduct(const Product &product)
{
    if (!m_document || m_readOnly)
        return false;
    const QList<ProductDocumentRow *> rows = m_document->rows();
    if (ProductDocumentRow *existing = ProductDocumentTotals::rowWithProduct(rows, product.id())) {
        existing->setAmount(existing->amount() + 1);
    } else {
        auto *row = new ProductDocumentRow;
        row->insertProduct(RecordCopy::copyOf(product).release());
        row->setVatRate(product.vatRate());
        row->setGstRate(product.gstRate());
        row->setAmount(1);
        m_document->appendRow(row);
    }
    reload();
    emit rowsEdited();
    return true;
}

void ProductRowsModel::removeRowAt(int row)
{
    if (!m_document || m_readOnly || row < 0 || row >= rowCount())
        return;
    QObjectList rows = m_document->documentRows();
    delete rows.takeAt(row);
    m_document->setDocumentRows(rows);
    reload();
    emit rowsEdited();
}

int ProductRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_document ? 0 : int(m_document->rows().size());
}

int ProductRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProductRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const ProductDocumentRow *row = m_document->rows().value(index.row());
    if (!row)
        return {};
    switch (index.column()) {
    case Name:
        return row->product() ? row->product()->name() : QString();
    case Amount:
        return role == Qt::EditRole ? QVariant(row->amount())
                                    : QVariant(Formatting::amountText(row->amount()));
    case Price:
        return role == Qt::EditRole ? QVariant(row->priceCost())
                                    : QVariant(Formatting::amountText(row->priceCost()));
    case Sum:
        return Formatting::amountText(row->innerPriceCostSum());
    default:
        return {};
    }
}

QVariant ProductRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == roleNumber(RecordItemRole::ColumnIdentifier)) {
        static const QStringList identifiers{QStringLiteral("name"), QStringLiteral("amount"),
                                             QStringLiteral("price"), QStringLiteral("total")};
        return identifiers.value(section);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Product");
    case Amount:
        return tr("Amount");
    case Price:
        return tr("Price");
    case Sum:
        return tr("Sum");
    default:
        return {};
    }
}

Qt::ItemFlags ProductRowsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    if (!m_readOnly && (index.column() == Amount || index.column() == Price))
        result |= Qt::ItemIsEditable;
    return result;
}

bool ProductRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || m_readOnly || !m_document)
        return false;
    ProductDocumentRow *row = m_document->rows().value(index.row());
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!row || !isNumber)
        return false;
    if (index.column() == Amount)
        row->setAmount(number);
    else if (index.column() == Price)
        row->setPriceCost(number);
    else
        return false;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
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
    if (!data || !m_resolver || m_readOnly || !data->hasText())
        return nullptr;
    return m_resolver(data->text());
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
