#include "ShopWindow.h"

#include <ApplicationMenu.h>
#include <BaseView.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <ScriptedPrintRunner.h>
#include <TestFiles.h>

#include <QAction>
#include <QFile>

namespace {

using PrintEveryPage = ShopWindow;

} // namespace

// Print is never an enabled action that does nothing: every page a section opens (the pages
// that exist once, the journals and reports as they open, a new document of every kind) either
// prints through the print panel or says in an alert why it does not, never both.
TEST_F(PrintEveryPage, EveryRegisteredPagePrintsOrRefusesInWords)
{
    const QString pdf = m_folder + QStringLiteral("/page.pdf");
    ScriptedPrintRunner runner(pdf);
    MainViewController &main = *delegate().mainWindowController();
    QAction *print = window->applicationMenu()->pageActions().value(0);
    ASSERT_NE(print, nullptr);
    int walked = 0;
    for (const DocType kind : registeredKinds()) {
        SCOPED_TRACE(kind.name().toStdString());
        main.showViewForDocType(kind);
        BaseView *page = activePage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(print->isEnabled());

        QFile::remove(pdf);
        const qsizetype alerts = m_alerts.shown().size();
        const int runs = runner.runs();
        testing::internal::CaptureStdout();
        print->trigger();
        const std::string outcome = testing::internal::GetCapturedStdout();
        const bool printed =
            runner.runs() == runs + 1 && TestFiles::pdfPages(pdf) >= 1 && outcome == "true\n";
        const bool refused = m_alerts.shown().size() == alerts + 1 && runner.runs() == runs;
        EXPECT_NE(printed, refused) << "printed: " << printed << ", refused: " << refused;
        if (refused) {
            EXPECT_FALSE(m_alerts.shown().last().request.messageText.isEmpty());
        }
        main.closeActiveTab();
        ++walked;
    }
    // Catalogs, reports, journals and the editors of every document kind.
    EXPECT_GE(walked, 40);
}
