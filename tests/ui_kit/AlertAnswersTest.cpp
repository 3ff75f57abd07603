#include "AlertPresenter.h"
#include "DialogAlertPresenter.h"
#include "ScriptedAlertPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

enum class Gesture { Return, Escape, Close };

AlertRequest alert(const QStringList &buttons, std::optional<int> cancel, QList<int> destructive = {})
{
    AlertRequest request;
    request.messageText = QStringLiteral("Project already exists. Replace?");
    request.buttons = buttons;
    request.cancelAnswer = cancel;
    request.destructiveAnswers = destructive;
    return request;
}

struct Case
{
    const char *name;
    AlertRequest request;
    Gesture gesture;
    int answer;
};

std::vector<Case> cases()
{
    const AlertRequest replace = alert({QStringLiteral("Replace"), QStringLiteral("Cancel")},
                                       AlertRequest::secondButton, {AlertRequest::firstButton});
    const AlertRequest proceed =
        alert({QStringLiteral("Proceed"), QStringLiteral("Cancel")}, AlertRequest::secondButton);
    const AlertRequest notice = alert({QStringLiteral("OK")}, std::nullopt);
    return {
        {"Return never replaces", replace, Gesture::Return, AlertRequest::secondButton},
        {"Escape cancels a replace", replace, Gesture::Escape, AlertRequest::secondButton},
        {"closing cancels a replace", replace, Gesture::Close, AlertRequest::secondButton},
        {"Return proceeds", proceed, Gesture::Return, AlertRequest::firstButton},
        {"Escape cancels", proceed, Gesture::Escape, AlertRequest::secondButton},
        {"Return takes a notice", notice, Gesture::Return, AlertRequest::firstButton},
        {"Escape takes a notice", notice, Gesture::Escape, AlertRequest::firstButton},
    };
}

QMessageBox *openBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

void perform(Gesture gesture, QMessageBox *box)
{
    if (gesture == Gesture::Close) {
        box->close();
        return;
    }
    const int key = gesture == Gesture::Return ? Qt::Key_Return : Qt::Key_Escape;
    QWidget *target = box->focusWidget() ? box->focusWidget() : box;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

} // namespace

TEST(AlertAnswers, ScriptedKeysAnswerAsTheDialogDoes)
{
    for (const Case &c : cases()) {
        if (c.gesture == Gesture::Close)
            continue;
        ScriptedAlertPresenter alerts;
        alerts.enqueueAnswer(c.gesture == Gesture::Return ? ScriptedAlertPresenter::pressReturn
                                                          : ScriptedAlertPresenter::pressEscape);
        EXPECT_EQ(AlertPresenter::current().runModal(c.request), c.answer) << c.name;
    }
    ScriptedAlertPresenter alerts;
    alerts.enqueueAnswer(ScriptedAlertPresenter::pressEscape);
    EXPECT_EQ(AlertPresenter::current().runModal(
                  alert({QStringLiteral("Go"), QStringLiteral("Later")}, std::nullopt)),
              0)
        << "Escape does nothing on an alert without a Cancel";
}

TEST(AlertAnswers, RealDialogsAnswerKeysAndClosing)
{
    DialogAlertPresenter dialogs;
    for (const Case &c : cases()) {
        std::optional<int> answer;
        dialogs.beginSheet(c.request, nullptr, [&answer](int given) { answer = given; });
        QMessageBox *box = openBox();
        ASSERT_TRUE(box) << c.name;
        perform(c.gesture, box);
        QApplication::processEvents();
        EXPECT_EQ(answer, c.answer) << c.name;
        if (!answer)
            box->done(0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(AlertAnswers, RealModalAlertAnswersEscapeWithCancel)
{
    DialogAlertPresenter dialogs;
    const AlertRequest request = cases().at(1).request;
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            perform(Gesture::Escape, qobject_cast<QMessageBox *>(modal));
    });
    EXPECT_EQ(dialogs.runModal(request), AlertRequest::secondButton);
}

TEST(AlertAnswers, DestructiveChoiceIsNeverTheDefaultButton)
{
    DialogAlertPresenter dialogs;
    dialogs.beginSheet(cases().at(0).request, nullptr, {});
    QMessageBox *box = openBox();
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->defaultButton());
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("Cancel"));
    box->done(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
