#pragma once

#include "ProductDocumentTotals.h"

#include <QAbstractTableModel>
#include <QHash>

#include <functional>
#include <optional>
#include <utility>

class Product;
class ProductDocument;
class ProductDocumentRow;

// The rows table of a product document, computed from the rows and the tax mode: each column
// is known by its identifier ("number", "name", "amount", "measurement", "packs", "price",
// "vatPercent", "vat", "totalNet", "total", "includeShipment"). An edit of the quantity, the
// price or the shipment flag goes straight into the row. A product dropped on the table (drag
// text "Product_<id>") adds one to the row that carries it, or a new row priced by the kind.
// A typed quantity or price that is no number the row can keep is refused as a number field
// refuses it: the row keeps its value and the cell is marked (red, the refused text in its tool
// tip) until the next accepted edit of that cell.
class ProductRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Resolves a drag identifier to a product the table may take (nullptr refuses the drop).
    using ProductResolver = std::function<const Product *(const QString &identifier)>;

    explicit ProductRowsModel(QObject *parent = nullptr);

    // The column identifiers in table order.
    static const QStringList &identifiers();
    static int column(const QString &identifier) { return int(identifiers().indexOf(identifier)); }
    static QString identifier(int column) { return identifiers().value(column); }

    void setDocument(ProductDocument *document);
    ProductDocument *document() const { return m_document; }
    void setProductResolver(ProductResolver resolver) { m_resolver = std::move(resolver); }
    void setTaxMode(ProductDocumentTotals::TaxMode mode);
    ProductDocumentTotals::TaxMode taxMode() const { return m_taxMode; }
    void setColumnTitle(const QString &identifier, const QString &title);
    QString columnTitle(const QString &identifier) const { return m_titles.value(identifier); }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    void reload();

    // The cell's value as a number or a text, by the column identifier and the tax mode;
    // quantities and money as the row's decimals.
    QVariant cellValue(int row, const QString &identifier) const;

    // Adds one of the product: to the row that carries it or as a new row.
    bool addProduct(const Product &product);
    // What a drop of the drag text does: the row that carries the product afterwards, or -1
    // when the table takes no such product.
    int addDragged(const QString &identifier);
    // Takes the row out of the document (storage is the controller's).
    void removeRowAt(int row);
    // Why a cell of the rows holds a refused number (its tip, the first by row and column); ""
    // when none does. The row still holds the older value, so the document is not to be stored.
    QString refusal() const;
    // The cell of that refusal; invalid when none.
    QModelIndex refusedCell() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

signals:
    // Rows, quantities or prices changed, or a typed one was refused: the totals and the form
    // check follow.
    void rowsEdited();

private:
    const Product *productOf(const QMimeData *data) const;
    const Product *resolve(const QString &identifier) const;
    bool accepts() const;
    ProductDocumentRow *rowAt(int row) const;
    void refreshRow(int row);
    QString displayText(const QString &identifier, const QVariant &value) const;
    std::optional<Decimal> figure(const ProductDocumentRow &row, const QString &identifier) const;
    bool editRow(ProductDocumentRow &row, const QString &identifier, const QVariant &value);
    QVariant refusalMark(const QModelIndex &index, int role) const;
    void markRefusal(const QModelIndex &index, const QVariant &typed);
    using CellKey = std::pair<const ProductDocumentRow *, QString>;
    CellKey cellKey(const QModelIndex &index) const
    {
        return {rowAt(index.row()), identifier(index.column())};
    }

    ProductDocument *m_document = nullptr;
    ProductResolver m_resolver;
    ProductDocumentTotals::TaxMode m_taxMode = ProductDocumentTotals::TaxMode::None;
    QHash<QString, QString> m_titles;
    bool m_readOnly = false;
    QHash<CellKey, QString> m_refusedTexts;
};
