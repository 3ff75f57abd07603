#include "ShellFixture.h"
#include "TabRoad.h"
#include "WithLocale.h"

#include <Connector.h>
#include <Constants.h>
#include <MainMenuController.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <ProjectSelectWindowController.h>
#include <UserDefaults.h>
#include <UserDefaultsController.h>
#include <UserDefaultsControllerForm.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class ParametersWindow : public ShellFixture
{
public:
    UserDefaultsController &openFirstTime()
    {
        listProject(QStringLiteral("New_Shop"), makeProject(QStringLiteral("new.pdb"), 0), true);
        return *startApplication().preferences();
    }

    UserDefaultsController &openWithCurrency(qint64 currency)
    {
        listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), currency), true);
        UserDefaultsController &window = *startApplication().preferences();
        delegate().showDefaults();
        return window;
    }

    static std::unique_ptr<Params> stored() { return Connector::sharedInstance().get<Params>(1); }

    int countDefaultsChanged()
    {
        m_defaultsChanged = NotificationCenter::defaultCenter().observe(
            DefaultsChangedNotification, [this](const Notification &) { ++m_posts; });
        return m_posts;
    }

    int m_posts = 0;
    Subscription m_defaultsChanged;
};

void chooseCurrency(UserDefaultsController &window, qint64 tag)
{
    QComboBox *select = window.form().currencySelect;
    select->setCurrentIndex(select->findData(tag));
    window.defaultsChanged(select);
}
} // namespace

TEST_F(ParametersWindow, FirstTimeModeInsistsOnAnAppliedCurrency)
{
    UserDefaultsController &window = openFirstTime();
    countDefaultsChanged();
    UserDefaultsControllerForm &form = window.form();
    EXPECT_TRUE(form.defaultCurrencyWarning->isVisibleTo(window.window()));
    EXPECT_TRUE(form.currencySelect->isEnabled());
    EXPECT_EQ(form.currencySelect->currentText(), QStringLiteral("-----"));
    EXPECT_EQ(form.currencySelect->count(), 14);
    EXPECT_EQ(form.currencySelect->itemText(1), QStringLiteral("RUB"));
    EXPECT_TRUE(form.currencySelect->itemIcon(0).isNull());
    for (int item = 1; item < form.currencySelect->count(); ++item)
        EXPECT_FALSE(form.currencySelect->itemIcon(item).isNull()) << item; // each currency's flag
    EXPECT_FALSE(form.applyButton->isEnabled());

    window.closeWindow();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constLast().request.messageText,
              QStringLiteral("Default currency doesn't set"));
    EXPECT_TRUE(window.window()->isVisible());

    chooseCurrency(window, 3);
    EXPECT_TRUE(form.applyButton->isEnabled());
    window.closeWindow(); // chosen, not applied
    EXPECT_EQ(m_alerts.shown().size(), 2);

    window.applyChanges();
    EXPECT_EQ(m_posts, 1);
    EXPECT_FALSE(form.applyButton->isEnabled());
    EXPECT_EQ(stored()->defaultCurrency(), 3);
    window.closeWindow();
    EXPECT_EQ(m_alerts.shown().size(), 2);
    EXPECT_FALSE(window.initial());
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_FALSE(form.currencySelect->isEnabled());
    EXPECT_TRUE(delegate().window()->isVisible());
    EXPECT_EQ(delegate().window()->windowTitle(), QStringLiteral("New Shop"));
    EXPECT_EQ(delegate().mainMenuController()->sourceListItems().size(), 6u);
}

TEST_F(ParametersWindow, ShowsTheStoredRecordAndLocksAStoredCurrency)
{
    UserDefaultsController &window = openWithCurrency(13);
    UserDefaultsControllerForm &form = window.form();
    EXPECT_EQ(window.window()->windowTitle(), QStringLiteral("Parameters for Shop"));
    EXPECT_EQ(form.currencySelect->currentText(), QStringLiteral("HKD"));
    EXPECT_FALSE(form.currencySelect->isEnabled());
    EXPECT_FALSE(form.defaultCurrencyWarning->isVisibleTo(window.window()));
    EXPECT_EQ(form.reportPeriod->checkedId(), 1);
    EXPECT_EQ(form.maxDeferment->text(), QStringLiteral("30"));
    EXPECT_TRUE(form.printCompanyLogoCheck->isChecked());
    EXPECT_TRUE(form.logoPath->text().isEmpty());
}

TEST_F(ParametersWindow, VatAndGstExcludeEachOther)
{
    UserDefaultsController &window = openWithCurrency(2);
    UserDefaultsControllerForm &form = window.form();
    form.useVATCheck->setChecked(true);
    form.useVATNoCheck->setChecked(true);
    form.useGSTCheck->setChecked(true);
    window.selectGSTUseChanged(form.useGSTCheck);
    EXPECT_FALSE(form.useVATCheck->isChecked());
    EXPECT_FALSE(form.useVATNoCheck->isChecked());
    EXPECT_TRUE(window.changed());
    form.useVATCheck->setChecked(true);
    window.selectVATUseChanged(form.useVATCheck);
    EXPECT_FALSE(form.useGSTCheck->isChecked());
    form.useVATCheck->setChecked(false);
    window.selectVATUseChanged(form.useVATCheck);
    EXPECT_FALSE(form.useGSTCheck->isChecked());
}

TEST_F(ParametersWindow, ApplyWritesTheFormButKeepsWhatOthersStored)
{
    UserDefaultsController &window = openWithCurrency(2);
    countDefaultsChanged();
    UserDefaultsControllerForm &form = window.form();
    form.companyName->setText(QStringLiteral("Acme 'Ltd'"));
    form.vatRate->setText(QStringLiteral("20.5"));
    form.maxDeferment->setText(QStringLiteral("45"));
    form.reportPeriod->button(2)->setChecked(true);
    form.showCurrentBalanceCheck->setChecked(true);
    window.controlTextDidEndEditing();
    // Month closing and the rate download write while the window is open.
    std::unique_ptr<Params> behind = stored();
    behind->setLastPeriodSaved(201911);
    behind->setLastCurrencyUpdate(1234567);
    ASSERT_EQ(Connector::sharedInstance().update(*behind), 1);

    window.applyChanges();
    const std::unique_ptr<Params> after = stored();
    EXPECT_EQ(after->companyName(), QStringLiteral("Acme 'Ltd'"));
    EXPECT_DOUBLE_EQ(after->vatRate(), 20.5);
    EXPECT_EQ(after->maxDeferment(), 45);
    EXPECT_EQ(after->reportPeriod(), 2);
    EXPECT_TRUE(after->showCurrentBalance());
    EXPECT_EQ(after->lastPeriodSaved(), 201911);
    EXPECT_EQ(after->lastCurrencyUpdate(), 1234567);
    EXPECT_EQ(after->version(), QStringLiteral("1.2"));
    EXPECT_EQ(after->defaultCurrency(), 2);
    EXPECT_EQ(m_posts, 1);
    // The main window shows the balance figure at once.
    EXPECT_FALSE(delegate().mainWindowController()->balance()->isHidden());
}

TEST_F(ParametersWindow, LogoIsChosenOrRemoved)
{
    UserDefaultsController &window = openWithCurrency(2);
    UserDefaultsControllerForm &form = window.form();
    m_panels.enqueueCancel();
    window.openLogoFile();
    EXPECT_TRUE(form.logoPath->text().isEmpty());
    EXPECT_FALSE(window.changed());
    EXPECT_EQ(m_panels.openPanels().constLast().fileTypes,
              (QStringList{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("tiff"),
                           QStringLiteral("pdf")}));

    m_panels.enqueueAnswer({m_folder + QStringLiteral("/logo.png")});
    window.openLogoFile();
    EXPECT_EQ(form.logoPath->text(), m_folder + QStringLiteral("/logo.png"));
    window.applyChanges();
    EXPECT_EQ(stored()->pathToLogo(), m_folder + QStringLiteral("/logo.png"));
    window.deletePathToImage();
    window.applyChanges();
    EXPECT_TRUE(stored()->pathToLogo().isEmpty());
}

TEST_F(ParametersWindow, ChangingProjectLeavesItForTheChooser)
{
    UserDefaultsController &window = openWithCurrency(2);
    window.showProjectSelectWindow();
    EXPECT_FALSE(UserDefaults::standard().valueForKey(QStringLiteral("defaultBusiness")).isValid());
    EXPECT_EQ(Connector::sharedInstance().db(), nullptr);
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_FALSE(delegate().window()->isVisible());
    EXPECT_TRUE(delegate().startWindowController()->window()->isVisible());
}

TEST_F(ParametersWindow, ClosedMonthShowsAsThe28th)
{
    EXPECT_EQ(UserDefaultsController::dateFromInt(20153).date(), QDate(2015, 3, 28));
    EXPECT_EQ(UserDefaultsController::dateFromInt(201512).date(), QDate(2015, 12, 28));
    for (qint64 outside : {0, -4, 123, 201513})
        EXPECT_EQ(UserDefaultsController::dateFromInt(outside).toSecsSinceEpoch(), 0) << outside;
}

TEST_F(ParametersWindow, LastClosedMonthIsNamedAsAMonthAlone)
{
    UserDefaultsController &window = openWithCurrency(2);
    std::unique_ptr<Params> params = stored();
    params->setLastPeriodSaved(202611);
    ASSERT_EQ(Connector::sharedInstance().update(*params), 1);
    const struct
    {
        QLocale locale;
        const char *shown;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "ноябрь 2026"},
        {QLocale(QLocale::German, QLocale::Germany), "November 2026"},
    };
    for (const auto &c : cases) {
        const WithLocale locale(c.locale);
        window.showWindow();
        EXPECT_EQ(window.form().lastPeriodSaved->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(ParametersWindow, EscapeClosesItAsCloseDoesAndANeverClosedMonthShowsBlank)
{
    UserDefaultsController &window = openWithCurrency(13);
    ASSERT_TRUE(window.window()->isVisible());
    // A project that has closed no month shows none, not January 1970.
    std::unique_ptr<Params> params = stored();
    params->setLastPeriodSaved(0);
    ASSERT_EQ(Connector::sharedInstance().update(*params), 1);
    window.setParams();
    EXPECT_EQ(window.form().lastPeriodSaved->text().trimmed(), QString());
    QTest::keyClick(window.form().maxDeferment, Qt::Key_Escape);
    EXPECT_FALSE(window.window()->isVisible());
}

// A new project's window is no trap: Tab goes through every control and round, past the last
// closed month whether it is empty or holds a month, and Shift+Tab goes the same road back.
TEST_F(ParametersWindow, TabGoesRoundEveryControlEitherWay)
{
    listProject(QStringLiteral("New_Shop"), makeProject(QStringLiteral("new.pdb"), 0, false), true);
    UserDefaultsController &window = *startApplication().preferences();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    UserDefaultsControllerForm &form = window.form();
    const QList<QWidget *> controls = {
        form.reportPeriod->checkedButton(),
        form.showCurrentBalanceCheck,
        form.currencySelect,
        form.maxDeferment,
        form.lastPeriodSaved,
        form.useVATCheck,
        form.vatRate,
        form.useVATNoCheck,
        form.vatNo,
        form.useGSTCheck,
        form.gstRate,
        form.printCompanyLogoCheck,
        form.logoPath,
        form.chooseLogoButton,
        form.removeLogoButton,
        form.companyName,
        form.companyAddress,
        form.companyCity,
        form.companyPhone,
        form.companyMail,
        form.companyDomain,
        form.printBankDetailsCheck,
        form.bankAccountName,
        form.bankAccountNumber,
        form.bankName,
        form.bankAddress,
        form.bankIBAN,
        form.bankSWIFT,
        form.changeProjectButton,
        form.closeButton,
    };
    for (const bool monthClosed : {false, true}) {
        SCOPED_TRACE(monthClosed ? "a closed month" : "no closed month");
        if (monthClosed) {
            std::unique_ptr<Params> params = stored();
            params->setLastPeriodSaved(20262);
            ASSERT_EQ(Connector::sharedInstance().update(*params), 1);
            window.setParams();
        }
        EXPECT_EQ(form.lastPeriodSaved->text().isEmpty(), !monthClosed);
        form.lastPeriodSaved->setFocus();
        const TabRoad forward = TabRoad::walk(true);
        EXPECT_TRUE(forward.closes()) << forward.describe().toStdString();
        for (QWidget *control : controls)
            EXPECT_TRUE(forward.reaches(control))
                << control->metaObject()->className() << " " << forward.describe().toStdString();
        const TabRoad back = TabRoad::walk(false);
        EXPECT_TRUE(back.isReverseOf(forward)) << back.describe().toStdString();
    }
}

// The question at Close names what is pending: once Apply stored the currency, a period changed
// since is offered to Apply, and never called a currency not set.
TEST_F(ParametersWindow, CloseAsksAboutWhatIsPendingByName)
{
    UserDefaultsController &window = openFirstTime();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    UserDefaultsControllerForm &form = window.form();
    chooseCurrency(window, 3);
    window.applyChanges();
    ASSERT_EQ(stored()->defaultCurrency(), 3);
    // The period is changed from the keys: onto the checked one, then an arrow.
    ASSERT_TRUE(TabRoad::tabTo(form.reportPeriod->checkedButton()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(form.reportPeriod->checkedId(), 2);
    const qsizetype before = m_alerts.shown().size();
    m_alerts.enqueueAnswer(AlertRequest::thirdButton); // Cancel
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(m_alerts.shown().size(), before + 1);
    const AlertRequest question = m_alerts.shown().constLast().request;
    EXPECT_EQ(question.messageText, QStringLiteral("Apply the changed parameters?"));
    EXPECT_EQ(question.informativeText, QStringLiteral("Changed and not applied: Report period."));
    EXPECT_EQ(question.buttons,
              (QStringList{QStringLiteral("Apply"), QStringLiteral("Discard"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(window.window()->isVisible());

    m_alerts.enqueueAnswer(AlertRequest::firstButton); // Apply
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(stored()->reportPeriod(), 2);
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_TRUE(delegate().window()->isVisible());
    for (const ScriptedAlertPresenter::Shown &shown : m_alerts.shown())
        EXPECT_NE(shown.request.messageText, QStringLiteral("Default currency doesn't set"));

    // Discard shows the stored values again and closes; nothing pending closes at once.
    delegate().showDefaults();
    const QString company = stored()->companyName();
    form.companyName->setText(QStringLiteral("Acme"));
    window.controlTextDidEndEditing();
    m_alerts.enqueueAnswer(AlertRequest::secondButton);
    window.closeWindow();
    EXPECT_EQ(m_alerts.shown().constLast().request.informativeText,
              QStringLiteral("Changed and not applied: Company name."));
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_EQ(stored()->companyName(), company);
    EXPECT_EQ(form.companyName->text(), company);
}

// Change Project… settles what is pending as Close does, before the project is left: Cancel
// keeps the window and the project, Discard leaves the stored values as they were, Apply stores.
TEST_F(ParametersWindow, ChangeProjectAsksAboutWhatIsPendingFirst)
{
    const struct
    {
        int answer;
        bool leaves;
        const char *storedName;
    } cases[] = {
        {AlertRequest::thirdButton, false, ""},    // Cancel
        {AlertRequest::secondButton, true, ""},    // Discard
        {AlertRequest::firstButton, true, "Acme"}, // Apply
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        const QString name = QStringLiteral("Shop%1").arg(c.answer);
        const QString path = makeProject(name + QStringLiteral(".pdb"), 2);
        listProject(name, path, true);
        UserDefaultsController &window = *startApplication().preferences();
        delegate().showDefaults();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
        UserDefaultsControllerForm &form = window.form();
        ASSERT_EQ(stored()->companyName(), QString());
        form.companyName->setFocus();
        QTest::keyClicks(form.companyName, QStringLiteral("Acme"));
        const qsizetype before = m_alerts.shown().size();
        m_alerts.enqueueAnswer(c.answer);
        QTest::mouseClick(form.changeProjectButton, Qt::LeftButton);

        ASSERT_EQ(m_alerts.shown().size(), before + 1);
        const AlertRequest question = m_alerts.shown().constLast().request;
        EXPECT_EQ(question.messageText, QStringLiteral("Apply the changed parameters?"));
        EXPECT_EQ(question.informativeText, QStringLiteral("Changed and not applied: Company name."));
        EXPECT_EQ(window.window()->isVisible(), !c.leaves);
        EXPECT_EQ(delegate().startWindowController()->window()->isVisible(), c.leaves);
        EXPECT_EQ(Connector::sharedInstance().db() == nullptr, c.leaves);
        if (!c.leaves) {
            EXPECT_EQ(form.companyName->text(), QStringLiteral("Acme"));
            EXPECT_EQ(window.projectName(), name);
        }
        ASSERT_TRUE(Connector::sharedInstance().checkDB(path));
        EXPECT_EQ(stored()->companyName(), QString::fromLatin1(c.storedName));
        Connector::sharedInstance().close();
    }
}
