#include "MainWindow.h"

#include "AfterFirstPaint.h"
#include "ApplicationMenu.h"
#include "MainMenuController.h"
#include "MainMenuOutlineView.h"
#include "MainSplitView.h"
#include "MainViewController.h"
#include "MainWindowGeometry.h"
#include <ShellActions.h>

#include <BaseView.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <FPanel.h>
#include <HeaderPanel.h>
#include <ProjectList.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    m_mainViewController = new MainViewController(this);
    m_mainMenuController = new MainMenuController(this);
    m_mainMenuController->setMainViewController(m_mainViewController);

    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(buildBody(), 1);
    layout->addWidget(buildFooter());
    setCentralWidget(content);
    resize(MainWindowGeometry::defaultWidth, MainWindowGeometry::defaultHeight);

    m_applicationMenu = new ApplicationMenu(this, m_mainViewController, m_mainMenuController);
    m_mainViewController->setUpdateMenuItem(m_applicationMenu->updateMenuItem());
    m_mainViewController->awakeFromNib();
    m_mainMenuController->awakeFromNib();
    m_afterFirstPaint = new AfterFirstPaint(
        *this,
        [this] {
            fitOnScreen();
            emit onScreen();
            m_mainViewController->windowPainted();
        },
        this);
}

MainWindow::~MainWindow() = default;

// The first time it is shown the window stands in the middle of the screen, not against its edge.
void MainWindow::placeCentred()
{
    m_placed = true;
    m_fitPending = true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect centred(QPoint(), size());
    centred.moveCenter(screen->availableGeometry().center());
    setGeometry(centred);
    fitOnScreen();
}

// Frame included, the window lies inside the screen it opens on, status line and all. Its frame
// is known only once the window is on screen, so this runs again after the first paint.
void MainWindow::fitOnScreen()
{
    const QScreen *placedOn = screen() ? screen() : QGuiApplication::primaryScreen();
    // A size set since the window was placed (by the user, or a program) is not undone.
    if (!m_fitPending || !placedOn || (!isHidden() && size() != m_placedSize))
        return;
    const QRect content = geometry();
    const QRect frame = frameGeometry();
    const QMargins margins(content.left() - frame.left(), content.top() - frame.top(),
                           frame.right() - content.right(), frame.bottom() - content.bottom());
    const QRect fitted = MainWindowGeometry::fittedInto(content, margins, placedOn->availableGeometry(),
                                                        minimumSizeHint().expandedTo(minimumSize()));
    if (fitted != content)
        setGeometry(fitted);
    m_placedSize = fitted.size();
    m_fitPending = isHidden();
}

QWidget *MainWindow::buildHeader()
{
    auto *header = new HeaderPanel(this);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addStretch(1);
    auto *balanceLabel = new QLabel(tr("Current balance:"), header);
    auto *balance = new QLabel(header);
    QFont font = balance->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    balance->setFont(font);
    layout->addWidget(balanceLabel);
    layout->addWidget(balance);
    m_mainViewController->setHeaderOutlets(header, balance, balanceLabel);
    return header;
}

QWidget *MainWindow::buildBody()
{
    auto *splitter = new MainSplitView(this);
    splitter->setChildrenCollapsible(false);
    auto *outline = new MainMenuOutlineView(splitter);
    auto *tabView = new CustomTabView(splitter);
    splitter->addWidget(outline);
    splitter->addWidget(tabView);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({MainWindowGeometry::shownLeftPaneWidth, 850});
    m_mainMenuController->setOutlineView(outline);
    m_mainViewController->setBodyOutlets(splitter, tabView);
    connect(tabView, &CustomTabView::activePageChanged, m_mainMenuController,
            &MainMenuController::followPage);
    return splitter;
}

QWidget *MainWindow::buildFooter()
{
    auto *footer = new FPanel(this);
    auto *layout = new QHBoxLayout(footer);
    layout->setContentsMargins(6, 2, 6, 2);
    auto *toggle = new QToolButton(footer);
    toggle->setCheckable(true);
    toggle->setText(QStringLiteral("◧"));
    toggle->setToolTip(tr("Show or hide the sections"));
    auto *state = new QLabel(footer);
    layout->addWidget(toggle);
    layout->addWidget(state, 1);
    m_mainViewController->setFooterOutlets(footer, state, toggle);
    connect(toggle, &QToolButton::clicked, m_mainViewController,
            [this] { m_mainViewController->toggleLeftView(); });
    return footer;
}

void MainWindow::closeWindow()
{
    if (!m_mainViewController->confirmCloseAll())
        return;
    ShellActions &shell = ShellActions::current();
    shell.showProjectChooser(this);
    shell.connector().close();
    shell.clearMainWindow();
    ProjectList::forgetDefault();
    orderOut();
}

void MainWindow::orderOut()
{
    hide();
}

void MainWindow::makeKeyAndOrderFront()
{
    if (!m_placed)
        placeCentred();
    m_afterFirstPaint->arm();
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window's own close button never closes it the standard way; closes the program
    // makes itself (quitting) go through.
    if (!event->spontaneous())
        return;
    event->ignore();
    closeWindow();
}
