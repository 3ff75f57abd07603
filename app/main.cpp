#include "SectionList.h"

#include <AppDelegate.h>
#include <CrashHandler.h>
#include <HeapReuse.h>
#include <LocalZone.h>
#include <SectionRegistry.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    HeapReuse::keepFreedMemory();
    LocalZone::readOnce();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvik"));
    QApplication::setApplicationName(QStringLiteral("Tarvik One"));
    // Closing the last window does not end the program: the windows decide (chooser, first-time
    // parameters window) and the menu has Quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // Also makes a write past the file-size limit fail instead of ending the program.
    CrashHandler::install(CrashHandler::crashLogFolder(), QApplication::applicationName());

    registerAllSections(SectionRegistry::instance());
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    const int result = QApplication::exec();
    delegate.applicationWillTerminate();
    return result;
}
