#include "ShellFixture.h"
#include "TabRoad.h"

#include <Connector.h>
#include <DeleteBasis.h>
#include <MainMenuController.h>
#include <Menu.h>
#include <Params.h>
#include <ProjectSelectWindowController.h>
#include <UserDefaults.h>
#include <UserDefaultsController.h>
#include <UserDefaultsControllerForm.h>

#include <MainWindow.h>

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
QVariantMap storedList()
{
    return UserDefaults::standard().dictionaryForKey(QStringLiteral("businesses"));
}

QString storedDefault()
{
    return UserDefaults::standard().stringForKey(QStringLiteral("defaultBusiness"));
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

class Chooser : public ShellFixture
{
public:
    ProjectSelectWindowController &chooser() { return *startApplication().startWindowController(); }

    static void select(ProjectSelectWindowController &chooser, const QString &shownName)
    {
        for (int row = 0; row < chooser.numberOfRowsInTableView(); ++row) {
            if (chooser.objectValueForTableColumn(QStringLiteral("name"), row) == shownName)
                chooser.tableView()->selectRow(row);
        }
    }
};
} // namespace

TEST_F(Chooser, ListsShownNamesInOrdinalOrderAndEnablesButtonsBySelection)
{
    for (const char *name : {"delta", "Beta", "alpha", "My_Shop"})
        listProject(QString::fromLatin1(name), QStringLiteral("/p/") + QString::fromLatin1(name), false);
    ProjectSelectWindowController &c = chooser();
    QStringList names;
    for (int row = 0; row < c.numberOfRowsInTableView(); ++row)
        names.append(c.objectValueForTableColumn(QStringLiteral("name"), row));
    EXPECT_EQ(names, (QStringList{QStringLiteral("Beta"), QStringLiteral("My Shop"), QStringLiteral("alpha"),
                                  QStringLiteral("delta")}));
    EXPECT_EQ(c.objectValueForTableColumn(QStringLiteral("url"), 1), QStringLiteral("/p/My_Shop"));
    EXPECT_EQ(c.objectValueForTableColumn(QStringLiteral("other"), 1), QString());
    EXPECT_EQ(c.tableView()->item(1, 0)->text(), QStringLiteral("My Shop"));
    EXPECT_FALSE(c.openButton()->isEnabled());
    EXPECT_FALSE(c.deleteButton()->isEnabled());
    c.tableView()->selectRow(2);
    EXPECT_TRUE(c.openButton()->isEnabled());
    EXPECT_TRUE(c.deleteButton()->isEnabled());
}

TEST_F(Chooser, OpeningAListedProjectStoresItsNameAndShowsTheMainWindow)
{
    listProject(QStringLiteral("My_Shop"), makeProject(QStringLiteral("shop.pdb"), 2), false);
    ProjectSelectWindowController &c = chooser();
    select(c, QStringLiteral("My Shop"));
    c.openProject();
    EXPECT_EQ(storedDefault(), QStringLiteral("My_Shop"));
    EXPECT_FALSE(c.window()->isVisible());
    EXPECT_TRUE(delegate().window()->isVisible());
    EXPECT_EQ(delegate().window()->windowTitle(), QStringLiteral("My Shop"));
}

TEST_F(Chooser, MissingFileSheetCancelsOrForgetsTheLine)
{
    const QString valid = makeProject(QStringLiteral("valid.pdb"), 2);
    listProject(QStringLiteral("Moved"), m_folder + QStringLiteral("/moved.pdb"), false);
    listProject(QStringLiteral("Kept"), valid, true);
    ProjectSelectWindowController &c = chooser();
    // The default project opened at start-up; back to the chooser without forgetting it.
    UserDefaults::standard().setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Kept"));
    c.showWindow();
    select(c, QStringLiteral("Moved"));
    m_alerts.enqueueAnswer(1001);
    c.openProject();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const AlertRequest sheet = m_alerts.shown().constFirst().request;
    EXPECT_TRUE(m_alerts.shown().constFirst().asSheet);
    EXPECT_EQ(sheet.messageText, QStringLiteral("Can't find project file!"));
    EXPECT_EQ(
        sheet.informativeText,
        QStringLiteral("Project Moved is not found at specified path. Do you wish to delete useless line?"));
    EXPECT_EQ(sheet.buttons, (QStringList{QStringLiteral("Delete"), QStringLiteral("Cancel")}));
    EXPECT_EQ(storedList().size(), 2);
    EXPECT_EQ(storedDefault(), QStringLiteral("Kept"));

    m_alerts.enqueueAnswer(1000);
    c.openProject();
    EXPECT_EQ(storedList().keys(), QStringList{QStringLiteral("Kept")});
    EXPECT_FALSE(UserDefaults::standard().valueForKey(QStringLiteral("defaultBusiness")).isValid());
    EXPECT_EQ(c.numberOfRowsInTableView(), 1);
    EXPECT_TRUE(QFile::exists(valid));
}

TEST_F(Chooser, AddingAnExistingFileListsItUnderItsDecodedName)
{
    const QString path = makeProject(QStringLiteral("Shop Main.old.pdb"), 2);
    ProjectSelectWindowController &c = chooser();
    m_panels.enqueueCancel();
    c.openExistingProject();
    EXPECT_TRUE(storedList().isEmpty());

    QFile junk(m_folder + QStringLiteral("/junk.pdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a project");
    junk.close();
    m_panels.enqueueAnswer({junk.fileName()});
    c.openExistingProject();
    EXPECT_TRUE(storedList().isEmpty());
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText, QStringLiteral("Can't open project file!"));
    EXPECT_TRUE(m_alerts.shown().constFirst().request.informativeText.contains(QStringLiteral("junk.pdb")));
    EXPECT_TRUE(c.window()->isVisible());

    m_panels.enqueueAnswer({path});
    c.openExistingProject();
    EXPECT_EQ(storedList().value(QStringLiteral("Shop_Main.old")).toString(), path);
    EXPECT_EQ(storedDefault(), QStringLiteral("Shop_Main.old"));
    EXPECT_EQ(m_panels.openPanels().constLast().fileTypes, QStringList{QStringLiteral("pdb")});
    EXPECT_EQ(m_panels.openPanels().constLast().title, QStringLiteral("Open Existing Project"));
    EXPECT_FALSE(c.window()->isVisible());
    EXPECT_TRUE(delegate().window()->isVisible());
}

TEST_F(Chooser, NewProjectIsCreatedSeededAndOpensTheParametersWindow)
{
    ProjectSelectWindowController &c = chooser();
    m_panels.enqueueAnswer({m_folder + QStringLiteral("/My Shop")});
    c.createNewBusiness();
    const QString path = m_folder + QStringLiteral("/My_Shop.pdb");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(storedList().value(QStringLiteral("My_Shop")).toString(), path);
    EXPECT_EQ(storedDefault(), QStringLiteral("My_Shop"));
    EXPECT_EQ(m_panels.savePanels().constLast().title, QStringLiteral("Creating new Business"));
    EXPECT_FALSE(c.window()->isVisible());
    EXPECT_TRUE(delegate().preferences()->window()->isVisible());
    EXPECT_TRUE(delegate().preferences()->initial());
    EXPECT_FALSE(delegate().window()->isVisible());

    Connector &connector = Connector::sharedInstance();
    const std::unique_ptr<Params> params = connector.get<Params>(1);
    ASSERT_TRUE(params);
    EXPECT_EQ(params->version(), QStringLiteral("1.2"));
    EXPECT_EQ(params->defaultCurrency(), 0);
    EXPECT_EQ(connector.freeSQL<Menu>().size(), 49u);
    const auto bases = connector.freeSQL<DeleteBasis>();
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_EQ(bases.front()->name(), QStringLiteral("Selling"));
}

TEST_F(Chooser, NewProjectNeverStartsOverAnExistingFile)
{
    const QString path = m_folder + QStringLiteral("/Shop.pdb");
    QFile existing(path);
    ASSERT_TRUE(writeFile(path, "someone's data"));
    ProjectSelectWindowController &c = chooser();

    m_panels.enqueueAnswer({m_folder + QStringLiteral("/Shop")});
    m_alerts.enqueueAnswer(1001);
    c.createNewBusiness();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText,
              QStringLiteral("\"Shop.pdb\" already exists. Do you want to replace it?"));
    EXPECT_TRUE(storedList().isEmpty());
    EXPECT_FALSE(UserDefaults::standard().valueForKey(QStringLiteral("defaultBusiness")).isValid());
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("someone's data"));
    existing.close();

    m_panels.enqueueAnswer({m_folder + QStringLiteral("/Shop")});
    m_alerts.enqueueAnswer(1000);
    c.createNewBusiness();
    EXPECT_EQ(storedList().value(QStringLiteral("Shop")).toString(), path);
    const std::unique_ptr<Params> params = Connector::sharedInstance().get<Params>(1);
    ASSERT_TRUE(params);
    EXPECT_EQ(Connector::sharedInstance().freeSQL<Params>().size(), 1u);
}

TEST_F(Chooser, CancelledOrFailedCreationLeavesTheList)
{
    listProject(QStringLiteral("Old"), QStringLiteral("/p/old.pdb"), true);
    ProjectSelectWindowController &c = chooser();
    m_panels.enqueueCancel();
    c.createNewBusiness();
    EXPECT_EQ(storedDefault(), QStringLiteral("Old"));

    m_panels.enqueueAnswer({m_folder + QStringLiteral("/no such folder/New")});
    c.createNewBusiness();
    EXPECT_EQ(storedList().keys(), QStringList{QStringLiteral("Old")});
    EXPECT_EQ(storedDefault(), QStringLiteral("Old"));
    EXPECT_TRUE(c.window()->isVisible());
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText, QStringLiteral("Can't create project!"));
}

TEST_F(Chooser, NewUserCreatesReopensAndForgetsAProject)
{
    AppDelegate &app = startApplication();
    ProjectSelectWindowController &c = *app.startWindowController();
    ASSERT_TRUE(c.window()->isVisible());
    m_panels.enqueueAnswer({m_folder + QStringLiteral("/My Shop")});
    c.createNewBusiness();

    UserDefaultsController &parameters = *app.preferences();
    QComboBox *currency = parameters.form().currencySelect;
    currency->setCurrentIndex(currency->findData(2));
    parameters.defaultsChanged(currency);
    parameters.applyChanges();
    m_alerts.enqueueAnswer(1001); // not now
    parameters.closeWindow();
    EXPECT_TRUE(app.window()->isVisible());
    EXPECT_EQ(app.window()->windowTitle(), QStringLiteral("My Shop"));
    EXPECT_EQ(app.mainMenuController()->sourceListItems().size(), 6u);
    ASSERT_FALSE(m_alerts.shown().isEmpty());
    EXPECT_EQ(m_alerts.shown().constLast().request.messageText, QStringLiteral("Need to close last month."));

    app.window()->closeWindow();
    ASSERT_TRUE(c.window()->isVisible());
    select(c, QStringLiteral("My Shop"));
    m_alerts.enqueueAnswer(1001);
    c.openProject();
    EXPECT_TRUE(app.window()->isVisible());
    app.window()->closeWindow();
    select(c, QStringLiteral("My Shop"));
    c.deleteProject();
    EXPECT_EQ(c.numberOfRowsInTableView(), 0);
    EXPECT_TRUE(storedList().isEmpty());
    EXPECT_TRUE(QFile::exists(m_folder + QStringLiteral("/My_Shop.pdb")));
}

TEST_F(Chooser, ReturnOrEscapeAtTheReplaceQuestionKeepTheOldFile)
{
    const QString path = m_folder + QStringLiteral("/Shop.pdb");
    QFile existing(path);
    ASSERT_TRUE(writeFile(path, "someone's data"));
    ProjectSelectWindowController &c = chooser();
    for (int key : {ScriptedAlertPresenter::pressReturn, ScriptedAlertPresenter::pressEscape}) {
        m_panels.enqueueAnswer({m_folder + QStringLiteral("/Shop")});
        m_alerts.enqueueAnswer(key);
        c.createNewBusiness();
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), QByteArray("someone's data"));
        existing.close();
        EXPECT_TRUE(storedList().isEmpty());
    }
    EXPECT_EQ(m_panels.savePanels().constLast().fileTypes, QStringList{QStringLiteral("pdb")});
    EXPECT_EQ(m_panels.savePanels().constLast().fileTypesName, QStringLiteral("Projects"));
}

TEST_F(Chooser, MissingFileSheetNeverDeletesOnReturnOrEscape)
{
    listProject(QStringLiteral("Moved"), m_folder + QStringLiteral("/moved.pdb"), false);
    ProjectSelectWindowController &c = chooser();
    c.showWindow();
    for (int key : {ScriptedAlertPresenter::pressReturn, ScriptedAlertPresenter::pressEscape}) {
        select(c, QStringLiteral("Moved"));
        m_alerts.enqueueAnswer(key);
        c.openProject();
        EXPECT_EQ(storedList().keys(), QStringList{QStringLiteral("Moved")});
    }
}

TEST_F(Chooser, AFileThatExistsButCannotBeOpenedIsNotCalledMissing)
{
    const QString foreign = m_folder + QStringLiteral("/foreign.pdb");
    {
        // Another program's file that happens to have a parameters row 1.
        Connector other;
        ASSERT_TRUE(other.createDBWithPath(foreign));
        ASSERT_TRUE(other.createTableForObject(Params::staticMetaObject));
        Params params;
        ASSERT_EQ(other.insert(params), 1);
    }
    listProject(QStringLiteral("Foreign"), foreign, false);
    ProjectSelectWindowController &c = chooser();
    c.showWindow();
    select(c, QStringLiteral("Foreign"));
    c.openProject();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText, QStringLiteral("Can't open project file!"));
    EXPECT_TRUE(m_alerts.shown().constFirst().request.informativeText.contains(
        QStringLiteral("DB has incorrect format")));
    EXPECT_EQ(storedList().keys(), QStringList{QStringLiteral("Foreign")});
    EXPECT_TRUE(c.window()->isVisible());
}

// Reached from the keys (the parameters window's Change Project…) with one project listed, the
// chooser is no trap: Tab goes from the list to every button and round to the list, Shift+Tab the
// same road back. The list's line is chosen as the keys come onto it, so Open is on the road and
// Return on the list opens the project.
TEST_F(Chooser, TabGoesFromTheListRoundEveryButtonEitherWay)
{
    listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2), true);
    AppDelegate &app = startApplication();
    app.showDefaults();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.preferences()->window()));
    QPushButton *changeProject = app.preferences()->form().changeProjectButton;
    ASSERT_TRUE(TabRoad::tabTo(changeProject));
    QTest::keyClick(changeProject, Qt::Key_Space);
    ProjectSelectWindowController &c = *app.startWindowController();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window()));
    ASSERT_EQ(c.numberOfRowsInTableView(), 1);
    ASSERT_EQ(QApplication::focusWidget(), c.tableView());

    const TabRoad forward = TabRoad::walk(true);
    EXPECT_TRUE(forward.closes()) << forward.describe().toStdString();
    for (QPushButton *button : c.window()->findChildren<QPushButton *>())
        EXPECT_TRUE(forward.reaches(button))
            << button->text().toStdString() << ": " << forward.describe().toStdString();
    EXPECT_EQ(forward.stops.size(), 5) << forward.describe().toStdString();
    const TabRoad back = TabRoad::walk(false);
    EXPECT_TRUE(back.isReverseOf(forward)) << back.describe().toStdString();

    QTest::keyClick(c.tableView(), Qt::Key_Return);
    EXPECT_FALSE(c.window()->isVisible());
    EXPECT_TRUE(app.window()->isVisible());
    EXPECT_EQ(storedDefault(), QStringLiteral("Shop"));
}

// A new user's first run adds a project from the chooser's empty list (Add Existing…); Change
// Project… later shows the chooser again, and again after that. Each time the line the list's
// focus comes onto is the chosen one: Down keeps it, Remove from List and Open are enabled, and
// Return opens it.
TEST_F(Chooser, TheLineTheListsFocusIsOnIsChosenHoweverOftenTheChooserWasShown)
{
    const QString shop = makeProject(QStringLiteral("shop.pdb"), 2);
    AppDelegate &app = startApplication();
    ProjectSelectWindowController &c = *app.startWindowController();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window()));
    ASSERT_EQ(c.numberOfRowsInTableView(), 0);
    QPushButton *addExisting = nullptr;
    for (QPushButton *button : c.window()->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Add Existing…"))
            addExisting = button;
    }
    ASSERT_TRUE(TabRoad::tabTo(addExisting));
    m_panels.enqueueAnswer({shop});
    QTest::keyClick(addExisting, Qt::Key_Space);
    ASSERT_TRUE(app.window()->isVisible());

    for (int showing = 2; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        app.showDefaults();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.preferences()->window()));
        QPushButton *changeProject = app.preferences()->form().changeProjectButton;
        ASSERT_TRUE(TabRoad::tabTo(changeProject));
        QTest::keyClick(changeProject, Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window()));
        ASSERT_EQ(c.numberOfRowsInTableView(), 1);
        ASSERT_TRUE(TabRoad::tabTo(c.tableView()));
        QTest::keyClick(c.tableView(), Qt::Key_Down);
        EXPECT_EQ(c.tableView()->selectionModel()->selectedRows().size(), 1);
        EXPECT_TRUE(c.deleteButton()->isEnabled());
        EXPECT_TRUE(c.openButton()->isEnabled());
        QTest::keyClick(c.tableView(), Qt::Key_Return);
        EXPECT_FALSE(c.window()->isVisible());
        ASSERT_TRUE(app.window()->isVisible());
        EXPECT_EQ(storedDefault(), QStringLiteral("shop"));
    }
}

// A line of the list whose path is no text (another program's damage) is passed over: the default
// project opens at start, the chooser lists the other lines, and the odd line stays stored.
TEST_F(Chooser, ALineWhosePathIsNoTextIsPassedOver)
{
    listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2), true);
    listProject(QStringLiteral("Cafe"), m_folder + QStringLiteral("/cafe.pdb"), false);
    UserDefaults::standard().setDictionaryEntry(QStringLiteral("businesses"), QStringLiteral("Odd"), 5);
    AppDelegate &app = startApplication();
    EXPECT_TRUE(app.window()->isVisible());
    EXPECT_EQ(app.window()->windowTitle(), QStringLiteral("Shop"));
    app.showProjectChooser();
    ProjectSelectWindowController &c = *app.startWindowController();
    ASSERT_EQ(c.numberOfRowsInTableView(), 2);
    EXPECT_EQ(c.objectValueForTableColumn(QStringLiteral("name"), 0), QStringLiteral("Cafe"));
    EXPECT_EQ(c.objectValueForTableColumn(QStringLiteral("name"), 1), QStringLiteral("Shop"));
    EXPECT_EQ(storedList().value(QStringLiteral("Odd")), QVariant(5));
}

// The chooser ends with the delegate, as at the program's end, while it is shown with the keys on
// its list: its window's last events reach nothing of it that is already gone (the sanitizer build
// checks every byte read).
TEST_F(Chooser, EndsWithTheProgramWhileShownWithTheKeysOnItsList)
{
    listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2), false);
    ProjectSelectWindowController &c = chooser();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window()));
    ASSERT_TRUE(TabRoad::tabTo(c.tableView()));
    ASSERT_EQ(c.tableView()->selectionModel()->selectedRows().size(), 1);
    const QPointer<QWidget> window = c.window();
    const QPointer<QTableWidget> list = c.tableView();
    m_delegate.reset();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(list.isNull());
}
