#pragma once

#include "AlertPresenter.h"
#include "Seam.h"

#include <QList>
#include <QQueue>

// Answers alerts and sheets from a queue (the first button when the queue is empty) and
// records what was shown. Installs itself while it lives. The queue may also hold key presses,
// answered as the Qt dialog answers them; a key the alert does not take answers 0.
class ScriptedAlertPresenter : public AlertPresenter
{
public:
    struct Shown
    {
        AlertRequest request;
        bool asSheet = false;
    };

    static constexpr int pressReturn = -1;
    static constexpr int pressEscape = -2;

    ScriptedAlertPresenter() : m_installation(this) {}

    // An answer (1000, 1001, ...) or one of the key presses above.
    void enqueueAnswer(int answer) { m_answers.enqueue(answer); }
    const QList<Shown> &shown() const { return m_shown; }

    int runModal(const AlertRequest &request) override;
    void beginSheet(const AlertRequest &request, QWidget *window, std::function<void(int)> done) override;

private:
    int nextAnswer(const AlertRequest &request);

    Seam::InstalledWhileAlive<AlertPresenter> m_installation;
    QQueue<int> m_answers;
    QList<Shown> m_shown;
};
