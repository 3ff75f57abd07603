#include "JournalFixture.h"

#include <CatalogOutline.h>
#include <DocumentJournalView.h>
#include <DocumentJournalViewController.h>
#include <MoneyDocument.h>
#include <PrintJournal.h>
#include <RecordTreeItemModel.h>
#include <ScriptedFilePanel.h>
#include <ScriptedPrintRunner.h>
#include <TestEnvironment.h>
#include <TestFiles.h>
#include <WithLocale.h>

#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QTest>

namespace {

class JournalPage : public JournalFixture
{
protected:
    // Exports through the save panel to the name typed and reads the file back.
    static QString exported(DocumentJournalView *view, const QString &typed, const QString &written)
    {
        ScriptedFilePanel panel;
        const QString folder = TestEnvironment::freshFolder();
        panel.enqueueAnswer({folder + "/" + typed});
        view->exportToExcel();
        return TestFiles::exportedTable(folder + "/" + written)
            .value_or(QStringLiteral("<no UTF-16 file %1>").arg(written));
    }
    static void clickHeader(DocumentJournalView *view, const QString &identifier)
    {
        const RecordTreeItemModel *model = view->tableModel();
        const int column = model->cells().indexOf(identifier);
        QHeaderView *header = view->outlineView()->header();
        const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                           header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
    }
    // Whether a cell's text shows whole, not elided: its width in the view's font and the
    // margins the style draws it within, against the column's width.
    static bool shownWhole(const QTreeView &view, const QModelIndex &index)
    {
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        return view.fontMetrics().horizontalAdvance(index.data().toString()) + 2 * margin <=
               view.columnWidth(index.column());
    }
    static QColor markColour(const DocumentJournalView *view, int row, const QString &identifier)
    {
        const RecordTreeItemModel *model = view->tableModel();
        const QVariant mark = model->index(row, model->cells().indexOf(identifier)).data(Qt::DecorationRole);
        const QImage image = mark.value<QPixmap>().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
};

const QString header = QStringLiteral(
    "<table><tr><td>#</td><td>Date</td><td>Conf.</td><td>Corr.</td><td>Document</td><td>Sum</td>"
    "<td>Counterparty</td><td>From</td><td>To</td><td>Manager</td><td>Comment</td></tr>");

} // namespace

TEST_F(JournalPage, AnEmptyJournalExportsItsHeaderAlone)
{
    DocumentJournalViewController *journal = openAll();
    ASSERT_TRUE(journal->view()->canExportToExcel());
    EXPECT_EQ(exported(journal->view(), "journal", "journal.xls"), header + "</table>");
    EXPECT_EQ(exported(journal->view(), "journal.xls", "journal.xls"), header + "</table>");
}

TEST_F(JournalPage, TheExportWritesEachDocumentsCellsEscapedInTheHeadersOrder)
{
    const qint64 sale = money(DocType::MoneyFromContragent, 42, at(2026, 5, 2, 9, 30), 1234567.891, true);
    std::unique_ptr<MoneyDocument> document = connector.get<MoneyDocument>(sale);
    document->setComment(QStringLiteral("<b>paid</b> & done"));
    document->setParentDocID(7); // a parent, yet no correction flag
    ASSERT_EQ(connector.update(*document), 1);
    money(DocType::MoneyAdd, 5, at(2026, 5, 3, 10), 5);
    property(DocType::BuyProperty, 6, at(2026, 5, 4, 11));
    DocumentJournalViewController *journal = openAll();
    EXPECT_EQ(
        exported(journal->view(), "journal", "journal.xls"),
        header +
            "<tr><td>42</td><td>5/2/26 9:30 AM</td><td>yes</td><td>no</td>"
            "<td>Money Document 'From Counterparty' #42</td><td>1 234 567.89</td><td>Acme</td><td>Cash</td>"
            "<td>Bank</td><td>Ann</td><td>&lt;b&gt;paid&lt;/b&gt; &amp; done</td></tr>"
            "<tr><td>5</td><td>5/3/26 10:00 AM</td><td>no</td><td>no</td>"
            "<td>Money Document 'Add Money' #5</td><td>5.00</td><td>Acme</td><td>Cash</td><td>Bank</td>"
            "<td>Ann</td><td></td></tr>"
            "<tr><td>6</td><td>5/4/26 11:00 AM</td><td>no</td><td>no</td>"
            "<td>Property Document 'Buy Property' #6 (Van)</td><td>0.00</td><td>Acme</td><td></td><td></td>"
            "<td></td><td></td></tr>"
            "</table>");
    // On screen the parent shows as a correction mark, the confirmation as its own.
    const QColor none = markColour(journal->view(), 1, "correction");
    EXPECT_NE(markColour(journal->view(), 0, "correction"), none);
    EXPECT_NE(markColour(journal->view(), 0, "confirmed"), markColour(journal->view(), 1, "confirmed"));
    EXPECT_TRUE(journal->view()->outlineView()->header()->sectionsMovable() == false);
}

// Both warehouses of a move deleted since: the export names each by its number, never empty.
TEST_F(JournalPage, TheExportNamesAWarehouseDeletedSinceByItsNumber)
{
    products(DocType::MoveProduct, 3, at(2026, 5, 2, 9));
    removeRow("stock", mainStock);
    removeRow("stock", shop);
    const QString text = exported(openAll()->view(), "journal", "journal.xls");
    EXPECT_TRUE(text.contains(QStringLiteral("<td>deleted warehouse #%1</td><td>deleted warehouse #%2</td>")
                                  .arg(mainStock)
                                  .arg(shop)))
        << text.toStdString();
}

TEST_F(JournalPage, HeaderClicksSortByTheirKeyAndTheExportFollows)
{
    const qint64 a = money(DocType::MoneyAdd, 3, at(2026, 5, 2), 30);
    money(DocType::MoneyAdd, 1, at(2026, 5, 4), 10);
    money(DocType::MoneyAdd, 2, at(2026, 5, 3), 20);
    std::unique_ptr<MoneyDocument> document = connector.get<MoneyDocument>(a);
    document->setContragentID(addContragent(QStringLiteral("zeta")));
    ASSERT_EQ(connector.update(*document), 1);
    products(DocType::AddProduct, 4, at(2026, 5, 5)); // counterparty "Bolt & Co"
    DocumentJournalViewController *journal = openAll();
    DocumentJournalView *view = journal->view();
    ASSERT_EQ(numbers(view), (QList<qint64>{3, 2, 1, 4}));

    const struct
    {
        const char *column;
        QList<qint64> order;
    } clicks[] = {
        {"number", {1, 2, 3, 4}},      {"number", {4, 3, 2, 1}}, // the second click reverses
        {"sum", {4, 1, 2, 3}},                                   // the product document's sum is 0
        {"contragent", {1, 2, 4, 3}},  // "Acme", "Acme", "Bolt & Co", then "zeta" in plain text order
        {"journalName", {1, 2, 4, 3}}, // not sortable: the rows stay
        {"date", {3, 2, 1, 4}},
    };
    for (const auto &click : clicks) {
        clickHeader(view, QString::fromLatin1(click.column));
        const QList<qint64> listed = numbers(view);
        if (QLatin1String(click.column) == QLatin1String("contragent")) {
            // The two "Acme" rows keep no defined order between them.
            EXPECT_EQ(QSet<qint64>(listed.begin(), listed.begin() + 2), (QSet<qint64>{1, 2}));
            EXPECT_EQ(listed.mid(2), (QList<qint64>{4, 3}));
        } else {
            EXPECT_EQ(listed, click.order) << click.column;
        }
    }
    clickHeader(view, QStringLiteral("number"));
    const QString text = exported(view, "sorted", "sorted.xls");
    EXPECT_LT(text.indexOf("<tr><td>1</td>"), text.indexOf("<tr><td>2</td>"));
    EXPECT_LT(text.indexOf("<tr><td>3</td>"), text.indexOf("<tr><td>4</td>"));
    EXPECT_EQ(view->documents().front()->docNumber(), 1);
}

// Counterparties sort in the order of names everywhere else: an accented capital (stored
// composed) goes with its plain letter, not after every unaccented one.
TEST_F(JournalPage, CounterpartiesSortInTheProgramsNameOrder)
{
    const struct
    {
        qint64 number;
        QString counterparty;
    } documents[] = {
        {1, QStringLiteral("Bolt & Co")},
        {2, QString::fromUtf8("\xC3\x84lv")}, // "Älv", one code point for the capital
        {3, QStringLiteral("Acme")},
        {4, QStringLiteral("alpha")},
    };
    for (const auto &document : documents) {
        const qint64 id = money(DocType::MoneyAdd, document.number, at(2026, 5, 1 + int(document.number)));
        std::unique_ptr<MoneyDocument> stored = connector.get<MoneyDocument>(id);
        stored->setContragentID(
            document.counterparty == QLatin1String("Acme") ? customer : addContragent(document.counterparty));
        ASSERT_EQ(connector.update(*stored), 1);
    }
    DocumentJournalView *view = openAll()->view();
    clickHeader(view, QStringLiteral("contragent"));
    EXPECT_EQ(numbers(view), (QList<qint64>{3, 2, 1, 4}));
    clickHeader(view, QStringLiteral("contragent"));
    EXPECT_EQ(numbers(view), (QList<qint64>{4, 1, 2, 3}));
}

// Numbers of five digits and more show whole in the "#" column; short ones keep the page's width.
TEST_F(JournalPage, TheNumberColumnShowsEveryNumberWhole)
{
    money(DocType::MoneyAdd, 7, at(2026, 5, 3));
    DocumentJournalViewController *journal = openJournal(QStringLiteral("Money"));
    setPeriod(journal, at(2026, 5, 1, 0), at(2026, 6, 1, 0));
    apply(journal);
    const CatalogOutline *outline = journal->view()->outlineView();
    const RecordTreeItemModel *model = journal->view()->tableModel();
    const int designed = outline->columnWidth(0);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_TRUE(shownWhole(*outline, model->index(0, 0)));

    money(DocType::MoneyAdd, 19845, at(2026, 5, 4));
    money(DocType::MoneyAdd, 1234567890123, at(2026, 5, 5));
    apply(journal);
    ASSERT_EQ(model->rowCount(), 3);
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_TRUE(shownWhole(*outline, model->index(row, 0)))
            << model->index(row, 0).data().toString().toStdString();
    EXPECT_GT(outline->columnWidth(0), designed);
}

// Dates show whole whatever the locale writes for their month, weekday and hour: long month
// names, hours of the afternoon, digits other than ASCII. A width the page set wider stays.
TEST_F(JournalPage, TheDateColumnShowsEveryDateWhole)
{
    for (int month = 1; month <= 12; ++month)
        money(DocType::MoneyAdd, month, at(2026, month, 28, 23, 58, 58));
    const QLocale locales[] = {QLocale::c(),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Russian, QLocale::Russia),
                               QLocale(QLocale::Arabic, QLocale::Egypt),
                               QLocale(QLocale::Korean, QLocale::SouthKorea)};
    for (const QLocale &locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        const WithLocale inLocale(locale);
        DocumentJournalViewController *journal = openJournal(QStringLiteral("Money"));
        setPeriod(journal, at(2026, 1, 1, 0), at(2027, 1, 1, 0));
        apply(journal);
        const CatalogOutline *outline = journal->view()->outlineView();
        const RecordTreeItemModel *model = journal->view()->tableModel();
        ASSERT_EQ(model->rowCount(), 12);
        for (int row = 0; row < model->rowCount(); ++row)
            EXPECT_TRUE(shownWhole(*outline, model->index(row, 1)))
                << model->index(row, 1).data().toString().toStdString();
        EXPECT_GE(outline->columnWidth(1), 130);
    }
}

TEST_F(JournalPage, ThePrintoutTakesTheRowsInTheirOrderAndThePeriodLastLoaded)
{
    money(DocType::MoneyAdd, 2, at(2026, 5, 2), 20);
    money(DocType::MoneyAdd, 1, at(2026, 5, 3), 10);
    DocumentJournalViewController *journal = openAll();
    DocumentJournalView *view = journal->view();
    clickHeader(view, QStringLiteral("number"));
    // Changed since the load: the printout still names the period of the rows it prints.
    setPeriod(journal, at(2026, 1, 1, 0), at(2026, 2, 1, 0));

    const std::unique_ptr<PrintJournal> layout = view->printout();
    EXPECT_EQ(layout->title(), QStringLiteral("Documents Journal"));
    ASSERT_EQ(layout->rows().size(), 2);
    EXPECT_EQ(layout->rows().at(0)->docNumber(), 1);
    EXPECT_EQ(layout->rows().at(1)->docNumber(), 2);
    EXPECT_EQ(layout->start(), at(2026, 5, 1, 0));
    EXPECT_EQ(layout->finish(), at(2026, 6, 1, 0));

    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/journal.pdf");
    ScriptedPrintRunner runner(pdf);
    view->print(nullptr);
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_GT(TestFiles::read(pdf).size(), 0);
}
