#pragma once

#include "AlertPresenter.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QMessageBox;

// Alerts and sheets as QMessageBox. A window shows one sheet at a time: a sheet begun while
// another is open on the same window waits until that one is answered, so two modal boxes
// never stand over each other (start-up may ask about month closing and an update at once).
class DialogAlertPresenter : public AlertPresenter
{
public:
    int runModal(const AlertRequest &request) override;
    void beginSheet(const AlertRequest &request, QWidget *window, std::function<void(int)> done) override;

private:
    struct WaitingSheet
    {
        QPointer<QWidget> window;
        AlertRequest request;
        std::function<void(int)> done;
    };

    void showSheet(const AlertRequest &request, QWidget *window, std::function<void(int)> done);
    void showNextSheet(QWidget *window);
    static bool hasOpenSheet(QWidget *window);
    static QMessageBox *makeBox(const AlertRequest &request, QWidget *parent);
    static int answerOf(const QMessageBox &box);

    QList<WaitingSheet> m_waiting;
};
