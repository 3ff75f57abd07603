#include "ScriptedAlertPresenter.h"

int ScriptedAlertPresenter::nextAnswer(const AlertRequest &request)
{
    const int answer = m_answers.isEmpty() ? AlertRequest::firstButton : m_answers.dequeue();
    if (answer == pressReturn)
        return request.defaultAnswer().value_or(0);
    if (answer == pressEscape)
        return request.escapeAnswer().value_or(0);
    return answer;
}

int ScriptedAlertPresenter::runModal(const AlertRequest &request)
{
    m_shown.append({request, false});
    return nextAnswer(request);
}

void ScriptedAlertPresenter::beginSheet(const AlertRequest &request, QWidget *, std::function<void(int)> done)
{
    m_shown.append({request, true});
    const int answer = nextAnswer(request);
    if (done)
        done(answer);
}
