#include "ApplicationMenu.h"

#include "MainMenuController.h"
#include "MainViewController.h"
#include <ShellActions.h>

#include <CustomTabView.h>
#include <DocType.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {
// The sections under each head, in DocType order.
struct SectionGroup
{
    DocType head;
    qint64 first;
    qint64 last;
};
const SectionGroup sectionGroups[] = {
    {DocType::Money, DocType::MoneyFromContragent, DocType::MoneyJournal},
    {DocType::Products, DocType::BuyProduct, DocType::ProductJournal},
    {DocType::PropertyGroup, DocType::BuyProperty, DocType::Property},
    {DocType::Reports, DocType::Balance, DocType::Dynamics},
    {DocType::Organization, DocType::Contragent, DocType::Expend},
    {DocType::Catalogs, DocType::Function, DocType::DeleteBasis},
};
} // namespace

ApplicationMenu::ApplicationMenu(QMainWindow *window, MainViewController *controller,
                                 MainMenuController *outline)
    : QObject(window), m_controller(controller), m_outline(outline)
{
    buildFileMenu(window->menuBar()->addMenu(tr("&File")));
    buildSectionMenus(window);
    buildHelpMenu(window->menuBar()->addMenu(tr("&Help")));
}

void ApplicationMenu::buildFileMenu(QMenu *menu)
{
    QAction *print = menu->addAction(tr("Print…"), this, [this] { m_controller->print(); });
    print->setShortcut(QKeySequence::Print);
    QAction *exportTable =
        menu->addAction(tr("Export to Excel…"), this, [this] { m_controller->exportToExcel(); });
    QAction *closeTab = menu->addAction(tr("Close Tab"), this, [this] { m_controller->closeActiveTab(); });
    closeTab->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    m_pageActions = {print, exportTable, closeTab};
    connect(menu, &QMenu::aboutToShow, this, &ApplicationMenu::updatePageActions);
    // Their keys work only while enabled: they follow the tabs, not only the menu's opening.
    if (CustomTabView *tabs = m_controller->tabView())
        connect(tabs, &CustomTabView::pagesChanged, this, &ApplicationMenu::updatePageActions);
    updatePageActions();
    menu->addSeparator();
    menu->addAction(tr("Project Parameters…"), this, [] { ShellActions::current().showDefaults(); });
    menu->addSeparator();
    // Edits not stored are offered to Save first; Cancel keeps the program running.
    QAction *quit = menu->addAction(tr("Quit"), this, [this] {
        if (!m_controller || m_controller->confirmCloseAll())
            QApplication::quit();
    });
    // Ctrl+Q wherever the platform names no standard quit key (Cmd+Q on a Mac).
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
}

void ApplicationMenu::buildSectionMenus(QMainWindow *window)
{
    QMenu *sections = window->menuBar()->addMenu(tr("&Sections"));
    for (const SectionGroup &group : sectionGroups) {
        QMenu *menu = sections->addMenu(tr(group.head.name().toUtf8().constData()));
        for (qint64 raw = group.first; raw <= group.last; ++raw) {
            const DocType kind = DocType::typeFromInt(raw);
            QAction *action = menu->addAction(tr(kind.name().toUtf8().constData()));
            action->setData(raw);
            connect(action, &QAction::triggered, this, [this, raw] { m_controller->topMenuAction(raw); });
            m_sectionActions.append(action);
        }
    }
    sections->addSeparator();
    sections->addAction(tr("Expand All"), this, [this] { m_outline->expandAll(); });
    sections->addAction(tr("Collapse All"), this, [this] { m_outline->collapseAll(); });
    sections->addAction(tr("Show or Hide Sections"), this, [this] { m_controller->toggleLeftView(); });
}

void ApplicationMenu::buildHelpMenu(QMenu *menu)
{
    menu->addAction(tr("Tarvik One Help"), this, [this] { m_controller->showHelp(); });
    m_updateMenuItem =
        menu->addAction(tr("Check for Updates…"), this, [this] { m_controller->checkUpdateManually(); });
    // Enabled by the first notice of a newer version; until then there is nothing to show.
    m_updateMenuItem->setEnabled(false);
    menu->addSeparator();
    QAction *about = menu->addAction(tr("About Tarvik One"), this, [this] { m_controller->showAbout(); });
    about->setMenuRole(QAction::AboutRole);
}

void ApplicationMenu::updatePageActions()
{
    const bool pageOpen = m_controller && m_controller->hasActivePage();
    for (QAction *action : std::as_const(m_pageActions))
        action->setEnabled(pageOpen);
}

QAction *ApplicationMenu::sectionAction(qint64 tag) const
{
    for (QAction *action : m_sectionActions) {
        if (action->data().toLongLong() == tag)
            return action;
    }
    return nullptr;
}
