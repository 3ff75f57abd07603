#pragma once

#include "FilePanel.h"
#include "Seam.h"

#include <QList>
#include <QQueue>

// Answers panels from a queue (cancelled when the queue is empty) and records the requests.
// Installs itself while it lives.
class ScriptedFilePanel : public FilePanel
{
public:
    ScriptedFilePanel() : m_installation(this) {}

    // One answer per panel: the chosen locations, none for a cancelled panel.
    void enqueueAnswer(const QStringList &locations) { m_answers.enqueue(locations); }
    void enqueueCancel() { m_answers.enqueue({}); }
    const QList<FilePanelRequest> &savePanels() const { return m_savePanels; }
    const QList<FilePanelRequest> &openPanels() const { return m_openPanels; }

    QString runSavePanel(const FilePanelRequest &request) override;
    QStringList runOpenPanel(const FilePanelRequest &request) override;

private:
    QStringList nextAnswer();

    Seam::InstalledWhileAlive<FilePanel> m_installation;
    QQueue<QStringList> m_answers;
    QList<FilePanelRequest> m_savePanels;
    QList<FilePanelRequest> m_openPanels;
};
