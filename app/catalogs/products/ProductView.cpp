#include "ProductView.h"

#include "CatalogOutline.h"
#include "Formatting.h"
#include "Product.h"
#include "ProductGroup.h"
#include "ProductViewController.h"
#include "RecordTreeItemModel.h"
#include "TableExport.h"

#include <CatalogAddButton.h>

#include <QHBoxLayout>

namespace {
const QString nameColumn = QStringLiteral("name");
const QString hiddenColumn = QStringLiteral("hidden");
const QString intangibleColumn = QStringLiteral("intangible");
const QString descriptionColumn = QStringLiteral("description");

const Product *productOf(const QObject &record)
{
    return qobject_cast<const Product *>(&record);
}

// A column that group rows leave blank.
RecordColumn productColumn(const QString &identifier, const QString &title,
                           std::function<QString(const Product &)> text = {})
{
    RecordColumn column = RecordColumn::plain(identifier, title);
    column.value = [identifier](const QObject &record) {
        const Product *product = productOf(record);
        return product ? product->valueForIdentifier(identifier) : QVariant();
    };
    if (text) {
        column.text = [text](const QObject &record, const QVariant &) {
            const Product *product = productOf(record);
            return product ? text(*product) : QString();
        };
        column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    return column;
}
} // namespace

ProductView::ProductView(QWidget *parent) : CatalogPage(parent)
{
    setName(tr("Products Catalog"));
    setTip(tr("Products Catalog"));
    setTitleColor(QColor::fromRgbF(0.196f, 0.396f, 0.282f, 1.0f));

    m_model = new RecordTreeItemModel(
        columns(),
        [](const QObject &record) {
            // Asked once per row: a virtual call, where a failed cast would walk the classes.
            const auto &node = static_cast<const ProductModel &>(record);
            if (!node.isGroup())
                return QList<QObject *>();
            const QList<ProductModel *> children = static_cast<const ProductGroup &>(node).children();
            return QList<QObject *>(children.cbegin(), children.cend());
        },
        this);
    m_model->setGroupRowTest(
        [](const QObject &record) { return qobject_cast<const ProductGroup *>(&record); });
    m_model->setDropHandlers(
        [this](const QString &text, QObject *target) {
            return m_controller &&
                   m_controller->catalog().canMove(text, qobject_cast<ProductModel *>(target));
        },
        [this](const QString &text, QObject *target) {
            if (m_controller)
                m_controller->moveNode(text, qobject_cast<ProductModel *>(target));
        });
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sort(identifier, order); });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setSortableColumns({nameColumn});
    outline->enableDragAndDrop();
    outline->setColumnWidth(0, 240);
    for (const QString &stock : {QStringLiteral("amount"), QStringLiteral("reserve")})
        outline->setColumnHidden(m_model->cells().indexOf(stock), true);

    m_addButton = new CatalogAddButton(tr("Add"), this);
    m_addButton->addChoice(tr("Add New Product"), m_controller, &ProductViewController::addProduct);
    m_addButton->addChoice(tr("Add New Product Group"), m_controller,
                           &ProductViewController::addProductGroup);
    buttonBar()->insertWidget(0, m_addButton);
    routeEdit(m_controller, &ProductViewController::editProduct);
}

QList<RecordColumn> ProductView::columns()
{
    auto amount = [](const Decimal &value) { return Formatting::amountText(value); };
    auto number = [](double value) { return Formatting::localPlainNumberText(value); };
    RecordColumn name = RecordColumn::plain(nameColumn, tr("Name"));
    RecordColumn description = RecordColumn::plain(descriptionColumn, tr("Description"));
    description.value = [](const QObject &record) {
        return QVariant(static_cast<const ProductModel &>(record).descriptionString());
    };
    RecordColumn hidden = RecordColumn::checkBox(hiddenColumn, tr("Hidden"));
    hidden.value = [](const QObject &record) {
        return QVariant(static_cast<const ProductModel &>(record).isHidden() ? 1 : 0);
    };
    hidden.setValue = [this](QObject &record, const QVariant &value) {
        return setFlag(record, hiddenColumn, value);
    };
    RecordColumn intangible = RecordColumn::checkBox(intangibleColumn, tr("Intangible"));
    intangible.value = [](const QObject &record) {
        const Product *product = productOf(record);
        return product ? QVariant(product->isIntangible() ? 1 : 0) : QVariant();
    };
    intangible.setValue = [this](QObject &record, const QVariant &value) {
        return productOf(record) && setFlag(record, intangibleColumn, value);
    };
    return {name,
            productColumn(QStringLiteral("measurementName"), tr("Unit")),
            productColumn(QStringLiteral("packName"), tr("Pack")),
            productColumn(QStringLiteral("packAmount"), tr("In pack"),
                          [number](const Product &p) { return number(p.packAmount()); }),
            productColumn(QStringLiteral("baseCost"), tr("Base cost"),
                          [amount](const Product &p) { return amount(p.innerBaseCost()); }),
            productColumn(QStringLiteral("priceCost"), tr("Price"),
                          [amount](const Product &p) { return amount(p.innerPriceCost()); }),
            description,
            hidden,
            intangible,
            productColumn(QStringLiteral("vatRate"), tr("VAT"),
                          [number](const Product &p) { return number(p.vatRate()); }),
            productColumn(QStringLiteral("gstRate"), tr("GST"),
                          [number](const Product &p) { return number(p.gstRate()); }),
            productColumn(QStringLiteral("amount"), tr("Amount"),
                          [number](const Product &p) { return number(p.stockRow()->amount()); }),
            productColumn(QStringLiteral("reserve"), tr("Reserve"),
                          [number](const Product &p) { return number(p.stockRow()->amountReserved()); })};
}

void ProductView::setController(ProductViewController *controller)
{
    m_controller = controller;
}

bool ProductView::setFlag(QObject &record, const QString &identifier, const QVariant &value)
{
    if (!m_controller)
        return false;
    const bool on = value.toInt() == 1;
    if (auto *group = qobject_cast<ProductGroup *>(&record)) {
        group->setIsHidden(on);
        return m_controller->updateProductGroup(*group, {QStringLiteral("isHidden")});
    }
    auto &product = static_cast<Product &>(record);
    const bool hidden = identifier == hiddenColumn;
    if (hidden)
        product.setIsHidden(on);
    else
        product.setIsIntangible(on);
    // Not stored: the controller has read the tree again from storage.
    return m_controller->updateProduct(
        product, {hidden ? QStringLiteral("isHidden") : QStringLiteral("isIntangible")});
}

void ProductView::sort(const QString &identifier, Qt::SortOrder order)
{
    if (!m_controller || identifier != nameColumn)
        return;
    m_controller->catalog().sortByName(order);
    const QList<ProductModel *> &roots = m_controller->catalog().products();
    m_model->refresh(QList<QObject *>(roots.begin(), roots.end()));
}

const QStringList &ProductView::exportedColumns()
{
    static const QStringList identifiers{nameColumn,
                                         QStringLiteral("measurementName"),
                                         QStringLiteral("packName"),
                                         QStringLiteral("packAmount"),
                                         QStringLiteral("baseCost"),
                                         QStringLiteral("priceCost"),
                                         descriptionColumn,
                                         hiddenColumn};
    return identifiers;
}

QStringList ProductView::exportCells(const QObject &record) const
{
    const auto &node = static_cast<const ProductModel &>(record);
    QStringList cells{node.name()};
    if (const Product *product = productOf(record)) {
        cells << product->measurementName() << product->packName()
              << Formatting::amountText(product->innerPackAmount())
              << Formatting::amountText(product->innerBaseCost())
              << Formatting::amountText(product->innerPriceCost()) << product->descriptionString();
    } else {
        for (int blank = 0; blank < 6; ++blank)
            cells << QString();
    }
    cells << (node.isHidden() ? QStringLiteral("yes") : QStringLiteral("no"));
    return cells;
}

void ProductView::exportToExcel()
{
    QStringList titles;
    for (const QString &identifier : exportedColumns())
        titles << m_model->headerData(m_model->cells().indexOf(identifier), Qt::Horizontal).toString();
    TableExport::save(TableExport::html(titles, exportRows()));
}
