#include "AlertPresenter.h"
#include "DialogFilePanel.h"
#include "FilePanel.h"
#include "PrintRunner.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedFilePanel.h"
#include "ScriptedPrintRunner.h"
#include "ScriptedWebPageOpener.h"
#include "WebPageOpener.h"

#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

AlertRequest proceedOrCancel()
{
    AlertRequest request;
    request.messageText = QStringLiteral("Balance is locked");
    request.buttons = {QStringLiteral("Proceed"), QStringLiteral("Cancel")};
    return request;
}

TEST(Seams, ScriptedAlertsAnswerInOrderAndRecord)
{
    ScriptedAlertPresenter alerts;
    alerts.enqueueAnswer(AlertRequest::secondButton);
    EXPECT_EQ(AlertPresenter::current().runModal(proceedOrCancel()), 1001);
    int sheetAnswer = 0;
    AlertPresenter::current().beginSheet(proceedOrCancel(), nullptr,
                                         [&](int answer) { sheetAnswer = answer; });
    EXPECT_EQ(sheetAnswer, 1000);
    ASSERT_EQ(alerts.shown().size(), 2);
    EXPECT_FALSE(alerts.shown()[0].asSheet);
    EXPECT_TRUE(alerts.shown()[1].asSheet);
    EXPECT_EQ(alerts.shown()[1].request.buttons.at(0), QStringLiteral("Proceed"));
}

TEST(Seams, ScriptedImplementationsStepAsideWhenTheyEnd)
{
    AlertPresenter *qtAlerts = &AlertPresenter::current();
    FilePanel *qtPanels = &FilePanel::current();
    PrintRunner *qtPrints = &PrintRunner::current();
    WebPageOpener *browser = &WebPageOpener::current();
    {
        ScriptedAlertPresenter alerts;
        ScriptedFilePanel panels;
        ScriptedPrintRunner prints(QStringLiteral("unused.pdf"));
        ScriptedWebPageOpener pages;
        EXPECT_EQ(&AlertPresenter::current(), &alerts);
        EXPECT_EQ(&FilePanel::current(), &panels);
        EXPECT_EQ(&PrintRunner::current(), &prints);
        EXPECT_EQ(&WebPageOpener::current(), &pages);
    }
    EXPECT_EQ(&AlertPresenter::current(), qtAlerts);
    EXPECT_EQ(&FilePanel::current(), qtPanels);
    EXPECT_EQ(&PrintRunner::current(), qtPrints);
    EXPECT_EQ(&WebPageOpener::current(), browser);
}

TEST(Seams, ScriptedPanelsCancelWhenOutOfAnswers)
{
    ScriptedFilePanel panels;
    panels.enqueueAnswer({QStringLiteral("/tmp/a.pdb"), QStringLiteral("/tmp/b.pdb")});
    FilePanelRequest request;
    request.allowsMultipleSelection = true;
    EXPECT_EQ(FilePanel::current().runOpenPanel(request).size(), 2);
    EXPECT_TRUE(FilePanel::current().runOpenPanel(request).isEmpty());
    EXPECT_TRUE(FilePanel::current().runSavePanel(request).isEmpty());
    EXPECT_EQ(panels.openPanels().size(), 2);
    EXPECT_EQ(panels.savePanels().size(), 1);
}

TEST(Seams, ScriptedBrowserRecordsPages)
{
    ScriptedWebPageOpener pages;
    EXPECT_TRUE(
        WebPageOpener::current().openUrl(QUrl(QStringLiteral("https://example.org/tarvik_one/docs/"))));
    ASSERT_EQ(pages.opened().size(), 1);
    EXPECT_EQ(pages.opened()[0].path(), QStringLiteral("/tarvik_one/docs/"));
}

} // namespace

TEST(Seams, PanelsStartInTheDocumentsFolderWithANamedFilter)
{
    FilePanelRequest request;
    request.fileTypes = {QStringLiteral("pdb")};
    request.fileTypesName = QStringLiteral("Projects");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    QFileDialog dialog;
    DialogFilePanel::configure(dialog, request);
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(documents).absolutePath());
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Projects (*.pdb)")});
}
