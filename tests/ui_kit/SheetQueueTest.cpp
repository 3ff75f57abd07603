#include "DialogAlertPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QList<QMessageBox *> visibleBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

AlertRequest question(const QString &text)
{
    AlertRequest request;
    request.messageText = text;
    request.buttons = {QStringLiteral("Proceed"), QStringLiteral("Cancel")};
    request.cancelAnswer = AlertRequest::secondButton;
    return request;
}

} // namespace

TEST(SheetQueue, SheetsOnOneWindowComeOneAfterAnother)
{
    QWidget window;
    window.show();
    DialogAlertPresenter dialogs;
    QList<int> answers;
    dialogs.beginSheet(question(QStringLiteral("Need to close last month.")), &window,
                       [&answers](int answer) { answers.append(answer); });
    dialogs.beginSheet(question(QStringLiteral("Update available.")), &window,
                       [&answers](int answer) { answers.append(answer); });
    QList<QMessageBox *> open = visibleBoxes();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.constFirst()->text(), QStringLiteral("Need to close last month."));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(open.constFirst(), &escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open = visibleBoxes();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.constFirst()->text(), QStringLiteral("Update available."));
    open.constFirst()->buttons().constFirst()->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(visibleBoxes().isEmpty());
    EXPECT_EQ(answers, (QList<int>{AlertRequest::secondButton, AlertRequest::firstButton}));
}
