#pragma once

#include "PrintRunner.h"
#include "Seam.h"

#include <QPageLayout>
#include <QQueue>
#include <QString>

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

    bool preparePrinter(QPrinter &printer) override;

private:
    Seam::InstalledWhileAlive<PrintRunner> m_installation;
    QString m_pdfPath;
    QQueue<bool> m_answers;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    int m_runs = 0;
    QPageLayout m_lastLayout;
};
