#pragma once

#include <QString>
#include <QStringList>

// What an alert or sheet shows. Answers are the platform's: 1000 for the first button, 1001
// for the second, 1002 for the third and so on.
struct AlertRequest
{
    enum class Style { Warning, Informational, Critical };
    static constexpr int firstButton = 1000;
    static constexpr int secondButton = 1001;
    static constexpr int thirdButton = 1002;

    QString messageText;
    QString informativeText;
    QStringList buttons; // in order; none gives one "OK"
    Style style = Style::Warning;
};
