#pragma once

#include <QAbstractTableModel>

#include <functional>

class Product;
class ProductDocument;

// The rows table of a product document: computed from the rows, an edit of the quantity or the
// price goes straight into the row. A product dropped on the table (drag text "Product_<id>")
// adds one to the row that carries it, or a new row.
class ProductRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Name, Amount, Price, Sum, ColumnCount };
    // Resolves a drag identifier to a product the table may take (nullptr refuses the drop).
    using ProductResolver = std::function<const Product *(const QString &identifier)>;

    explicit ProductRowsModel(QObject *parent = nullptr);

    void setDocument(ProductDocument *document);
    void setProductResolver(ProductResolver resolver) { m_resolver = std::move(resolver); }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    void reload();

    // Adds one of the product: to the row that carries it or as a new row.
    bool addProduct(const Product &product);
    void removeRowAt(int row);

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
    // Rows, quantities or prices changed: the totals and the form check follow.
    void rowsEdited();

private:
    const Product *productOf(const QMimeData *data) const;

    ProductDocument *m_document = nullptr;
    ProductResolver m_resolver;
    bool m_readOnly = false;
};
