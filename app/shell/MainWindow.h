#pragma once

#include <QMainWindow>

class AfterFirstPaint;
class ApplicationMenu;
class MainMenuController;
class MainViewController;

// The main window: header with the balance figure, the section outline and the tab control
// side by side, and the footer with the status line. It makes its controllers, as a window
// layout would, and its close button leads back to the project chooser.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    MainViewController *mainViewController() const { return m_mainViewController; }
    MainMenuController *mainMenuController() const { return m_mainMenuController; }
    ApplicationMenu *applicationMenu() const { return m_applicationMenu; }

    // The close button: back to the chooser, the project closed and forgotten.
    void closeWindow();
    // Takes the window off the screen without leaving the project (no closeWindow).
    void orderOut();
    void makeKeyAndOrderFront();

signals:
    // The window was painted and is on screen after it was shown: what start-up left for later
    // (the crash reports, the update check, the header figure) runs now.
    void onScreen();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildBody();
    QWidget *buildFooter();

    void placeCentred();
    void fitOnScreen();

    bool m_placed = false;
    bool m_fitPending = false;
    QSize m_placedSize;
    AfterFirstPaint *m_afterFirstPaint = nullptr;
    MainViewController *m_mainViewController = nullptr;
    MainMenuController *m_mainMenuController = nullptr;
    ApplicationMenu *m_applicationMenu = nullptr;
};
