#pragma once

#include <Seam.h>
#include <ShellActions.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class Connector;
class MainMenuController;
class MainViewController;
class MainWindow;
class ProjectSelectWindowController;
class IntegrityWaitNotice;
class SettingsNotice;
class StorageFailureNotice;
class UserDefaultsController;

// The application delegate: decides which window the user sees first, keeps the one storage
// connector, and forwards requests of pages and project windows to the main view controller.
// One instance per run; it installs itself as the `ShellActions` and builds the main window
// with its controllers when it is created.
class AppDelegate : public QObject, public ShellActions
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    Connector &connector() override { return *m_connector; }
    MainWindow *window() const { return m_window.get(); }
    QWidget *mainWindow() override;
    ProjectSelectWindowController *startWindowController();
    UserDefaultsController *preferences();
    MainMenuController *mainMenuController() const;
    MainViewController *mainWindowController() const;

    void showDefaults(QObject *sender = nullptr) override;
    void applicationDidFinishLaunching();
    void openDefaultProject();
    void applicationWillTerminate();
    void checkDefaultCurrency() override;
    void prepareMainWindow();
    void openDocWithID(qint64 documentId, DocType::Family type) override;
    void addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                           const QDateTime &finish) override;
    void setStateString(const QString &text) override;
    bool settleOpenPages() override;
    void clearMainWindow() override;
    void showProjectChooser(QObject *sender = nullptr) override;
    QObject *singlePageController(DocType kind) override;

private:
    void closeUnreadableProject();
    void sayMissingColumns();
    void checkOpenedProject();
    void sendCrashReports();

    // First of the members: pages made with the main window already find their shell.
    Seam::InstalledWhileAlive<ShellActions> m_installation;
    Connector *m_connector;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ProjectSelectWindowController> m_startWindowController;
    std::unique_ptr<UserDefaultsController> m_preferences;
    StorageFailureNotice *m_failureNotice = nullptr; // a child
    IntegrityWaitNotice *m_waitNotice = nullptr;     // a child
    SettingsNotice *m_settingsNotice = nullptr;      // a child
    bool m_crashReportsSent = false;
};
