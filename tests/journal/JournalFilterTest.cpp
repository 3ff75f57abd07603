#include "JournalFixture.h"
#include "TestPrinting.h"

#include <Constants.h>
#include <DateField.h>
#include <DocumentJournalView.h>
#include <DocumentJournalViewController.h>
#include <JournalSections.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>
#include <TaggedPopUpButton.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The pop-up as the user sees it: "title (tag)", a separator as "-".
QStringList entries(const TaggedPopUpButton *select)
{
    QStringList items;
    for (int i = 0; i < select->count(); ++i) {
        const QString title = select->itemText(i);
        items.append(title.isEmpty() ? QStringLiteral("-")
                                     : QStringLiteral("%1 (%2)").arg(title).arg(select->tagAt(i)));
    }
    return items;
}

QColor captionColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(JournalFixture, ThePopUpOffersTheJournalsKindsWithAllSelected)
{
    const QStringList money{"From Counterparty (2)", "From Employee (5)", "To Employee (6)",
                            "To Counterparty (3)",   "Expend (4)",        "Add Money (8)",
                            "Inner Transaction (7)"};
    const QStringList products{"Buy Products (11)",   "Sell Products (12)", "Sell Intangibles (13)",
                               "Move Products (14)",  "Add Products (15)",  "Delete Products (16)",
                               "Return Products (17)"};
    const auto prefixed = [](const QString &prefix, const QStringList &items) {
        QStringList result;
        for (const QString &item : items)
            result.append(prefix + item);
        return result;
    };
    const QStringList all = QStringList{"All (0)", "-"} + prefixed("(Money) ", money) + QStringList{"-"} +
                            prefixed("(Product) ", products) + QStringList{"-"} +
                            prefixed("(Fixed Asset) ", {"Buy Property (20)", "Sell Property (21)",
                                                        "Add Property (22)", "Delete Property (23)"});
    const struct
    {
        const char *types;
        QStringList items;
    } cases[] = {
        {"Money", QStringList{"All (0)", "-"} + money},
        {"Product", QStringList{"All (0)", "-"} + products},
        {"All", all},
        {"", all},
    };
    for (const auto &c : cases) {
        DocumentJournalViewController *journal = openJournal(QString::fromLatin1(c.types));
        EXPECT_EQ(entries(journal->docTypeSelect()), c.items) << c.types;
        EXPECT_EQ(journal->docTypeSelect()->selectedTag(), 0) << c.types;
    }
}

TEST_F(JournalFixture, TheTabIsTitledByTheJournalAndItsPeriodWhenApplied)
{
    DocumentJournalViewController *journal = openJournal(QStringLiteral("All"));
    // Opened on today: from today 00:00 to tomorrow 00:00.
    EXPECT_EQ(journal->dateFrom()->dateTime(), at(2026, 5, 15, 0));
    EXPECT_EQ(journal->dateTo()->dateTime(), at(2026, 5, 16, 0));
    EXPECT_EQ(journal->view()->name(), QStringLiteral("All Documents From: 5/15/26 To: 5/16/26"));
    TabViewHeaderTab *tab = shell->tabView.header()->tabs().at(0);
    EXPECT_EQ(tab->title(), QStringLiteral("All Documents From: 5/15/26 To: 5/16/26"));

    setPeriod(journal, at(2026, 4, 1, 0), at(2026, 5, 16, 0));
    EXPECT_EQ(tab->title(), QStringLiteral("All Documents From: 5/15/26 To: 5/16/26"));
    apply(journal, 21); // the kind chosen is no part of the title
    EXPECT_EQ(tab->title(), QStringLiteral("All Documents From: 4/1/26 To: 5/16/26"));
    EXPECT_EQ(tab->toolTip(), tab->title());

    // A reload on a change elsewhere renames the page only.
    setPeriod(journal, at(2026, 3, 1, 0), at(2026, 5, 16, 0));
    NotificationCenter::defaultCenter().post(MoneyDocChangedNotification);
    EXPECT_EQ(journal->view()->name(), QStringLiteral("All Documents From: 3/1/26 To: 5/16/26"));
    EXPECT_EQ(tab->title(), QStringLiteral("All Documents From: 4/1/26 To: 5/16/26"));

    const struct
    {
        const char *types;
        const char *title;
    } titles[] = {{"Money", "Money Documents From: 5/15/26 To: 5/16/26"},
                  {"Product", "Product Documents From: 5/15/26 To: 5/16/26"},
                  {"", ""}};
    for (const auto &c : titles)
        EXPECT_EQ(openJournal(QString::fromLatin1(c.types))->getNameForTabView(),
                  QString::fromLatin1(c.title));
}

TEST_F(JournalFixture, TheCurrentPeriodFollowsTheReportPeriodAndTheCaptionsFlagAReversedPeriod)
{
    const struct
    {
        qint64 reportPeriod;
        QDateTime start;
    } cases[] = {{1, at(2026, 5, 1, 0)},
                 {2, at(2026, 4, 1, 0)},
                 {3, at(2026, 1, 1, 0)},
                 {0, at(2026, 5, 1, 0)},
                 {4, at(2026, 5, 1, 0)}};
    DocumentJournalViewController *journal = openJournal(QStringLiteral("Money"));
    const QColor blue = QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
    for (const auto &c : cases) {
        std::unique_ptr<Params> params = connector.get<Params>(1);
        params->setReportPeriod(c.reportPeriod);
        ASSERT_EQ(connector.update(*params), 1);
        journal->view()->currentPeriodButton()->click();
        EXPECT_EQ(journal->dateFrom()->dateTime(), c.start) << c.reportPeriod;
        EXPECT_EQ(journal->dateTo()->dateTime(), at(2026, 5, 16, 0)) << c.reportPeriod;
        EXPECT_EQ(captionColour(journal->dateFromLabel()), blue);
    }
    journal->dateTo()->setDateTime(journal->dateFrom()->dateTime());
    EXPECT_EQ(captionColour(journal->dateFromLabel()), QColor(Qt::red));
    EXPECT_EQ(captionColour(journal->dateToLabel()), QColor(Qt::red));
    journal->dateTo()->setDateTime(journal->dateFrom()->dateTime().addSecs(60));
    EXPECT_EQ(captionColour(journal->dateToLabel()), blue);
}

TEST_F(JournalFixture, EveryOpenJournalReloadsWhenAnyDocumentChangesUntilItsTabCloses)
{
    DocumentJournalViewController *moneyJournal = openJournal(QStringLiteral("Money"));
    DocumentJournalViewController *productJournal = openJournal(QStringLiteral("Product"));
    DocumentJournalViewController *allJournal = openJournal(QStringLiteral("All"));
    money(DocType::MoneyAdd, 1, at(2026, 5, 15, 9));
    products(DocType::AddProduct, 2, at(2026, 5, 15, 9));
    for (const QString &notification :
         {MoneyDocChangedNotification, ProductDocChangedNotification, PropertiesChangedNotification}) {
        for (DocumentJournalViewController *journal : {moneyJournal, productJournal, allJournal})
            journal->view()->setDocuments({});
        NotificationCenter::defaultCenter().post(notification);
        EXPECT_EQ(numbers(moneyJournal->view()), QList<qint64>{1}) << notification.toStdString();
        EXPECT_EQ(numbers(productJournal->view()), QList<qint64>{2}) << notification.toStdString();
        EXPECT_EQ(numbers(allJournal->view()), (QList<qint64>{2, 1})) << notification.toStdString();
    }

    QPointer<DocumentJournalView> closedView = moneyJournal->view();
    closedView->setDocuments({});
    shell->tabView.sendCloseToHeaderTab(0);
    ASSERT_EQ(shell->controllers.size(), 2u);
    NotificationCenter::defaultCenter().post(MoneyDocChangedNotification);
    EXPECT_EQ(numbers(allJournal->view()), (QList<qint64>{2, 1}));
    // The closed journal reads nothing more, and its page goes once the close is over.
    ASSERT_FALSE(closedView.isNull());
    EXPECT_TRUE(numbers(closedView).isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closedView.isNull());
}

TEST(JournalSections, TheThreeJournalSectionsMakeJournalsOfTheirKind)
{
    SectionRegistry registry;
    registerJournalSections(registry);
    const QPair<DocType, QString> journals[] = {{DocType::MoneyJournal, QStringLiteral("Money")},
                                                {DocType::ProductJournal, QStringLiteral("Product")},
                                                {DocType::MainJournal, QStringLiteral("All")}};
    for (const auto &[kind, documentTypes] : journals) {
        const SectionRegistry::Page *page = registry.page(kind);
        ASSERT_NE(page, nullptr);
        const std::unique_ptr<ModelViewController> made = page->made();
        auto *journal = qobject_cast<DocumentJournalViewController *>(made.get());
        ASSERT_NE(journal, nullptr);
        EXPECT_EQ(journal->documentTypes(), documentTypes);
    }
}

// A period runs from From's moment, included, to To's, not included: a document at 00:00 on the
// 1st is in its own month's journal, never in the month before too, and the months add up to
// the quarter, each kind's table alike.
TEST_F(JournalFixture, ADocumentAtABoundIsInTheJournalOfThePeriodThatHoldsItsMoment)
{
    money(DocType::MoneyAdd, 1, at(2026, 4, 30, 23, 59, 59));
    money(DocType::MoneyAdd, 2, at(2026, 5, 1, 0));
    products(DocType::BuyProduct, 3, at(2026, 5, 31, 12));
    products(DocType::SellProduct, 4, at(2026, 6, 1, 0));
    property(DocType::BuyProperty, 5, at(2026, 7, 1, 0));
    const struct
    {
        QDateTime from;
        QDateTime to;
        QList<qint64> listed;
    } periods[] = {
        {at(2026, 4, 1, 0), at(2026, 5, 1, 0), {1}}, {at(2026, 5, 1, 0), at(2026, 6, 1, 0), {2, 3}},
        {at(2026, 6, 1, 0), at(2026, 7, 1, 0), {4}}, {at(2026, 4, 1, 0), at(2026, 7, 1, 0), {1, 2, 3, 4}},
        {at(2026, 7, 1, 0), at(2026, 7, 2, 0), {5}},
    };
    DocumentJournalViewController *journal = openJournal(QStringLiteral("All"));
    for (const auto &c : periods) {
        setPeriod(journal, c.from, c.to);
        apply(journal);
        EXPECT_EQ(numbers(journal->view()), c.listed) << c.from.toString().toStdString();
    }
}
