#pragma once

#include "ColorPanel.h"
#include "Seam.h"

// Answers every colour request with the colour it is given (invalid: as if cancelled) and counts
// them. Installs itself while it lives.
class ScriptedColorPanel : public ColorPanel
{
public:
    explicit ScriptedColorPanel(QColor answer = {}) : m_answer(answer), m_installation(this) {}

    void setAnswer(const QColor &answer) { m_answer = answer; }
    int requests() const { return m_requests; }

    QColor choose(const QColor &, QWidget *) override
    {
        ++m_requests;
        return m_answer;
    }

private:
    QColor m_answer;
    int m_requests = 0;
    Seam::InstalledWhileAlive<ColorPanel> m_installation;
};
