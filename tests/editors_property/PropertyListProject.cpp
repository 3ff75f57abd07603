#include "PropertyListProject.h"

#include <MonthClosing.h>
#include <NewDocuments.h>
#include <Params.h>
#include <PostingEngine.h>
#include <PropertyDocument.h>
#include <PropertyJournalView.h>
#include <PropertyJournalViewController.h>

namespace {

// The form values of a fixed-asset editor as plain values.
class AssetInputs : public PostingInputs
{
public:
    AssetInputs(double sum, qint64 months, const PeriodClock &clock, QObject *editor, QObject *mainView)
        : m_sum(sum), m_months(months), m_clock(clock), m_editor(editor), m_mainView(mainView)
    {}

    Decimal docSum() const override { return Decimal::fromDouble(m_sum); }
    qint64 amortizationPeriod() const override { return m_months; }
    QObject *notificationObject() const override { return m_editor; }
    QObject *mainWindowObject() const override { return m_mainView; }
    void printLine(const QString &) const override {}
    void showAlert(const QString &text) override { ADD_FAILURE() << text.toStdString(); }
    const PeriodClock &clock() const override { return m_clock; }

private:
    double m_sum;
    qint64 m_months;
    const PeriodClock &m_clock;
    QObject *m_editor;
    QObject *m_mainView;
};

} // namespace

QTimeZone PropertyListProject::zone()
{
    return QTimeZone("Europe/Berlin");
}

QDateTime PropertyListProject::at(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), zone());
}

void PropertyListProject::SetUp()
{
    SeededProject::SetUp();
    std::unique_ptr<Params> params = m_connector.get<Params>(1);
    ASSERT_TRUE(params);
    params->setLastPeriodSaved(20262);
    ASSERT_EQ(m_connector.update(*params), 1);
    m_shell = std::make_unique<ScriptedShell>(m_connector);
    m_store = std::make_unique<RecordStore>(m_connector);
    m_view = new PropertyJournalView;
    m_view->setClock(m_clock);
    m_controller = new PropertyJournalViewController(m_view, &m_controllers);
    m_controller->prepareProperties();
}

void PropertyListProject::TearDown()
{
    delete m_controller;
    delete m_view;
    m_store.reset();
    m_shell.reset();
    SeededProject::TearDown();
}

bool PropertyListProject::confirm(PropertyDocument &document, double sum, qint64 months)
{
    AssetInputs inputs(sum, months, m_clock, &m_editor, &m_mainView);
    return PostingEngine(*m_store, inputs).confirmDoc(document);
}

qint64 PropertyListProject::addAsset(const QString &name, double cost, qint64 months,
                                     const QString &description, const QDateTime &date)
{
    auto addition =
        newDocument<PropertyDocument>(DocType::AddProperty, date.isValid() ? date : at(2026, 3, 10));
    addition->property()->setName(name);
    addition->property()->setDescriptionString(description);
    addition->property()->setIsAmortized(true);
    EXPECT_TRUE(confirm(*addition, cost, months)) << name.toStdString();
    return addition->propertyID();
}

void PropertyListProject::writeOff(qint64 assetId, const QDateTime &date)
{
    auto writeOff = newDocument<PropertyDocument>(DocType::DeleteProperty, date);
    writeOff->setProperty(m_connector.get<Property>(assetId).release());
    EXPECT_TRUE(confirm(*writeOff, 0, 0));
}

void PropertyListProject::closeMarch()
{
    m_clock.setNow(at(2026, 4, 2));
    std::unique_ptr<Params> params = m_connector.get<Params>(1);
    ASSERT_TRUE(params);
    ASSERT_TRUE(MonthClosing(*m_store, m_clock, &m_mainView).closePeriod(at(2026, 4, 1, 0), *params));
}

std::unique_ptr<Property> PropertyListProject::stored(qint64 assetId)
{
    return m_connector.get<Property>(assetId);
}
