#include "AppDelegate.h"

#include "IntegrityWaitNotice.h"
#include "MainMenuController.h"
#include "MainViewController.h"
#include "MainWindow.h"
#include "SettingsNotice.h"
#include "StorageFailureNotice.h"

#include <AlertPresenter.h>
#include <Connector.h>
#include <Constants.h>
#include <CrashReporter.h>
#include <KeptProductCost.h>
#include <NewProjectNames.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <ProjectFiles.h>
#include <ProjectIndexes.h>
#include <ProjectList.h>
#include <ProjectSelectWindowController.h>
#include <UserDefaults.h>
#include <UserDefaultsController.h>

#include <QLabel>

#include <utility>

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent), m_installation(this), m_connector(&Connector::sharedInstance()),
      m_window(std::make_unique<MainWindow>())
{
    // Before any setting is read: an earlier version's settings are taken over by these kinds.
    UserDefaults::standard().registerDefaults({{QStringLiteral("showUpdateWindow"), true}});
    ProjectFiles::requireProjectTables(*m_connector);
    m_connector->setOpeningStatements(ProjectIndexes::statements() << KeptProductCost::statement());
    // The whole file is checked on a worker thread while the window shows and answers; a write
    // waits for the verdict while the check runs, and a damaged file is said when it comes in.
    m_connector->setIntegrityCheckDeferred(true);
    m_failureNotice = new StorageFailureNotice([this](const QString &cause) { setStateString(cause); }, this);
    m_connector->setFailureReporter(
        [this](const QString &cause) { m_failureNotice->report(cause, m_connector->writesRefused()); });
    m_waitNotice = new IntegrityWaitNotice(
        [this] {
            const QLabel *status = mainWindowController()->stateField();
            return status ? status->text() : QString();
        },
        [this](const QString &text) { setStateString(text); }, this);
    m_connector->setIntegrityWaitNotice([this](bool waiting) { m_waitNotice->show(waiting); });
    m_settingsNotice = new SettingsNotice(this);
    connect(m_window.get(), &MainWindow::onScreen, this, &AppDelegate::checkOpenedProject);
}

// A check of the file that has finished by the time the window is on screen is said at once;
// one that still runs is said when its verdict comes in.
void AppDelegate::checkOpenedProject()
{
    m_connector->takeFinishedIntegrityCheck();
    if (m_connector->writesRefused())
        m_failureNotice->showPending();
    mainWindowController()->checkUpdate();
    sendCrashReports();
}

// Once per run; the folder is read after the main window's first paint when it shows.
void AppDelegate::sendCrashReports()
{
    if (std::exchange(m_crashReportsSent, true))
        return;
    CrashReporter::sendPendingReports();
}

AppDelegate::~AppDelegate()
{
    m_connector->setFailureReporter({});
    m_connector->setIntegrityWaitNotice({});
}

ProjectSelectWindowController *AppDelegate::startWindowController()
{
    if (!m_startWindowController)
        m_startWindowController = std::make_unique<ProjectSelectWindowController>();
    return m_startWindowController.get();
}

UserDefaultsController *AppDelegate::preferences()
{
    if (!m_preferences)
        m_preferences = std::make_unique<UserDefaultsController>();
    return m_preferences.get();
}

MainMenuController *AppDelegate::mainMenuController() const
{
    return m_window->mainMenuController();
}

MainViewController *AppDelegate::mainWindowController() const
{
    return m_window->mainViewController();
}

QWidget *AppDelegate::mainWindow()
{
    return m_window.get();
}

void AppDelegate::showDefaults(QObject *)
{
    preferences()->showWindow(this);
}

void AppDelegate::applicationDidFinishLaunching()
{
    ProjectFiles::removeLeftoversOfEarlierCreations();
    openDefaultProject();
    m_settingsNotice->tellUnreadableSettings();
    if (!m_window->isVisible())
        sendCrashReports();
}

void AppDelegate::openDefaultProject()
{
    const std::optional<QString> path = ProjectList::defaultPath();
    if (path && m_connector->checkDB(*path)) {
        checkDefaultCurrency();
        return;
    }
    m_window->orderOut();
    showProjectChooser(this);
}

void AppDelegate::showProjectChooser(QObject *sender)
{
    startWindowController()->showWindow(sender);
}

void AppDelegate::checkDefaultCurrency()
{
    std::unique_ptr<Params> params = m_connector->get<Params>(1);
    if (!params) {
        closeUnreadableProject();
        return;
    }
    if (params->defaultCurrency() == 0) {
        m_window->orderOut();
        preferences()->setInitial(true);
        preferences()->showWindow(this);
        return;
    }
    prepareMainWindow();
    m_window->makeKeyAndOrderFront();
    sayMissingColumns();
    MainViewController *controller = mainWindowController();
    // The parameters just read serve the header and the month check.
    controller->showParams(*params);
    controller->checkPeriod(std::move(params));
}

// A project whose parameters cannot be read is not worked with: the user learns why and
// chooses again.
void AppDelegate::closeUnreadableProject()
{
    AlertRequest request;
    request.messageText = tr("Can't read project parameters!");
    request.informativeText = tr("The project file has no readable parameters. The project is closed.");
    request.buttons = {tr("Close")};
    request.style = AlertRequest::Style::Warning;
    AlertPresenter::current().runModal(request);
    m_connector->close();
    m_window->orderOut();
    showProjectChooser(this);
}

// A column the file lacks reads as 0 or empty: the user learns it before taking such a value for
// a figure of the project.
void AppDelegate::sayMissingColumns()
{
    const QStringList missing = ProjectFiles::missingColumns(*m_connector);
    if (missing.isEmpty())
        return;
    AlertRequest request;
    request.messageText = tr("Some values of this project cannot be read");
    request.informativeText =
        tr("The project file lacks these columns: %1. Their values show as 0 or empty, and a change "
           "that needs them is refused.")
            .arg(missing.join(QStringLiteral(", ")));
    request.buttons = {tr("OK")};
    request.style = AlertRequest::Style::Warning;
    AlertPresenter::current().runModal(request);
}

void AppDelegate::prepareMainWindow()
{
    // Reports forget the figures of the project before, then the pages load this one.
    NotificationCenter::defaultCenter().post(ProjectChangedNotification);
    m_window->setWindowTitle(NewProjectNames::shownName(ProjectList::defaultName().value_or(QString())));
    mainMenuController()->prepareMainMenu();
    mainWindowController()->prepareAllData();
}

void AppDelegate::applicationWillTerminate()
{
    m_connector->close();
}

void AppDelegate::openDocWithID(qint64 documentId, DocType::Family type)
{
    mainWindowController()->addDocumentWithID(documentId, type);
}

void AppDelegate::addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                                    const QDateTime &finish)
{
    mainWindowController()->addContragentReportWithContragent(contragent, start, finish);
}

QObject *AppDelegate::singlePageController(DocType kind)
{
    return mainWindowController()->singleController(kind);
}

void AppDelegate::setStateString(const QString &text)
{
    mainWindowController()->setStateString(text);
}

bool AppDelegate::settleOpenPages()
{
    return mainWindowController()->confirmCloseAll();
}

void AppDelegate::clearMainWindow()
{
    NotificationCenter::defaultCenter().post(ProjectChangedNotification);
    mainWindowController()->clearWindow();
}
