#include "PrintProgress.h"

#include "PrintRunner.h"

#include <QApplication>
#include <QLocale>
#include <QProgressDialog>

namespace {

// Redrawn at every page, the count would add about a sixth to a long print.
constexpr qint64 redrawInterval = 40;

QString printedText(int printed, int pageCount)
{
    return QCoreApplication::translate("PrintProgress", "%1 of %2 pages printed")
        .arg(QLocale().toString(printed), QLocale().toString(pageCount));
}

} // namespace

PrintProgress::PrintProgress(int pageCount)
    : m_pageCount(pageCount),
      m_dialog(new QProgressDialog(printedText(0, pageCount),
                                   QCoreApplication::translate("PrintProgress", "Cancel"), 0, pageCount,
                                   QApplication::activeWindow()))
{
    m_dialog->setWindowTitle(QCoreApplication::translate("PrintProgress", "Print"));
    // Modal to every window: the loop turns only while it shows, and then nothing but the dialog
    // may act (close a window, change the project) under the pages being drawn.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(PrintRunner::current().progressDelay());
    m_dialog->setValue(0);
}

PrintProgress::~PrintProgress()
{
    delete m_dialog;
}

bool PrintProgress::pagePrinted(int printed)
{
    if (!m_dialog)
        return true;
    if (m_dialog->isVisible() && printed < m_pageCount && !m_sinceRedrawn.hasExpired(redrawInterval)) {
        QCoreApplication::processEvents();
    } else {
        m_dialog->setLabelText(printedText(printed, m_pageCount));
        // Shows the dialog once the run is seen to take longer than the delay; once shown, a
        // modal dialog's setValue turns the event loop.
        m_dialog->setValue(printed);
        m_sinceRedrawn.start();
    }
    return !m_dialog->wasCanceled();
}
