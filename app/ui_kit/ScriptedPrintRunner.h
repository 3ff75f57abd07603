#pragma once

#include "PrintRunner.h"
#include "Seam.h"

#include <QPageLayout>
#include <QQueue>
#include <QString>

#include <limits>

// Answers print panels from a queue (print when the queue is empty), always into a PDF file,
// and records each run's page layout. Installs itself while it lives.
class ScriptedPrintRunner : public PrintRunner
{
public:
    explicit ScriptedPrintRunner(const QString &pdfPath) : m_installation(this), m_pdfPath(pdfPath) {}

    void enqueueAnswer(bool print) { m_answers.enqueue(print); }
    // The orientation the scripted user picks in the panel.
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    int runs() const { return m_runs; }
    QString pdfPath() const { return m_pdfPath; }
    QPageLayout lastPageLayout() const { return m_lastLayout; }
    // A scripted run shows its progress only when asked to, then from its first page.
    void showProgressAtOnce() { m_progressDelay = 0; }

    bool preparePrinter(QPrinter &printer) override;
    int progressDelay() const override { return m_progressDelay; }

private:
    Seam::InstalledWhileAlive<PrintRunner> m_installation;
    QString m_pdfPath;
    QQueue<bool> m_answers;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    int m_runs = 0;
    QPageLayout m_lastLayout;
    int m_progressDelay = std::numeric_limits<int>::max();
};
