#pragma once

#include <QObject>
#include <QPointer>

class MainMenuController;
class MainViewController;
class QAction;
class QMainWindow;
class QMenu;

// The application menu of the main window: printing, export, closing the tab (Ctrl+W, Ctrl+F4),
// the parameters window and Quit;
// one entry per section, each tagged with its DocType raw value; help, about and the
// check for a newer version.
class ApplicationMenu : public QObject
{
    Q_OBJECT

public:
    ApplicationMenu(QMainWindow *window, MainViewController *controller, MainMenuController *outline);

    QAction *updateMenuItem() const { return m_updateMenuItem; }
    // Print, Export and Close Tab are offered only while a page is open.
    void updatePageActions();
    QList<QAction *> pageActions() const { return m_pageActions; }
    // The entry that sends the section of the tag, or nullptr.
    QAction *sectionAction(qint64 tag) const;

private:
    void buildFileMenu(QMenu *menu);
    void buildSectionMenus(QMainWindow *window);
    void buildHelpMenu(QMenu *menu);

    QPointer<MainViewController> m_controller;
    QPointer<MainMenuController> m_outline;
    QPointer<QAction> m_updateMenuItem;
    QList<QAction *> m_sectionActions;
    QList<QAction *> m_pageActions; // Print, Export, Close Tab
};
