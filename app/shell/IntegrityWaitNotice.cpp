#include "IntegrityWaitNotice.h"

#include <QCursor>
#include <QGuiApplication>

IntegrityWaitNotice::IntegrityWaitNotice(StatusText statusText, StatusLine statusLine, QObject *parent)
    : QObject(parent), m_statusText(std::move(statusText)), m_statusLine(std::move(statusLine))
{}

IntegrityWaitNotice::~IntegrityWaitNotice()
{
    // The pointer is the application's: it is never left busy behind a notice that is gone.
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

QString IntegrityWaitNotice::waitingText()
{
    return tr("Checking the project file…");
}

void IntegrityWaitNotice::show(bool waiting)
{
    if (waiting)
        begin();
    else
        end();
}

void IntegrityWaitNotice::begin()
{
    if (m_shown)
        return;
    m_shown = true;
    m_before = m_statusText();
    m_statusLine(waitingText());
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

void IntegrityWaitNotice::end()
{
    if (!m_shown)
        return;
    m_shown = false;
    QGuiApplication::restoreOverrideCursor();
    if (m_statusText() == waitingText())
        m_statusLine(m_before);
}
