#include "StorageFailureNotice.h"

#include <AlertPresenter.h>

#include <QTimer>

StorageFailureNotice::StorageFailureNotice(StatusLine statusLine, QObject *parent)
    : QObject(parent), m_statusLine(std::move(statusLine))
{}

void StorageFailureNotice::report(const QString &cause, bool writesRefused)
{
    m_cause = cause;
    m_writesRefused = writesRefused;
    if (m_statusLine)
        m_statusLine(cause);
    if (m_scheduled)
        return;
    // Not inside the read: the page that asked finishes first, and a burst gives one alert.
    m_scheduled = true;
    QTimer::singleShot(0, this, &StorageFailureNotice::show);
}

void StorageFailureNotice::show()
{
    if (!m_scheduled)
        return;
    m_scheduled = false;
    // Start-up writes the status line after the open check: the cause is shown again with its alert.
    if (m_statusLine)
        m_statusLine(m_cause);
    const QString details = m_writesRefused
                                ? tr("Nothing more is written to it. What could not be read is not shown.")
                                : tr("What could not be read is not shown. Try again in a moment.");
    AlertPresenter::current().runModal(AlertRequest::notice(m_cause, details));
}
