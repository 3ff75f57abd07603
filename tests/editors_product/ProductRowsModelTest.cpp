#include "ProductRowsModel.h"

#include <DocType.h>
#include <NumberField.h>
#include <Product.h>
#include <ProductDocument.h>
#include <TestPrinting.h>
#include <WithLocale.h>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QLoggingCategory>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// What the model tester finds wrong, as it finds it (its warnings), instead of ending the run.
class TesterFindings
{
public:
    TesterFindings()
    {
        s_findings = &m_findings;
        s_previous = qInstallMessageHandler(&record);
    }
    ~TesterFindings()
    {
        qInstallMessageHandler(s_previous);
        s_findings = nullptr;
    }
    const QStringList &findings() const { return m_findings; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_findings && context.category &&
            QLatin1String(context.category) == QLatin1String("qt.modeltest"))
            s_findings->append(message);
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList *s_findings = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_findings;
};

std::unique_ptr<Product> product(qint64 id, const QString &name, double price, double baseCost)
{
    auto made = std::make_unique<Product>();
    made->setId(id);
    made->setName(name);
    made->setPriceCost(price);
    made->setBaseCost(baseCost);
    made->setVatRate(20);
    return made;
}

// A document of the kind in the model, under the model tester.
class ProductRowsModelTest : public ::testing::Test
{
protected:
    void open(DocType kind)
    {
        document.setDocTypeAndTypeID(kind);
        model.setDocument(&document);
        model.setProductResolver([this](const QString &identifier) -> const Product * {
            for (const auto &known : {apple.get(), pear.get()})
                if (identifier == QStringLiteral("Product_%1").arg(known->id()))
                    return known;
            return nullptr;
        });
    }
    QString shown(int row, const char *column) const
    {
        return model.index(row, ProductRowsModel::column(QLatin1String(column))).data().toString();
    }
    QModelIndex cell(int row, const char *column) const
    {
        return model.index(row, ProductRowsModel::column(QLatin1String(column)));
    }
    static std::unique_ptr<QMimeData> dragOf(const QString &text)
    {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        return data;
    }

    TesterFindings tester;
    ProductDocument document;
    ProductRowsModel model;
    QAbstractItemModelTester check{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
    std::unique_ptr<Product> apple = product(1, QStringLiteral("Apple"), 10, 6);
    std::unique_ptr<Product> pear = product(2, QStringLiteral("Pear"), 4, 3);
};

} // namespace

// Rows come by drops and adds, grow by a second add of the same product, and go; the model
// tells its views each change as the tester expects.
TEST_F(ProductRowsModelTest, RowsComeGrowAndGoAsTheViewsAreTold)
{
    open(DocType::SellProduct);
    QSignalSpy edited(&model, &ProductRowsModel::rowsEdited);
    EXPECT_TRUE(model.dropMimeData(dragOf("Product_1").get(), Qt::CopyAction, -1, -1, {}));
    EXPECT_TRUE(model.addProduct(*pear));
    EXPECT_TRUE(model.canDropMimeData(dragOf("Product_1").get(), Qt::CopyAction, -1, -1, {}));
    EXPECT_TRUE(model.dropMimeData(dragOf("Product_1").get(), Qt::CopyAction, 0, 0, {}));
    EXPECT_FALSE(model.canDropMimeData(dragOf("Product_9").get(), Qt::CopyAction, -1, -1, {}));
    EXPECT_FALSE(model.dropMimeData(dragOf("plain text").get(), Qt::CopyAction, -1, -1, {}));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(edited.count(), 3);
    EXPECT_EQ(shown(0, "number"), "1");
    EXPECT_EQ(shown(0, "name"), "Apple");
    EXPECT_EQ(shown(0, "amount"), "2.00");
    EXPECT_EQ(shown(0, "total"), "20.00");
    EXPECT_EQ(shown(1, "name"), "Pear");
    EXPECT_EQ(shown(1, "number"), "2");
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0) << "a table: no row has children";

    // The last row: column 0 ("#") is the row's place, which the tester takes for the row's own
    // value, so a row with rows after it would be reported as renumbered.
    model.removeRowAt(1);
    model.removeRowAt(5); // no such row
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(shown(0, "name"), "Apple");
    model.setTaxMode(ProductDocumentTotals::TaxMode::Vat);
    EXPECT_EQ(shown(0, "vatPercent"), "20.00%");
    model.setColumnTitle(QStringLiteral("price"), QStringLiteral("Price, €"));
    EXPECT_EQ(model.headerData(ProductRowsModel::column("price"), Qt::Horizontal).toString(), "Price, €");
    model.removeRowAt(0);
    EXPECT_EQ(model.rowCount(), 0);
    model.setDocument(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(tester.findings(), QStringList());
}

// Quantities and prices typed into cells are read as a number field reads them; what is no
// number leaves the row as it was and only marks the cell (a view redraws its look, no value).
TEST_F(ProductRowsModelTest, TypedQuantitiesAndPricesAreReadAsNumberFieldsReadThem)
{
    open(DocType::BuyProduct);
    ASSERT_TRUE(model.addProduct(*apple));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct
    {
        QLocale locale;
        const char *column;
        QVariant typed;
        std::optional<double> taken;
    } cases[] = {
        {english, "amount", QStringLiteral("1,500.5"), 1500.5},
        {german, "amount", QStringLiteral("1.500,5"), 1500.5},
        {german, "amount", QStringLiteral("2,5"), 2.5},
        {german, "amount", QString(), 0.0},
        {german, "amount", 7, 7.0},
        {german, "amount", QStringLiteral("12abc"), std::nullopt},
        {english, "amount", QStringLiteral("2,5"), std::nullopt},
        {english, "amount", QStringLiteral("1e400"), std::nullopt},
        {english, "amount", 1e14, std::nullopt},
        {german, "price", QStringLiteral("12,25"), 12.25},
        {english, "price", QStringLiteral("nan"), std::nullopt},
    };
    for (const auto &c : cases) {
        const WithLocale locale(c.locale);
        const std::string where =
            c.locale.name().toStdString() + " " + c.column + " " + c.typed.toString().toStdString();
        ProductDocumentRow *row = document.rows().front();
        const double amountBefore = row->amount();
        const double priceBefore = row->priceCost();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        EXPECT_EQ(model.setData(cell(0, c.column), c.typed), c.taken.has_value()) << where;
        const double now =
            QLatin1String(c.column) == QLatin1String("amount") ? row->amount() : row->priceCost();
        const double before = QLatin1String(c.column) == QLatin1String("amount") ? amountBefore : priceBefore;
        EXPECT_EQ(now, c.taken.value_or(before)) << where;
        ASSERT_EQ(changed.count(), 1) << where;
        // A refusal redraws the mark's roles only; an accepted edit the whole row.
        EXPECT_EQ(changed.front().at(2).value<QList<int>>().isEmpty(), c.taken.has_value()) << where;
        // What a cell gives its editor reads back as the same number.
        EXPECT_TRUE(model.setData(cell(0, c.column), cell(0, c.column).data(Qt::EditRole))) << where;
        EXPECT_EQ(QLatin1String(c.column) == QLatin1String("amount") ? row->amount() : row->priceCost(),
                  c.taken.value_or(before))
            << where << ": read back";
    }
    EXPECT_EQ(document.rows().front()->baseCost(), 12.25) << "in a purchase the base cost follows the price";
    EXPECT_EQ(tester.findings(), QStringList());
}

// A refused quantity or price marks its cell as a number field is marked: the old value shown,
// red on the refused colour, the refused text in the tip; the next accepted edit of that cell
// takes the mark away, and other cells and rows never carry it.
TEST_F(ProductRowsModelTest, RefusedNumbersMarkTheirCellUntilTheNextAcceptedEdit)
{
    open(DocType::SellProduct);
    ASSERT_TRUE(model.addProduct(*apple));
    ASSERT_TRUE(model.addProduct(*pear));
    const auto marked = [this](int row, const char *column) {
        const QModelIndex at = cell(row, column);
        return at.data(Qt::ForegroundRole).value<QColor>() == NumberField::refusedTextColor() &&
               at.data(Qt::BackgroundRole).value<QColor>() == NumberField::refusedBaseColor();
    };
    for (const char *column : {"amount", "price"}) {
        for (const QString &typed : {QStringLiteral("1e30"), QStringLiteral("nan"), QStringLiteral("abc")}) {
            const std::string where = std::string(column) + " " + typed.toStdString();
            const QString before = shown(0, column);
            EXPECT_FALSE(model.setData(cell(0, column), typed)) << where;
            EXPECT_EQ(shown(0, column), before) << where;
            EXPECT_TRUE(marked(0, column)) << where;
            EXPECT_EQ(cell(0, column).data(Qt::ToolTipRole).toString(), NumberField::notANumberText(typed))
                << where;
            EXPECT_FALSE(marked(1, column)) << where << ": another row";
        }
        EXPECT_TRUE(model.setData(cell(0, column), QStringLiteral("3"))) << column;
        EXPECT_FALSE(marked(0, column)) << column;
        EXPECT_FALSE(cell(0, column).data(Qt::ToolTipRole).isValid()) << column;
    }
    EXPECT_EQ(document.rows().front()->amount(), 3.0);
    EXPECT_EQ(document.rows().front()->priceCost(), 3.0);

    // A mark belongs to its row: it goes with the row, and a row taking its place carries none.
    EXPECT_FALSE(model.setData(cell(1, "price"), QStringLiteral("abc")));
    model.removeRowAt(1);
    ASSERT_TRUE(model.addProduct(*pear));
    EXPECT_FALSE(marked(1, "price"));
    EXPECT_FALSE(model.setData(cell(0, "amount"), QStringLiteral("abc")));
    model.setDocument(&document);
    EXPECT_FALSE(marked(0, "amount")) << "a document set afresh starts unmarked";
    EXPECT_EQ(tester.findings(), QStringList());
}

// Only a quantity, a price and the shipment mark are edited; a read-only or confirmed
// document takes nothing.
TEST_F(ProductRowsModelTest, OnlyAnOpenDocumentsQuantityPriceAndShipmentAreEdited)
{
    open(DocType::BuyProduct);
    ASSERT_TRUE(model.addProduct(*apple));
    for (const QString &identifier : ProductRowsModel::identifiers()) {
        const QModelIndex index = model.index(0, ProductRowsModel::column(identifier));
        const bool editable = identifier == "amount" || identifier == "price";
        EXPECT_EQ(model.flags(index).testFlag(Qt::ItemIsEditable), editable) << identifier.toStdString();
        EXPECT_EQ(model.flags(index).testFlag(Qt::ItemIsUserCheckable), identifier == "includeShipment")
            << identifier.toStdString();
        if (!editable) {
            EXPECT_FALSE(model.setData(index, QStringLiteral("3"))) << identifier.toStdString();
        }
    }
    EXPECT_TRUE(model.setData(cell(0, "includeShipment"), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(cell(0, "includeShipment").data(Qt::CheckStateRole).toInt(), Qt::Checked);

    for (const bool confirmed : {false, true}) {
        model.setReadOnly(!confirmed);
        document.setConfirmed(confirmed);
        EXPECT_FALSE(model.setData(cell(0, "amount"), QStringLiteral("9"))) << confirmed;
        EXPECT_FALSE(model.addProduct(*pear)) << confirmed;
        EXPECT_FALSE(model.dropMimeData(dragOf("Product_2").get(), Qt::CopyAction, -1, -1, {})) << confirmed;
        model.removeRowAt(0);
        EXPECT_EQ(model.rowCount(), 1) << confirmed;
        EXPECT_FALSE(model.flags(cell(0, "amount")).testFlag(Qt::ItemIsEditable)) << confirmed;
    }
    EXPECT_EQ(document.rows().front()->amount(), 1.0);
    EXPECT_EQ(tester.findings(), QStringList());
}
