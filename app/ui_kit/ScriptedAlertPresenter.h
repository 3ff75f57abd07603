#pragma once

#include "AlertPresenter.h"
#include "Seam.h"

#include <QList>
#include <QQueue>

// Answers alerts and sheets from a queue (the first button when the queue is empty) and
// records what was shown. Installs itself while it lives.
class ScriptedAlertPresenter : public AlertPresenter
{
public:
    struct Shown
    {
        AlertRequest request;
        bool asSheet = false;
    };

    ScriptedAlertPresenter() : m_installation(this) {}

    void enqueueAnswer(int answer) { m_answers.enqueue(answer); }
    const QList<Shown> &shown() const { return m_shown; }

    int runModal(const AlertRequest &request) override;
    void beginSheet(const AlertRequest &request, QWidget *window, std::function<void(int)> done) override;

private:
    int nextAnswer();

    Seam::InstalledWhileAlive<AlertPresenter> m_installation;
    QQueue<int> m_answers;
    QList<Shown> m_shown;
};
