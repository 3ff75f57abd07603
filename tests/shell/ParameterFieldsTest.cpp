#include "ShellFixture.h"
#include "WithLocale.h"

#include <Connector.h>
#include <KeyValue.h>
#include <Params.h>
#include <UserDefaults.h>
#include <UserDefaultsController.h>
#include <UserDefaultsControllerForm.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

namespace {

// Keys as a person types them over the field's text, then Tab to the next control.
void typeAndTab(QLineEdit *field, const QString &keys)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Tab);
}

class ParameterFields : public ShellFixture
{
public:
    UserDefaultsController &open(const QString &name, qint64 currency)
    {
        listProject(name, makeProject(name + QStringLiteral(".pdb"), currency), true);
        UserDefaultsController &window = *startApplication().preferences();
        if (currency != 0)
            delegate().showDefaults();
        return window;
    }

    static std::unique_ptr<Params> stored() { return Connector::sharedInstance().get<Params>(1); }
};

} // namespace

// The parameters window reads its numbers as every number field does: the locale's decimal sign
// or a point. A text it cannot store stays as typed and is refused in words, at Tab and at Apply;
// nothing is multiplied or put back in silence.
TEST_F(ParameterFields, NumbersAreReadWithEitherDecimalSignWithinTheirLimits)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale plain = QLocale::c();
    using Form = UserDefaultsControllerForm;
    const struct
    {
        QLocale locale;
        QLineEdit *UserDefaultsControllerForm::*field;
        const char *key; // of the value stored
        const char *typed;
        const char *shown; // after Tab
        double stored;     // by Apply, when the text is taken
        const char *refusal;
    } cases[] = {
        {german, &Form::vatRate, "vatRate", "7.5", "7,5", 7.5, ""},
        {german, &Form::vatRate, "vatRate", "7,25", "7,25", 7.25, ""},
        {german, &Form::gstRate, "gstRate", "7.25", "7,25", 7.25, ""},
        {german, &Form::maxDeferment, "maxDeferment", "1.000", "1000", 1000, ""},
        {german, &Form::vatRate, "vatRate", "", "0", 0, ""},
        {german, &Form::vatRate, "vatRate", "150", "150", 0, "VAT rate must be a number from 0 to 100."},
        {german, &Form::vatRate, "vatRate", "-5", "-5", 0, "VAT rate must be a number from 0 to 100."},
        {german, &Form::gstRate, "gstRate", "abc", "abc", 0, "GST rate must be a number from 0 to 100."},
        {german, &Form::vatRate, "vatRate", "7,255", "7,255", 0, "VAT rate takes at most 2 decimals."},
        {german, &Form::maxDeferment, "maxDeferment", "4,5", "4,5", 0,
         "Maximum deferment must be a whole number from 0 to 100000."},
        {russian, &Form::vatRate, "vatRate", "7.5", "7,5", 7.5, ""},
        {russian, &Form::gstRate, "gstRate", "7,25", "7,25", 7.25, ""},
        {russian, &Form::vatRate, "vatRate", "7.5x", "7.5x", 0, "VAT rate must be a number from 0 to 100."},
        {plain, &Form::vatRate, "vatRate", "7.5", "7.5", 7.5, ""},
        {plain, &Form::vatRate, "vatRate", "7,5", "7,5", 0, "VAT rate must be a number from 0 to 100."},
        {plain, &Form::maxDeferment, "maxDeferment", "4.5", "4.5", 0,
         "Maximum deferment must be a whole number from 0 to 100000."},
    };
    int projects = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 \"%3\"")
                         .arg(c.locale.name(), QLatin1String(c.key), QString::fromUtf8(c.typed))
                         .toStdString());
        const WithLocale locale(c.locale);
        UserDefaultsController &window = open(QStringLiteral("Shop%1").arg(++projects), 2);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
        QLineEdit *field = window.form().*c.field;
        typeAndTab(field, QString::fromUtf8(c.typed));
        EXPECT_NE(QApplication::focusWidget(), field);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(field->toolTip(), QString::fromUtf8(c.refusal));
        const qsizetype alerts = m_alerts.shown().size();
        const double before = KeyValue::value(*stored(), QLatin1String(c.key)).toDouble();
        window.applyChanges();
        const double after = KeyValue::value(*stored(), QLatin1String(c.key)).toDouble();
        if (*c.refusal == 0) {
            EXPECT_DOUBLE_EQ(after, c.stored);
            EXPECT_EQ(m_alerts.shown().size(), alerts);
            continue;
        }
        EXPECT_DOUBLE_EQ(after, before);
        ASSERT_EQ(m_alerts.shown().size(), alerts + 1);
        EXPECT_EQ(m_alerts.shown().constLast().request.messageText, QStringLiteral("Check the numbers"));
        EXPECT_EQ(m_alerts.shown().constLast().request.informativeText, QString::fromUtf8(c.refusal));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
    }
}

// A refused text is a change not applied: leaving asks about it by name, and Discard shows the
// stored number again, unmarked.
TEST_F(ParameterFields, ARefusedNumberIsNotLeftInSilence)
{
    const WithLocale german(QLocale(QLocale::German, QLocale::Germany));
    UserDefaultsController &window = open(QStringLiteral("Shop"), 2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    UserDefaultsControllerForm &form = window.form();
    typeAndTab(form.vatRate, QStringLiteral("abc"));
    ASSERT_FALSE(form.vatRate->toolTip().isEmpty());
    m_alerts.enqueueAnswer(AlertRequest::secondButton); // Discard
    form.closeButton->click();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constLast().request.informativeText,
              QStringLiteral("Changed and not applied: VAT rate."));
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_EQ(form.vatRate->text(), QStringLiteral("0"));
    EXPECT_EQ(form.vatRate->toolTip(), QString());
}

TEST_F(ParameterFields, ATextThatIsNoNumberIsNeverStored)
{
    UserDefaultsController &window = open(QStringLiteral("Shop"), 2);
    UserDefaultsControllerForm &form = window.form();
    form.vatRate->setText(QStringLiteral("abc"));
    window.controlTextDidEndEditing();
    window.applyChanges();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText, QStringLiteral("Check the numbers"));
    EXPECT_EQ(m_alerts.shown().constFirst().request.informativeText,
              QStringLiteral("VAT rate must be a number from 0 to 100."));
    EXPECT_TRUE(window.changed());
    EXPECT_DOUBLE_EQ(stored()->vatRate(), 0);
}

TEST_F(ParameterFields, AFailedApplySaysSoAndKeepsTheEdits)
{
    UserDefaultsController &window = open(QStringLiteral("Shop"), 2);
    UserDefaultsControllerForm &form = window.form();
    ASSERT_EQ(
        sqlite3_exec(Connector::sharedInstance().getDB(),
                     "CREATE TRIGGER refuse BEFORE UPDATE ON params BEGIN SELECT RAISE(ABORT, 'no'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    form.companyName->setText(QStringLiteral("Acme"));
    window.controlTextDidEndEditing();
    window.applyChanges();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText, QStringLiteral("Can't save parameters!"));
    EXPECT_TRUE(window.changed());
    EXPECT_TRUE(form.applyButton->isEnabled());
    EXPECT_EQ(form.companyName->text(), QStringLiteral("Acme"));
}

TEST_F(ParameterFields, LongTextsShowTheirStart)
{
    UserDefaultsController &window = open(QStringLiteral("Shop"), 2);
    std::unique_ptr<Params> params = stored();
    params->setCompanyAddress(
        QStringLiteral("Long Street 1234, Building 5, Entrance 6, Floor 7, Office 890"));
    ASSERT_EQ(Connector::sharedInstance().update(*params), 1);
    window.showWindow();
    for (QLineEdit *field : window.form().textFields())
        EXPECT_EQ(field->cursorPosition(), 0) << field->text().toStdString();
}

TEST_F(ParameterFields, FirstTimeBannerStaysWithTheProjectBeingSetUp)
{
    UserDefaultsController &window = open(QStringLiteral("New"), 0);
    EXPECT_TRUE(window.initial());
    EXPECT_FALSE(window.form().defaultCurrencyWarning->isHidden());
    window.showProjectSelectWindow(); // leaves without choosing a currency

    listProject(QStringLiteral("Other"), makeProject(QStringLiteral("other.pdb"), 3), true);
    ASSERT_TRUE(Connector::sharedInstance().checkDB(m_folder + QStringLiteral("/other.pdb")));
    delegate().checkDefaultCurrency();
    delegate().showDefaults();
    EXPECT_FALSE(window.initial());
    EXPECT_TRUE(window.form().defaultCurrencyWarning->isHidden());
    EXPECT_FALSE(window.form().currencySelect->isEnabled());
}
