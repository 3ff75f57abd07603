#include <Connector.h>
#include <ModelController.h>
#include <ModelViewController.h>
#include <ScriptedShell.h>
#include <ShellActions.h>

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ShellActions, WithoutAShellRequestsDoNothingOverTheSharedConnector)
{
    ShellActions &shell = ShellActions::current();
    EXPECT_EQ(&shell.connector(), &Connector::sharedInstance());
    EXPECT_EQ(shell.mainWindow(), nullptr);
    shell.openDocWithID(1, DocType::Family::Money);
    shell.setStateString(QStringLiteral("ignored"));
    shell.clearMainWindow();
    EXPECT_EQ(&ShellActions::current(), &shell);
}

TEST(ShellActions, ControllersReachTheInstalledShellWhileItLives)
{
    ModelController single;
    ModelViewController perOpening;
    ShellActions *inert = &ShellActions::current();
    Connector connector;
    QWidget window;
    {
        ScriptedShell outer(connector);
        {
            ScriptedShell inner(connector, &window);
            EXPECT_EQ(&single.shell(), &inner);
            EXPECT_EQ(&perOpening.shell(), &inner);
            EXPECT_EQ(perOpening.shell().mainWindow(), &window);
            EXPECT_EQ(&single.shell().connector(), &connector);
        }
        EXPECT_EQ(&single.shell(), &outer);
    }
    EXPECT_EQ(&single.shell(), inert);
}

TEST(ShellActions, TheScriptedShellRecordsEachRequestInOrder)
{
    Connector connector;
    ScriptedShell shell(connector);
    QObject contragent;
    contragent.setProperty("id", 7);
    ModelController controller;
    controller.shell().openDocWithID(12, DocType::Family::Product);
    controller.shell().addContragentReportWithContragent(&contragent, QDateTime(QDate(2016, 1, 1), QTime()),
                                                         QDateTime(QDate(2016, 1, 31), QTime(23, 59, 59)));
    controller.shell().setStateString(QStringLiteral("Saved"));
    controller.shell().showDefaults();
    controller.shell().checkDefaultCurrency();
    controller.shell().clearMainWindow();
    controller.shell().showProjectChooser();
    EXPECT_EQ(shell.requests(),
              (QStringList{QStringLiteral("openDocWithID 12 Product"),
                           QStringLiteral("addContragentReportWithContragent 7 2016-01-01T00:00:00 "
                                          "2016-01-31T23:59:59"),
                           QStringLiteral("setStateString Saved"), QStringLiteral("showDefaults"),
                           QStringLiteral("checkDefaultCurrency"), QStringLiteral("clearMainWindow"),
                           QStringLiteral("showProjectChooser")}));
}

} // namespace
