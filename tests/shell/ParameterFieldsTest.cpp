#include "ShellFixture.h"
#include "WithLocale.h"

#include <Connector.h>
#include <NumberEntry.h>
#include <Params.h>
#include <UserDefaults.h>
#include <UserDefaultsController.h>
#include <UserDefaultsControllerForm.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <sqlite3.h>

namespace {

// Keys as a person types them, then the field loses focus.
void type(QLineEdit *field, const QString &keys)
{
    field->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(field, &erase);
    for (const QChar key : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(field, &press);
    }
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &leave);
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

TEST_F(ParameterFields, NumbersAreReadInTheUsersLocaleWithinTheirLimits)
{
    const WithLocale german(QLocale(QLocale::German, QLocale::Germany));
    UserDefaultsController &window = open(QStringLiteral("Shop"), 2);
    UserDefaultsControllerForm &form = window.form();
    const struct
    {
        QLineEdit *field;
        const char *typed;
        const char *shown;
    } cases[] = {
        {form.vatRate, "7,5", "7,5"},     // the locale's decimal comma
        {form.gstRate, "abc", "0"},       // letters are not taken
        {form.vatRate, "-5", "5"},        // no sign: rates are not negative
        {form.gstRate, "150", "0"},       // beyond 100 the field goes back to what it showed
        {form.maxDeferment, "4,5", "45"}, // whole days
    };
    for (const auto &c : cases) {
        type(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    window.controlTextDidEndEditing();
    window.applyChanges();
    const std::unique_ptr<Params> after = stored();
    EXPECT_DOUBLE_EQ(after->vatRate(), 5);
    EXPECT_DOUBLE_EQ(after->gstRate(), 0);
    EXPECT_EQ(after->maxDeferment(), 45);

    type(form.vatRate, QStringLiteral("7,25"));
    window.applyChanges();
    EXPECT_DOUBLE_EQ(stored()->vatRate(), 7.25);
    window.showWindow();
    EXPECT_EQ(form.vatRate->text(), QStringLiteral("7,25"));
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
