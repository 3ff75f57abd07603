#pragma once

#include "AlertPresenter.h"

class QMessageBox;

// Alerts and sheets as QMessageBox.
class DialogAlertPresenter : public AlertPresenter
{
public:
    int runModal(const AlertRequest &request) override;
    void beginSheet(const AlertRequest &request, QWidget *window, std::function<void(int)> done) override;

private:
    static QMessageBox *makeBox(const AlertRequest &request, QWidget *parent);
    static int answerOf(const QMessageBox &box);
};
