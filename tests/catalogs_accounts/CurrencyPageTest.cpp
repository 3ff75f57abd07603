#include "CatalogPageFixture.h"
#include "CurrencyView.h"
#include "CurrencyViewController.h"
#include "NotificationRecorder.h"

#include <CatalogOutline.h>
#include <CellTyping.h>
#include <Constants.h>
#include <Formatting.h>
#include <Params.h>
#include <RecordItemRole.h>
#include <RecordTreeItemModel.h>

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

class CurrencyPageTest : public CatalogPageFixture<CurrencyView, CurrencyViewController>
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        CatalogPageFixture::SetUp();
        m_controller->prepareCurrencies();
    }
    QModelIndex rateOf(int row) { return m_view->treeModel()->index(row, 4); }
    double storedRate(qint64 id) { return m_connector.get<Currency>(id)->rate(); }
};

} // namespace

TEST_F(CurrencyPageTest, ShowsEveryCurrencyWithItsFlagCodeSignAndRate)
{
    RecordTreeItemModel *model = m_view->treeModel();
    ASSERT_EQ(model->rowCount(), 13);
    EXPECT_EQ(model->index(2, 1).data().toString(), "Euro");
    EXPECT_EQ(model->index(2, 2).data().toString(), "EUR");
    EXPECT_EQ(model->index(2, 3).data().toString(), QString::fromUtf8("€"));
    EXPECT_EQ(model->index(2, 4).data().toString(), "1.00");
    EXPECT_TRUE(model->index(2, 0).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(m_view->name(), "Currencies Catalog");
    // Rates never downloaded: no date, not the start of 1970.
    EXPECT_EQ(m_view->lastUpdateDate()->text(), QString());
}

TEST_F(CurrencyPageTest, ARefusedRateKeepsTheOldOneAndLeavesApplyAsItWas)
{
    NotificationRecorder recorder({CurrencyChangedNotification});
    RecordTreeItemModel *model = m_view->treeModel();
    for (const char *typed : {"abc", "0", "-2", "0.00004"})
        EXPECT_FALSE(model->setData(rateOf(2), QString::fromLatin1(typed), Qt::EditRole)) << typed;
    EXPECT_FALSE(m_view->applyButton()->isEnabled());
    EXPECT_EQ(rateOf(2).data().toString(), "1.00");

    EXPECT_TRUE(model->setData(rateOf(2), QStringLiteral("1.23456"), Qt::EditRole));
    EXPECT_TRUE(m_view->applyButton()->isEnabled());
    EXPECT_EQ(rateOf(2).data().toString(), "1.2346");
    EXPECT_FALSE(model->setData(rateOf(3), QStringLiteral("none"), Qt::EditRole));
    EXPECT_TRUE(m_view->applyButton()->isEnabled()) << "a refusal leaves Apply as it was";

    QTest::mouseClick(m_view->applyButton(), Qt::LeftButton);
    EXPECT_FALSE(m_view->applyButton()->isEnabled());
    EXPECT_EQ(storedRate(3), 1.2346);
    EXPECT_TRUE(recorder.posted.isEmpty()) << "hand-edited rates post nothing";
}

TEST_F(CurrencyPageTest, AFailedApplyShowsTheStoredRates)
{
    ASSERT_TRUE(m_view->treeModel()->setData(rateOf(0), 80.0, Qt::EditRole));
    m_connector.refuse = [](const QObject &) { return true; };
    QTest::mouseClick(m_view->applyButton(), Qt::LeftButton);
    m_connector.refuse = nullptr;
    EXPECT_FALSE(m_view->applyButton()->isEnabled());
    EXPECT_EQ(rateOf(0).data().toString(), "1.00");
    EXPECT_EQ(storedRate(1), 1.0);
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().at(0).request.messageText, "The changes were not stored.");
}

TEST_F(CurrencyPageTest, ADownloadedRateReloadsTheRowsAndTheTimeButNotApply)
{
    ASSERT_TRUE(m_view->treeModel()->setData(rateOf(0), 80.0, Qt::EditRole));
    std::unique_ptr<Currency> euro = m_connector.get<Currency>(3);
    euro->setRate(0.9);
    ASSERT_EQ(m_connector.update(*euro), 1);
    std::unique_ptr<Params> params = m_connector.get<Params>(1);
    params->setLastCurrencyUpdate(1'800'000'000);
    ASSERT_EQ(m_connector.update(*params), 1);
    NotificationCenter::defaultCenter().post(CurrencyUpdatedNotification);
    EXPECT_EQ(rateOf(0).data().toString(), "1.00") << "the unapplied edit is gone";
    EXPECT_EQ(rateOf(2).data().toString(), "0.90");
    EXPECT_TRUE(m_view->applyButton()->isEnabled());
    EXPECT_EQ(m_view->lastUpdateDate()->text(),
              Formatting::shortDateTimeText(QDateTime::fromSecsSinceEpoch(1'800'000'000)));
}

TEST_F(CurrencyPageTest, SortingByAnyOtherColumnSortsByEnglishName)
{
    m_view->treeModel()->sort(2, Qt::DescendingOrder);
    EXPECT_EQ(m_view->treeModel()->index(0, 1).data().toString(), "United States dollar");
    const QList<QStringList> rows = m_view->exportRows();
    EXPECT_EQ(rows[0], (QStringList{"", "United States dollar", "USD", "$", "1.00"}));
}

// Typed in the cell's own editor, as a user does: a rate keeps its four places and may be any
// size a currency's rate has (a spin box would cut it to two places and stop at 99.99).
TEST_F(CurrencyPageTest, TheRateCellTakesAnyRateToFourPlaces)
{
    m_view->resize(700, 500);
    m_view->show();
    CatalogOutline *outline = m_view->outlineView();
    const struct
    {
        int row;
        const char *typed;
        double stored;
    } cases[] = {{12, "1.0876", 1.0876}, {0, "150.2537", 150.2537}, {1, "12345.5", 12345.5}};
    QList<qint64> ids;
    for (const auto &c : cases) {
        const QObject *record = rateOf(c.row).data(roleNumber(RecordItemRole::Record)).value<QObject *>();
        ids.append(static_cast<const Currency *>(record)->id());
        typeInCell(*outline, rateOf(c.row), QString::fromLatin1(c.typed));
    }
    QTest::mouseClick(m_view->applyButton(), Qt::LeftButton);
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(storedRate(ids[i]), cases[i].stored) << cases[i].typed;
}

// The rate is typed from the keyboard as a spreadsheet cell is: on the row picked (by its name),
// F2, Return and Enter open the row's rate with its text selected, and a typed digit opens it
// holding that digit. The rate keeps four places, and 0 is refused.
TEST_F(CurrencyPageTest, TheKeyboardOpensTheRateOfTheCurrentRow)
{
    m_view->resize(700, 500);
    m_view->show();
    CatalogOutline *outline = m_view->outlineView();
    const struct
    {
        int row;
        QString pressed;  // a key name, or the text typed on the row
        QString inEditor; // a digit's editor holds the digit; the others select the rate shown
        QString typed;
        QString shown;
    } cases[] = {{0, "F2", "", "1.23456", "1.2346"},
                 {1, "Return", "", "2.5", "2.50"},
                 {3, "Enter", "", "3", "3.00"},
                 {4, "7", "7", ".12346", "7.1235"},
                 {5, "0", "0", "", "1.00"}};
    const QHash<QString, Qt::Key> keys = {
        {"F2", Qt::Key_F2}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const auto &c : cases) {
        outline->setCurrentIndex(m_view->treeModel()->index(c.row, 1));
        if (keys.contains(c.pressed))
            QTest::keyClick(outline, keys.value(c.pressed));
        else
            QTest::keyClicks(outline, c.pressed);
        auto *editor = qobject_cast<QLineEdit *>(outline->indexWidget(rateOf(c.row)));
        ASSERT_NE(editor, nullptr) << c.pressed.toStdString();
        if (c.inEditor.isEmpty()) {
            EXPECT_EQ(editor->selectedText(), editor->text()) << c.pressed.toStdString();
        } else {
            EXPECT_EQ(editor->text(), c.inEditor);
        }
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits through a queued call
        EXPECT_EQ(rateOf(c.row).data().toString(), c.shown) << c.pressed.toStdString();
        EXPECT_EQ(outline->indexWidget(rateOf(c.row)), nullptr);
    }
    // A letter looks for a name, as in any list; it opens no cell.
    QTest::keyClicks(outline, QStringLiteral("E"));
    EXPECT_EQ(outline->indexWidget(rateOf(5)), nullptr);
}
