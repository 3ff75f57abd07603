#include "ScriptedFilePanel.h"

QStringList ScriptedFilePanel::nextAnswer()
{
    return m_answers.isEmpty() ? QStringList() : m_answers.dequeue();
}

QString ScriptedFilePanel::runSavePanel(const FilePanelRequest &request)
{
    m_savePanels.append(request);
    const QStringList answer = nextAnswer();
    return answer.isEmpty() ? QString() : answer.constFirst();
}

QStringList ScriptedFilePanel::runOpenPanel(const FilePanelRequest &request)
{
    m_openPanels.append(request);
    return nextAnswer();
}
