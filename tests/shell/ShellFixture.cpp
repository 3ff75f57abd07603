#include "ShellFixture.h"
#include "TestProject.h"

#include <TestEnvironment.h>

#include <Connector.h>
#include <Params.h>
#include <Period.h>
#include <UserDefaults.h>

#include <QDateTime>

void ShellFixture::SetUp()
{
    m_folder = TestEnvironment::freshFolder();
}

void ShellFixture::TearDown()
{
    m_delegate.reset();
    Connector::sharedInstance().close();
}

QString ShellFixture::makeProject(const QString &fileName, qint64 defaultCurrency, bool lastMonthClosed)
{
    const QString path = m_folder + QLatin1Char('/') + fileName;
    Connector &connector = Connector::sharedInstance();
    EXPECT_TRUE(TestProject::openSeeded(connector, path));
    std::unique_ptr<Params> params = connector.get<Params>(1);
    params->setDefaultCurrency(defaultCurrency);
    params->setLastCurrencyUpdate(QDateTime::currentSecsSinceEpoch());
    if (lastMonthClosed)
        params->setLastPeriodSaved(Period::getPeriodToSave());
    EXPECT_EQ(connector.update(*params), 1);
    connector.close();
    return path;
}

void ShellFixture::listProject(const QString &storedName, const QString &path, bool asDefault)
{
    UserDefaults &defaults = UserDefaults::standard();
    QVariantMap businesses = defaults.dictionaryForKey(QStringLiteral("businesses"));
    businesses.insert(storedName, path);
    defaults.setValue(QStringLiteral("businesses"), businesses);
    if (asDefault)
        defaults.setValue(QStringLiteral("defaultBusiness"), storedName);
}

AppDelegate &ShellFixture::startApplication()
{
    m_delegate = std::make_unique<AppDelegate>();
    m_delegate->applicationDidFinishLaunching();
    return *m_delegate;
}
