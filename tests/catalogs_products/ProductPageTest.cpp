#include "ProductProject.h"

#include <CatalogAddButton.h>
#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <LockedAmountField.h>
#include <Measurement.h>
#include <MeasurementEditor.h>
#include <MeasurementViewController.h>
#include <NotificationCenter.h>
#include <OtherProcess.h>
#include <Params.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductEditor.h>
#include <ProductGroup.h>
#include <ProductGroupEditor.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordItemRole.h>
#include <RecordTreeItemModel.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedFilePanel.h>
#include <ScriptedShell.h>
#include <Stock.h>
#include <StoredRecord.h>
#include <TaggedPopUpButton.h>
#include <WithLocale.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Units "kilogram" (kg) and "box" (bx); groups "Food" > "Fruit"; "apple" in Fruit (unit kg,
// base cost 3), "Zinc" at the top, the intangible "service".
class ProductPageTest : public ProductProject
{
protected:
    void SetUp() override
    {
        ProductProject::SetUp();
        m_kg = addUnit(QStringLiteral("kilogram"), QStringLiteral("kg"));
        m_box = addUnit(QStringLiteral("box"), QStringLiteral("bx"));
        m_food = addGroup(QStringLiteral("Food"));
        m_fruit = addGroup(QStringLiteral("Fruit"), m_food);
        Product apple;
        apple.setName(QStringLiteral("apple"));
        apple.setParentID(m_fruit);
        apple.setMeasurementID(m_kg);
        apple.setBaseCost(3);
        ASSERT_EQ(connector().insert(apple), 1);
        m_apple = apple.id();
        m_zinc = addProduct(QStringLiteral("Zinc"));
        addProduct(QStringLiteral("service"), 0, true);
        m_shell = std::make_unique<ScriptedShell>(connector());
        m_page = makePage();
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_page.view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_page.controller->prepareProducts();
    }

    using Page = LinkedPage<ProductView, ProductViewController>;

    static Page makePage()
    {
        Page page = linkedPage<ProductView, ProductViewController>();
        page.view->resize(900, 500);
        page.view->show();
        return page;
    }

    RecordTreeItemModel &model() const { return *m_page.view->model(); }
    ProductEditor &productEditor() const { return *m_page.controller->productEditor(); }

    // Rows as shown (every group expanded), two blanks of indent per level.
    QStringList rows(const Page &page) const
    {
        QStringList shown;
        for (QObject *record : page.view->model()->recordsDepthFirst()) {
            int depth = 0;
            for (auto *up = static_cast<ProductModel *>(record)->parentNode(); up; up = up->parentNode())
                ++depth;
            shown << QString(depth * 2, QLatin1Char(' ')) + record->property("name").toString();
        }
        return shown;
    }

    QModelIndex indexOf(const QString &identifier, const QString &column = QStringLiteral("name")) const
    {
        return model().indexOf(m_page.controller->getItemWithIdentifier(identifier),
                               model().cells().indexOf(column));
    }

    bool drop(const QString &text, const QModelIndex &target)
    {
        QMimeData data;
        data.setText(text);
        if (!model().canDropMimeData(&data, Qt::MoveAction, -1, 0, target))
            return false;
        model().dropMimeData(&data, Qt::MoveAction, -1, 0, target);
        return true;
    }

    void refuseWritesOf(const QString &table)
    {
        connector().freeSQL<Stock>(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                       .arg(table),
                                   {}, true);
    }

    qint64 m_kg = 0, m_box = 0, m_food = 0, m_fruit = 0, m_apple = 0, m_zinc = 0;
    std::unique_ptr<ScriptedShell> m_shell;
    Page m_page;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(ProductPageTest, ShowsTheTreeWithBlankProductColumnsOnGroupRows)
{
    EXPECT_EQ(m_page.view->name(), QStringLiteral("Products Catalog"));
    EXPECT_EQ(rows(m_page),
              (QStringList{QStringLiteral("Food"), QStringLiteral("  Fruit"), QStringLiteral("    apple"),
                           QStringLiteral("Zinc"), QStringLiteral("service")}));
    const QModelIndex food =
        indexOf(QStringLiteral("ProductGroup_%1").arg(m_food), QStringLiteral("intangible"));
    EXPECT_FALSE(food.data(Qt::CheckStateRole).isValid());
    EXPECT_TRUE(food.data(roleNumber(RecordItemRole::GroupRow)).toBool());
    const QModelIndex apple =
        indexOf(QStringLiteral("Product_%1").arg(m_apple), QStringLiteral("measurementName"));
    EXPECT_EQ(apple.data().toString(), QStringLiteral("kg"));
    EXPECT_EQ(
        indexOf(QStringLiteral("Product_%1").arg(m_apple), QStringLiteral("baseCost")).data().toString(),
        QStringLiteral("3.00"));
}

TEST_F(ProductPageTest, HidingAGroupMarksTheGroupOnlyAndTellsOtherInstances)
{
    Page other = makePage();
    other.controller->prepareProducts();
    QStringList posts;
    Subscription watch = NotificationCenter::defaultCenter().observe(
        ProductChangedNotification, [&posts](const Notification &note) {
            posts << QString::fromLatin1(note.object ? note.object->metaObject()->className() : "none");
        });
    const QModelIndex food = indexOf(QStringLiteral("ProductGroup_%1").arg(m_food), QStringLiteral("hidden"));
    EXPECT_TRUE(model().setData(food, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(connector().get<ProductGroup>(m_food)->isHidden());
    EXPECT_FALSE(connector().get<ProductGroup>(m_fruit)->isHidden());
    EXPECT_EQ(posts, QStringList{QStringLiteral("ProductViewController")});
    // The other page read the tree again and shows the mark.
    auto *otherFood = other.controller->getItemWithIdentifier(QStringLiteral("ProductGroup_%1").arg(m_food));
    EXPECT_TRUE(otherFood->isHidden());
}

TEST_F(ProductPageTest, ARefusedCheckBoxShowsWhatIsStored)
{
    refuseWritesOf(QStringLiteral("product"));
    const QModelIndex zinc = indexOf(QStringLiteral("Product_%1").arg(m_zinc), QStringLiteral("intangible"));
    EXPECT_FALSE(model().setData(zinc, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(indexOf(QStringLiteral("Product_%1").arg(m_zinc), QStringLiteral("intangible"))
                  .data(Qt::CheckStateRole),
              Qt::Unchecked);
}

TEST_F(ProductPageTest, ANewProductTakesTheProjectsTaxRatesAndItsTypedBaseCost)
{
    std::unique_ptr<Params> params = connector().get<Params>(1);
    params->setUseVAT(true);
    params->setVatRate(20);
    params->setUseGST(false);
    params->setGstRate(5);
    ASSERT_EQ(connector().update(*params), 1);

    CatalogAddButton *add = m_page.view->addButton();
    EXPECT_EQ(add->menu()->actions().at(0)->text(), QStringLiteral("Add New Product"));
    add->menu()->actions().at(0)->trigger();
    ASSERT_TRUE(productEditor().popover()->isVisible());
    EXPECT_EQ(productEditor().titleLabel()->text(), QStringLiteral("Add New Product"));
    EXPECT_EQ(productEditor().nameField()->text(), QStringLiteral("New Item"));
    EXPECT_EQ(productEditor().vatField()->text(), QStringLiteral("20.0"));
    EXPECT_EQ(productEditor().gstField()->text(), QStringLiteral("0.0"));
    EXPECT_FALSE(productEditor().baseCostField()->isLocked());
    productEditor().nameField()->setText(QStringLiteral("pear"));
    productEditor().groupSelect()->selectTag(m_fruit);
    productEditor().measurementSelect()->selectTag(m_kg);
    productEditor().baseCostField()->field()->setText(QStringLiteral("7.5"));
    productEditor().okButton()->click();

    EXPECT_FALSE(productEditor().popover()->isVisible());
    const auto stored =
        connector().freeSQL<Product>(QStringLiteral("WHERE name=?"), {QStringLiteral("pear")});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->baseCost(), 7.5);
    EXPECT_EQ(stored.front()->vatRate(), 20.0);
    EXPECT_EQ(stored.front()->parentID(), m_fruit);
    EXPECT_EQ(stored.front()->measurement()->shorthand(), QStringLiteral("kg"));
    EXPECT_TRUE(rows(m_page).contains(QStringLiteral("    pear")));
}

// A user tabbing down the new product's form meets its fields in the order they stand, each
// pop-up followed by its add button, then Cancel and OK; Backtab walks back the same way. (A new
// product's base cost is open: its lock takes no stop.)
TEST_F(ProductPageTest, TabGoesDownTheNewProductFormInTheOrderItShows)
{
    m_page.view->addButton()->menu()->actions().at(0)->trigger();
    ProductEditor &editor = productEditor();
    ASSERT_TRUE(editor.popover()->isVisible());
    editor.popover()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.popover()));
    ASSERT_EQ(QApplication::focusWidget(), editor.nameField());
    const QList<QWidget *> form = {editor.nameField(),         editor.intangibleCheckBox(),
                                   editor.groupSelect(),       editor.addGroupButton(),
                                   editor.measurementSelect(), editor.addMeasurementButton(),
                                   editor.packSelect(),        editor.addPackButton(),
                                   editor.packAmountField(),   editor.baseCostField()->field(),
                                   editor.priceField(),        editor.vatField(),
                                   editor.gstField(),          editor.descriptionField(),
                                   editor.cancelButton(),      editor.okButton()};
    QList<QWidget *> reached = {QApplication::focusWidget()};
    for (qsizetype step = 1; step < form.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    EXPECT_EQ(reached, form);
    QList<QWidget *> back = {QApplication::focusWidget()};
    for (qsizetype step = 1; step < form.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back.prepend(QApplication::focusWidget());
    }
    EXPECT_EQ(back, form);
}

TEST_F(ProductPageTest, ALockedBaseCostIsWrittenBackAsStored)
{
    const QModelIndex apple = indexOf(QStringLiteral("Product_%1").arg(m_apple));
    m_page.controller->editProduct(
        m_page.controller->getItemWithIdentifier(QStringLiteral("Product_%1").arg(m_apple)),
        m_page.view->outlineView()->visualRect(apple));
    EXPECT_EQ(productEditor().titleLabel()->text(), QStringLiteral("Edit Product"));
    EXPECT_TRUE(productEditor().baseCostField()->isLocked());
    EXPECT_FALSE(productEditor().baseCostField()->field()->isEnabled());
    // Posting changes the base cost while the editor is open.
    auto posted = connector().get<Product>(m_apple);
    posted->setBaseCost(4.25);
    ASSERT_EQ(connector().update(*posted), 1);
    productEditor().priceField()->setText(QStringLiteral("9"));
    productEditor().okButton()->click();
    EXPECT_EQ(connector().get<Product>(m_apple)->baseCost(), 4.25);
    EXPECT_EQ(connector().get<Product>(m_apple)->priceCost(), 9.0);

    // Unlocked through "Proceed", the typed cost is stored.
    ScriptedAlertPresenter alerts;
    alerts.enqueueAnswer(AlertRequest::firstButton);
    m_page.controller->editProduct(
        m_page.controller->getItemWithIdentifier(QStringLiteral("Product_%1").arg(m_apple)), QRect());
    productEditor().baseCostField()->lockButton()->click();
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().at(0).request.messageText, QStringLiteral("Enable product base cost"));
    EXPECT_TRUE(productEditor().baseCostField()->field()->isEnabled());
    productEditor().baseCostField()->field()->setText(QStringLiteral("5"));
    productEditor().okButton()->click();
    EXPECT_EQ(connector().get<Product>(m_apple)->baseCost(), 5.0);
}

TEST_F(ProductPageTest, AGroupAddedFromTheProductEditorKeepsTheOuterProductAndItsChoices)
{
    m_page.controller->editProduct(
        m_page.controller->getItemWithIdentifier(QStringLiteral("Product_%1").arg(m_apple)), QRect());
    productEditor().packSelect()->selectTag(m_box);
    productEditor().nameField()->setText(QStringLiteral("green apple"));
    // A cancelled nested group changes nothing in the product editor.
    productEditor().addGroupButton()->click();
    ProductGroupEditor &groups = *m_page.controller->productGroupEditor();
    ASSERT_TRUE(groups.popover()->isVisible());
    groups.cancelButton()->click();
    EXPECT_TRUE(productEditor().isOpen());
    EXPECT_EQ(productEditor().groupSelect()->selectedTag(), m_fruit);

    productEditor().addGroupButton()->click();
    EXPECT_EQ(groups.titleLabel()->text(), QStringLiteral("Add New Product Group"));
    groups.nameField()->setText(QStringLiteral("Apples"));
    groups.parentSelect()->selectTag(m_food);
    groups.okButton()->click();
    const qint64 apples =
        connector()
            .freeSQL<ProductGroup>(QStringLiteral("WHERE name=?"), {QStringLiteral("Apples")})
            .front()
            ->id();
    EXPECT_TRUE(productEditor().isOpen());
    EXPECT_EQ(productEditor().groupSelect()->selectedTag(), apples);
    EXPECT_EQ(productEditor().packSelect()->selectedTag(), m_box);
    EXPECT_EQ(productEditor().measurementSelect()->selectedTag(), m_kg);
    EXPECT_EQ(productEditor().nameField()->text(), QStringLiteral("green apple"));
    productEditor().okButton()->click();

    // The edited product is updated, not inserted a second time.
    const auto apple = connector().get<Product>(m_apple);
    EXPECT_EQ(apple->name(), QStringLiteral("green apple"));
    EXPECT_EQ(apple->parentID(), apples);
    EXPECT_EQ(apple->packID(), m_box);
    EXPECT_EQ(connector().freeSQL<Product>().size(), 3u);
}

TEST_F(ProductPageTest, AUnitAddedFromThePackButtonIsChosenAsThePack)
{
    m_page.controller->addProduct(m_page.view->addButton());
    productEditor().measurementSelect()->selectTag(m_kg);
    productEditor().addPackButton()->click();
    MeasurementEditor &units = *m_page.controller->measurementController()->editor();
    ASSERT_TRUE(units.popover()->isVisible());
    units.nameField()->setText(QStringLiteral("crate"));
    emit units.nameField()->editingFinished();
    units.shortNameField()->setText(QStringLiteral("cr"));
    units.okButton()->click();
    const qint64 crate = connector()
                             .freeSQL<Measurement>(QStringLiteral("WHERE name=?"), {QStringLiteral("crate")})
                             .front()
                             ->id();
    EXPECT_EQ(productEditor().packSelect()->selectedTag(), crate);
    EXPECT_EQ(productEditor().measurementSelect()->selectedTag(), m_kg);
    EXPECT_FALSE(m_page.controller->addNewMeasurement());
}

TEST_F(ProductPageTest, DropsRegroupAndARefusedOneShowsWhatIsStored)
{
    // Foreign text is refused, on the top level too.
    EXPECT_FALSE(drop(QStringLiteral("hello"), QModelIndex()));
    EXPECT_FALSE(drop(QStringLiteral("ProductGroup_%1").arg(m_food),
                      indexOf(QStringLiteral("ProductGroup_%1").arg(m_fruit))));
    EXPECT_TRUE(drop(QStringLiteral("Product_%1").arg(m_zinc),
                     indexOf(QStringLiteral("ProductGroup_%1").arg(m_food))));
    EXPECT_EQ(connector().get<Product>(m_zinc)->parentID(), m_food);
    EXPECT_EQ(rows(m_page),
              (QStringList{QStringLiteral("Food"), QStringLiteral("  Fruit"), QStringLiteral("    apple"),
                           QStringLiteral("  Zinc"), QStringLiteral("service")}));

    refuseWritesOf(QStringLiteral("product"));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(drop(QStringLiteral("Product_%1").arg(m_apple), QModelIndex()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't update data\n");
    EXPECT_EQ(rows(m_page),
              (QStringList{QStringLiteral("Food"), QStringLiteral("  Fruit"), QStringLiteral("    apple"),
                           QStringLiteral("  Zinc"), QStringLiteral("service")}));
}

// The page read apple at a base cost of 3; another process then posted (7.50) and described it.
// A tick or a drop on the page stores what it changes; the base cost stays as posted.
TEST_F(ProductPageTest, AnInPlaceChangeWritesWhatItChangesAndKeepsThePostedBaseCost)
{
    OtherProcess other(m_folder + QStringLiteral("/project.pdb"));
    ASSERT_TRUE(other.isOpen());
    const QString apple = QStringLiteral("Product_%1").arg(m_apple);
    struct Change
    {
        const char *name;
        std::function<bool()> make;
        std::function<bool(const Product &)> stored;
    };
    const Change changes[] = {
        {"hidden tick",
         [&] {
             return model().setData(indexOf(apple, QStringLiteral("hidden")), Qt::Checked,
                                    Qt::CheckStateRole);
         },
         [](const Product &stored) { return stored.isHidden(); }},
        {"intangible tick",
         [&] {
             return model().setData(indexOf(apple, QStringLiteral("intangible")), Qt::Checked,
                                    Qt::CheckStateRole);
         },
         [](const Product &stored) { return stored.isIntangible(); }},
        {"dropped into another group",
         [&] { return drop(apple, indexOf(QStringLiteral("ProductGroup_%1").arg(m_food))); },
         [this](const Product &stored) { return stored.parentID() == m_food; }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        m_page.controller->prepareProducts();
        ASSERT_EQ(m_page.controller->getItemWithIdentifier(apple)->property("baseCost").toDouble(), 3.0);
        ASSERT_TRUE(other.change<Product>(m_apple, [](Product &elsewhere) {
            elsewhere.setBaseCost(7.5);
            elsewhere.setDescriptionString(QStringLiteral("crisp"));
        }));

        EXPECT_TRUE(change.make());

        const std::unique_ptr<Product> stored = connector().get<Product>(m_apple);
        EXPECT_TRUE(change.stored(*stored));
        EXPECT_EQ(stored->baseCost(), 7.5);
        EXPECT_EQ(stored->descriptionString(), QStringLiteral("crisp"));
        EXPECT_EQ(stored->measurementID(), m_kg);
        ASSERT_TRUE(other.change<Product>(m_apple, [](Product &elsewhere) { elsewhere.setBaseCost(3); }));
    }
    EXPECT_TRUE(m_alerts.shown().isEmpty());

    // Deleted there: refused in words, nothing written back.
    m_page.controller->prepareProducts();
    ASSERT_TRUE(other.remove<Product>(m_apple));
    EXPECT_FALSE(model().setData(indexOf(apple, QStringLiteral("hidden")), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(connector().get<Product>(m_apple));
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().at(0).request.informativeText, StoredRecord::deletedText());
    EXPECT_FALSE(m_page.controller->getItemWithIdentifier(apple));
}

// The group a drop names was deleted elsewhere after the page read it: storing the link would
// leave the product or group in no tree, so the drop is refused in words, nothing is stored and
// the page shows the rows as stored.
TEST_F(ProductPageTest, ADropOntoAGroupDeletedElsewhereIsRefusedInWords)
{
    OtherProcess other(m_folder + QStringLiteral("/project.pdb"));
    ASSERT_TRUE(other.isOpen());
    const QStringList storedRows{QStringLiteral("Food"), QStringLiteral("  Fruit"),
                                 QStringLiteral("    apple"), QStringLiteral("Zinc"),
                                 QStringLiteral("service")};
    for (const QString &dragged :
         {QStringLiteral("Product_%1").arg(m_zinc), QStringLiteral("ProductGroup_%1").arg(m_fruit)}) {
        SCOPED_TRACE(dragged.toStdString());
        const qint64 gone = addGroup(QStringLiteral("Gone"));
        m_page.controller->prepareProducts();
        ASSERT_TRUE(other.remove<ProductGroup>(gone));
        const qsizetype alerts = m_alerts.shown().size();

        EXPECT_TRUE(drop(dragged, indexOf(QStringLiteral("ProductGroup_%1").arg(gone))));

        EXPECT_EQ(connector().get<Product>(m_zinc)->parentID(), 0);
        EXPECT_EQ(connector().get<ProductGroup>(m_fruit)->parentID(), m_food);
        ASSERT_EQ(m_alerts.shown().size(), alerts + 1);
        EXPECT_EQ(m_alerts.shown().last().request.informativeText,
                  "The product group has been deleted in another window or program.");
        EXPECT_EQ(rows(m_page), storedRows) << "the page has read the catalog again";
    }
}

namespace {

// Alerts answered as scripted, after a look at what the user sees while reading one.
class WatchedAlerts : public ScriptedAlertPresenter
{
public:
    explicit WatchedAlerts(std::function<void()> look) : m_look(std::move(look)) {}
    int runModal(const AlertRequest &request) override
    {
        m_look();
        return ScriptedAlertPresenter::runModal(request);
    }

private:
    std::function<void()> m_look;
};

} // namespace

// A refused write has ended before its alert shows: while the user reads it the page shows what
// is stored, and another process can write to the file.
TEST_F(ProductPageTest, ARefusalIsSaidOnceTheWriteHasEnded)
{
    OtherProcess other(m_folder + QStringLiteral("/project.pdb"));
    ASSERT_TRUE(other.isOpen());
    const qint64 gone = addGroup(QStringLiteral("Gone"));
    m_page.controller->prepareProducts();
    ASSERT_TRUE(other.remove<ProductGroup>(gone));
    QStringList shown;
    bool otherWrote = false;
    WatchedAlerts alerts([&] {
        shown = rows(m_page);
        otherWrote = other.change<Product>(
            m_apple, [](Product &elsewhere) { elsewhere.setDescriptionString(QStringLiteral("crisp")); });
    });

    EXPECT_TRUE(
        drop(QStringLiteral("Product_%1").arg(m_zinc), indexOf(QStringLiteral("ProductGroup_%1").arg(gone))));

    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Food"), QStringLiteral("  Fruit"), QStringLiteral("    apple"),
                           QStringLiteral("Zinc"), QStringLiteral("service")}));
    EXPECT_TRUE(otherWrote);
    EXPECT_EQ(connector().get<Product>(m_apple)->descriptionString(), QStringLiteral("crisp"));
}

// "In pack", the rates and the stock stand beside the costs and write the same decimal sign.
TEST_F(ProductPageTest, NumbersBesideTheCostsWriteTheLocalesDecimalSign)
{
    for (const QLocale &locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Russian, QLocale::Russia)}) {
        WithLocale shown(locale);
        SCOPED_TRACE(locale.name().toStdString());
        const QString apple = QStringLiteral("Product_%1").arg(m_apple);
        EXPECT_EQ(indexOf(apple, QStringLiteral("baseCost")).data().toString(), QStringLiteral("3,00"));
        for (const char *column : {"packAmount", "vatRate", "gstRate"})
            EXPECT_EQ(indexOf(apple, QString::fromLatin1(column)).data().toString(), QStringLiteral("0,0"))
                << column;
    }
}

TEST_F(ProductPageTest, ExportsEveryRowUnderItsTitles)
{
    const QString html = exportedHtml([this] { m_page.view->exportToExcel(); });
    EXPECT_EQ(html,
              QStringLiteral(
                  "<table><tr><td>Name</td><td>Unit</td><td>Pack</td><td>In pack</td>"
                  "<td>Base cost</td><td>Price</td><td>Description</td><td>Hidden</td></tr>"
                  "<tr><td>Food</td><td></td><td></td><td></td><td></td><td></td><td></td><td>no</td></tr>"
                  "<tr><td>Fruit</td><td></td><td></td><td></td><td></td><td></td><td></td><td>no</td></tr>"
                  "<tr><td>apple</td><td>kg</td><td></td><td>0.00</td><td>3.00</td><td>0.00</td>"
                  "<td></td><td>no</td></tr>"
                  "<tr><td>Zinc</td><td></td><td></td><td>0.00</td><td>0.00</td><td>0.00</td>"
                  "<td></td><td>no</td></tr>"
                  "<tr><td>service</td><td></td><td></td><td>0.00</td><td>0.00</td><td>0.00</td>"
                  "<td></td><td>no</td></tr></table>"));
}

TEST_F(ProductPageTest, ADocumentsListStaysNarrowedWhenAnotherInstanceWrites)
{
    const qint64 main = addWarehouse(QStringLiteral("Main"));
    addStockRow(main, m_apple, 2, 0);
    Page document = makePage();
    QPushButton add;
    QLabel caption;
    ProductDocument sale;
    sale.setDocType(DocType::SellProduct);
    sale.setStockFrom(connector().get<Stock>(main).release());
    document.controller->setAddProductButton(&add);
    document.controller->setStockNameLabelForProducts(&caption);
    document.controller->setDocument(&sale);
    document.controller->prepareProducts();
    const QStringList narrowed{QStringLiteral("Food"), QStringLiteral("  Fruit"), QStringLiteral("    apple"),
                               QStringLiteral("service")};
    EXPECT_EQ(rows(document), narrowed);
    EXPECT_EQ(caption.text(), QStringLiteral("All Products on 'Main'"));
    EXPECT_FALSE(add.isEnabled());

    // The catalog page adds a product: the document's list reads the tree again, narrowed.
    m_page.controller->addProduct(m_page.view->addButton());
    productEditor().nameField()->setText(QStringLiteral("nail"));
    productEditor().okButton()->click();
    EXPECT_TRUE(rows(m_page).contains(QStringLiteral("nail")));
    EXPECT_EQ(rows(document), narrowed);
    // So does a posting that changed base costs.
    NotificationCenter::defaultCenter().post(ProductBaseCostChangedNotification);
    EXPECT_EQ(rows(document), narrowed);
}

TEST_F(ProductPageTest, EditingAGroupDisablesItsBranchAsParentUntilTheEditorCloses)
{
    const qint64 tools = addGroup(QStringLiteral("Tools"));
    m_page.controller->prepareProducts();
    ProductGroupEditor &groups = *m_page.controller->productGroupEditor();
    m_page.controller->editProduct(
        m_page.controller->getItemWithIdentifier(QStringLiteral("ProductGroup_%1").arg(m_food)), QRect());
    EXPECT_EQ(groups.titleLabel()->text(), QStringLiteral("Edit Product Group"));
    TaggedPopUpButton &parents = *groups.parentSelect();
    auto enabled = [&parents](qint64 tag) {
        for (int index = 0; index < parents.count(); ++index) {
            if (parents.tagAt(index) == tag)
                return parents.isEntryEnabled(index);
        }
        return false;
    };
    EXPECT_TRUE(enabled(0));
    EXPECT_FALSE(enabled(m_food));
    EXPECT_FALSE(enabled(m_fruit));
    EXPECT_TRUE(enabled(tools));
    groups.cancelButton()->click();
    EXPECT_TRUE(enabled(m_food));
    EXPECT_TRUE(enabled(m_fruit));
}

} // namespace
