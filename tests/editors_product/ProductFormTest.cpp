#include "CutCells.h"
#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductRowsModel.h"

#include <CatalogOutline.h>
#include <Constants.h>
#include <Contragent.h>
#include <DateField.h>
#include <NotificationCenter.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordColors.h>
#include <RecordTreeItemModel.h>
#include <StoredRecords.h>
#include <TaggedPopUpButton.h>
#include <WithLocale.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>

using EditorTestSupport::choose;
using EditorTestSupport::colourOf;

namespace {

QStringList entries(TaggedPopUpButton *popUp)
{
    QStringList titles;
    for (int i = 0; i < popUp->count(); ++i)
        titles.append(popUp->itemText(i) + QLatin1Char('#') + QString::number(popUp->tagAt(i)));
    return titles;
}

QColor tableBackground(ProductDocumentView *page)
{
    return page->table()->palette().color(QPalette::Base);
}

} // namespace

TEST_F(ProductEditorFixture, FormCheckMarksTheRequiredValuesOfTheKind)
{
    const QColor blue = RecordColors::calmBlue();
    const QColor red = RecordColors::alertRed();
    ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
    ProductDocumentView *page = purchase->view();
    // The default warehouse is there, the supplier is not.
    EXPECT_EQ(colourOf(page->stockToLabel()), blue);
    EXPECT_EQ(colourOf(page->contragentLabel()), red);
    const QColor counterpartyBefore = colourOf(page->contragentLabel());
    choose(page->stockTo(), 0);
    EXPECT_EQ(purchase->productDocument()->stockToID(), 0);
    EXPECT_EQ(colourOf(page->stockToLabel()), red);
    EXPECT_EQ(colourOf(page->contragentLabel()), counterpartyBefore); // not checked after a failure
    EXPECT_FALSE(page->confirmButton()->isEnabled());
    EXPECT_TRUE(page->saveButton()->isEnabled());
    EXPECT_FALSE(page->deleteButton()->isEnabled());

    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    page = sale->view();
    pickContragent(sale, QStringLiteral("Customer"));
    EXPECT_EQ(colourOf(page->stockFromLabel()), blue);
    EXPECT_EQ(colourOf(page->contragentLabel()), blue);
    // No quantity yet: the table turns orange and nothing can be confirmed.
    EXPECT_NE(tableBackground(page), QColor(Qt::white));
    EXPECT_FALSE(page->confirmButton()->isEnabled());
    ASSERT_TRUE(dropProduct(sale, products[0]));
    EXPECT_EQ(tableBackground(page), QColor(Qt::white));
    EXPECT_TRUE(page->confirmButton()->isEnabled());

    // A sale of intangibles needs its counterparty and a quantity.
    ProductDocumentViewController *intangibles = openNew(DocType::SellIntangibles);
    page = intangibles->view();
    ASSERT_TRUE(dropProduct(intangibles, serviceID));
    EXPECT_FALSE(page->confirmButton()->isEnabled());
    pickContragent(intangibles, QStringLiteral("Customer"));
    EXPECT_TRUE(page->confirmButton()->isEnabled());
    edit(intangibles, 0, QStringLiteral("amount"), QStringLiteral("0"));
    EXPECT_FALSE(page->confirmButton()->isEnabled());
    page->clearContragentButton()->click();
    EXPECT_EQ(intangibles->productDocument()->contragentID(), 0);
    EXPECT_EQ(colourOf(page->contragentLabel()), red);
}

TEST_F(ProductEditorFixture, WarehousePopUpsListEveryWarehouseAndKeepThePicks)
{
    addStock(QStringLiteral("Cellar"), false, true); // hidden, listed all the same
    const qint64 second = addStock(QStringLiteral("Backyard"), true);
    ProductDocumentViewController *move = openNew(DocType::MoveProduct);
    ProductDocumentView *page = move->view();
    const QStringList expected = {QStringLiteral("#0"), QStringLiteral("Annex#%1").arg(annexStock),
                                  QStringLiteral("Backyard#%1").arg(second),
                                  QStringLiteral("Cellar#%1").arg(second - 1),
                                  QStringLiteral("Main#%1").arg(mainStock)};
    EXPECT_EQ(entries(page->stockFrom()), expected);
    EXPECT_EQ(entries(page->stockTo()), expected);
    // Two defaults: the first in name order goes out; the incoming side stays empty.
    EXPECT_EQ(move->productDocument()->stockFromID(), second);
    EXPECT_EQ(page->stockFrom()->selectedTag(), second);
    EXPECT_EQ(page->stockTo()->selectedTag(), 0);

    choose(page->stockFrom(), mainStock);
    choose(page->stockTo(), annexStock);
    addStock(QStringLiteral("Depot"));
    NotificationCenter::defaultCenter().post(StockChangedNotification);
    EXPECT_EQ(page->stockFrom()->count(), 6);
    EXPECT_EQ(page->stockFrom()->selectedTag(), mainStock);
    EXPECT_EQ(page->stockTo()->selectedTag(), annexStock);
    EXPECT_EQ(move->productDocument()->stockFromID(), mainStock);
    EXPECT_EQ(move->productDocument()->stockToID(), annexStock);

    EXPECT_EQ(openNew(DocType::SellIntangibles)->productDocument()->stockFromID(), 0);
    EXPECT_EQ(openNew(DocType::SellIntangibles)->productDocument()->stockToID(), 0);
}

TEST_F(ProductEditorFixture, SplitViewGivesTheFormItsWidthAndNeverANegativePane)
{
    ProductDocumentViewController *draft = openNew(DocType::BuyProduct);
    tabs->tabView.show();
    QApplication::processEvents();
    const QList<int> sizes = draft->view()->splitter()->sizes();
    EXPECT_EQ(sizes.value(0), 740);
    EXPECT_GT(sizes.value(1), 0);
    EXPECT_TRUE(draft->productListView()->isVisibleTo(draft->view()));
    EXPECT_EQ(draft->view()->deferment()->maximum(), 30);

    struct Case
    {
        int width, divider;
        bool confirmed;
        int form, list;
    };
    // Narrower, the form gives way before the product list does.
    const Case cases[] = {{1200, 5, false, 740, 455}, {1025, 5, false, 740, 280}, {900, 5, false, 615, 280},
                          {600, 5, false, 315, 280},  {200, 5, false, 0, 195},    {3, 5, false, 0, 0},
                          {1200, 5, true, 1195, 0},   {0, 5, true, 0, 0}};
    for (const Case &c : cases) {
        const QPair<int, int> widths = ProductDocumentView::splitWidths(c.width, c.divider, c.confirmed);
        EXPECT_EQ(widths.first, c.form) << c.width;
        EXPECT_EQ(widths.second, c.list) << c.width;
    }
}

TEST_F(ProductEditorFixture, ProductListShowsStockColumnsWhereGoodsLeaveAWarehouse)
{
    for (DocType kind :
         {DocType::BuyProduct, DocType::SellProduct, DocType::AddProduct, DocType::MoveProduct}) {
        ProductDocumentViewController *editor = openNew(kind);
        CatalogOutline *outline = editor->productListView()->outlineView();
        const RecordCells &cells = editor->productListView()->model()->cells();
        const bool stock = kind != DocType::BuyProduct && kind != DocType::AddProduct;
        SCOPED_TRACE(kind.name().toStdString());
        EXPECT_EQ(!outline->isColumnHidden(cells.indexOf(QStringLiteral("amount"))), stock);
        EXPECT_EQ(!outline->isColumnHidden(cells.indexOf(QStringLiteral("reserve"))), stock);
        EXPECT_TRUE(outline->isColumnHidden(cells.indexOf(QStringLiteral("hidden"))));
        EXPECT_TRUE(outline->isColumnHidden(cells.indexOf(QStringLiteral("description"))));
    }
}

// In the tab a window of 1100 x 720 gives with its sections shown, the form, the product list
// and the buttons are all in view, with nothing to scroll sideways.
TEST_F(ProductEditorFixture, TheEditorFitsTheTabOfALaptopWindow)
{
    tabs->tabView.resize(844, 580);
    tabs->tabView.show();
    for (const DocType kind :
         {DocType::BuyProduct, DocType::SellProduct, DocType::MoveProduct, DocType::Return}) {
        SCOPED_TRACE(kind.name().toStdString());
        ProductDocumentView *page = openNew(kind)->view();
        QApplication::processEvents();
        EXPECT_EQ(page->width(), 844);
        EXPECT_FALSE(page->formArea()->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(page->formArea()->verticalScrollBar()->isVisible());
        for (const QWidget *part : {page->catalogPane(), static_cast<QWidget *>(page->confirmButton()),
                                    static_cast<QWidget *>(page->stockTo())}) {
            const QRect inPage(part->mapTo(page, QPoint()), part->size());
            EXPECT_TRUE(page->rect().contains(inPage)) << part->objectName().toStdString();
        }
        EXPECT_GE(page->catalogPane()->width(), 150);
    }
}

// In the tab of a 1100 x 720 window a purchase with VAT on shows its rows' names whole: the
// figure columns, wider than their figures, give way first.
TEST_F(ProductEditorFixture, RowNamesStayWholeBesideTheTaxColumns)
{
    setParams(true, false);
    tabs->tabView.resize(844, 580);
    tabs->tabView.show();
    for (const DocType kind : {DocType::BuyProduct, DocType::SellProduct}) {
        SCOPED_TRACE(kind.name().toStdString());
        ProductDocumentViewController *editor = openNew(kind);
        if (!editor->view()->vatCheck()->isChecked())
            editor->view()->vatCheck()->click();
        ASSERT_TRUE(editor->view()->vatCheck()->isChecked());
        enterFiveRows(editor, products);
        QApplication::processEvents();
        const QTableView &table = *editor->view()->table();
        EXPECT_EQ(cutCells(table, *table.horizontalHeader()), QStringList());
    }
}

// Large figures stand whole in every locale's groups and decimal sign, in the tabs of a 1366 x 768
// and a 1100 x 720 window: the figure columns give way to the names only down to their figures'
// width, and then the table scrolls sideways; only a long name may be cut.
TEST_F(ProductEditorFixture, LargeFiguresStayWholeWhileTheRowsScroll)
{
    setParams(true, false);
    for (const qint64 id : products) {
        std::unique_ptr<Product> product = connector.get<Product>(id);
        product->setName(product->name() +
                         QStringLiteral(", stainless steel, boxed in twelves for the trade"));
        ASSERT_EQ(connector.update(*product), 1);
    }
    const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Russian, QLocale::Russia),
                               QLocale(QLocale::English, QLocale::UnitedStates)};
    const QSize tabSizes[] = {{1110, 628}, {844, 580}};
    for (const QLocale &locale : locales) {
        WithLocale shown(locale);
        for (const QSize &size : tabSizes) {
            tabs->tabView.resize(size);
            tabs->tabView.show();
            for (const DocType kind : {DocType::BuyProduct, DocType::SellProduct}) {
                SCOPED_TRACE(locale.name().toStdString() + " " + std::to_string(size.width()) + " " +
                             kind.name().toStdString());
                ProductDocumentViewController *editor = openNew(kind);
                if (!editor->view()->vatCheck()->isChecked())
                    editor->view()->vatCheck()->click();
                enterFiveRows(editor, products);
                for (int row = 0; row < 5; ++row) {
                    edit(editor, row, QStringLiteral("price"), 123456.78 * (row + 1));
                    edit(editor, row, QStringLiteral("amount"), 1234 + row);
                }
                QApplication::processEvents();
                const QTableView &table = *editor->view()->table();
                const int name = ProductRowsModel::column(QStringLiteral("name"));
                QStringList cutFigures;
                forEachShownCell(table, *table.horizontalHeader(), {}, [&](const QModelIndex &cell) {
                    if (cell.column() != name && !ElidedCellTips::tipFor(table, cell).isEmpty())
                        cutFigures.append(cell.data().toString());
                });
                EXPECT_EQ(cutFigures, QStringList());
                snapshot(editor, QStringLiteral("large-figures-%1-%2-%3")
                                     .arg(locale.name())
                                     .arg(size.width())
                                     .arg(kind == DocType::BuyProduct ? QStringLiteral("purchase")
                                                                      : QStringLiteral("sale")));
            }
        }
    }
}

// A picked name wider than its field shows its start, the part a person reads it by.
TEST_F(ProductEditorFixture, APickedCounterpartyShowsTheStartOfItsName)
{
    const QString name = QStringLiteral("Greenfield Wholesale and Retail of the Northern Counties Ltd");
    ASSERT_NE(storedNamed<Contragent>(connector, name), 0);
    ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
    QLineEdit *field = editor->view()->contragentField();
    field->setCursorPosition(field->text().size());
    pickContragent(editor, name);
    ASSERT_EQ(field->text(), name);
    EXPECT_EQ(field->cursorPosition(), 0);
}

// The date and Deferment share the form's first row at one height, on one line.
TEST_F(ProductEditorFixture, TheDateLinesUpWithDefermentBesideIt)
{
    tabs->tabView.resize(1100, 640);
    tabs->tabView.show();
    for (const DocType kind : {DocType::BuyProduct, DocType::SellProduct}) {
        SCOPED_TRACE(kind.name().toStdString());
        ProductDocumentViewController *editor = openNew(kind);
        ProductDocumentView *page = editor->view();
        QApplication::processEvents();
        const auto *date = page->findChild<DateField *>(QStringLiteral("date"));
        ASSERT_NE(date, nullptr);
        const QSpinBox *deferment = page->deferment();
        EXPECT_EQ(date->height(), deferment->height());
        EXPECT_EQ(date->mapTo(page, QPoint()).y(), deferment->mapTo(page, QPoint()).y());
        snapshot(editor, QStringLiteral("date-beside-deferment-%1").arg(kind.rawValue()));
    }
}
