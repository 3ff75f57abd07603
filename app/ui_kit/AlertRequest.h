#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What an alert or sheet shows. Answers are the platform's: 1000 for the first button, 1001
// for the second, 1002 for the third and so on.
// Return presses the default button: the first one that is not destructive. Escape, and closing
// the alert, give `cancelAnswer` when the alert has a Cancel; without one they do nothing.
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
    std::optional<int> cancelAnswer;
    QList<int> destructiveAnswers; // choices that destroy something (Replace, Delete)

    // A warning with one "OK" button: something failed and the user learns what.
    static AlertRequest notice(const QString &message, const QString &details)
    {
        AlertRequest request;
        request.messageText = message;
        request.informativeText = details;
        return request;
    }

    int buttonCount() const { return buttons.isEmpty() ? 1 : int(buttons.size()); }

    // The answer Return gives; none when every button is destructive.
    std::optional<int> defaultAnswer() const
    {
        for (int answer = firstButton; answer < firstButton + buttonCount(); ++answer) {
            if (!destructiveAnswers.contains(answer))
                return answer;
        }
        return std::nullopt;
    }

    // The answer Escape gives: the Cancel button, or the only button of a one-button alert.
    std::optional<int> escapeAnswer() const
    {
        if (cancelAnswer)
            return cancelAnswer;
        return buttonCount() == 1 ? std::optional<int>(firstButton) : std::nullopt;
    }
};
