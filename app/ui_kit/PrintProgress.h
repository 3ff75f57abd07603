#pragma once

#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;

// What the user sees of a print run while its pages are drawn. A run that will take longer than
// a moment (PrintRunner::progressDelay) shows the pages printed of all, with Cancel, in a dialog
// modal to the whole application; from then on the event loop turns after every page, so the
// windows keep painting while only the dialog takes input; the dialog itself is redrawn some
// twenty-five times a second, not at every page. A shorter run shows nothing.
class PrintProgress
{
public:
    explicit PrintProgress(int pageCount);
    ~PrintProgress();
    PrintProgress(const PrintProgress &) = delete;
    PrintProgress &operator=(const PrintProgress &) = delete;

    // Called after each page drawn; false once the user cancelled the run.
    bool pagePrinted(int printed);

private:
    int m_pageCount;
    QPointer<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceRedrawn;
};
