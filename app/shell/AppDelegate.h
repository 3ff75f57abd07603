#pragma once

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
class UserDefaultsController;

// The application delegate: decides which window the user sees first, keeps the one storage
// connector, and forwards requests of journals and reports to the main view controller.
// One instance per run; it builds the main window with its controllers when it is created.
class AppDelegate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWidget *window READ windowWidget)
    Q_PROPERTY(QObject *startWindowController READ startWindowControllerObject)

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // The delegate of the running application.
    static AppDelegate *shared();

    Connector &connector() const { return *m_connector; }
    MainWindow *window() const { return m_window.get(); }
    ProjectSelectWindowController *startWindowController();
    UserDefaultsController *preferences();
    MainMenuController *mainMenuController() const;
    MainViewController *mainWindowController() const;

    Q_INVOKABLE void showDefaults(QObject *sender = nullptr);
    void applicationDidFinishLaunching();
    void openDefaultProject();
    void applicationWillTerminate();
    Q_INVOKABLE void checkDefaultCurrency();
    void prepareMainWindow();
    void openDocWithID(qint64 documentId, const QString &type);
    void addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                           const QDateTime &finish);
    Q_INVOKABLE void clearMainWindow();

private:
    QWidget *windowWidget() const;
    QObject *startWindowControllerObject();
    void showProjectChooser(QObject *sender);
    void closeUnreadableProject();

    Connector *m_connector;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ProjectSelectWindowController> m_startWindowController;
    std::unique_ptr<UserDefaultsController> m_preferences;
};
