#include "ScriptedAlertPresenter.h"

int ScriptedAlertPresenter::nextAnswer()
{
    return m_answers.isEmpty() ? AlertRequest::firstButton : m_answers.dequeue();
}

int ScriptedAlertPresenter::runModal(const AlertRequest &request)
{
    m_shown.append({request, false});
    return nextAnswer();
}

void ScriptedAlertPresenter::beginSheet(const AlertRequest &request, QWidget *, std::function<void(int)> done)
{
    m_shown.append({request, true});
    const int answer = nextAnswer();
    if (done)
        done(answer);
}
