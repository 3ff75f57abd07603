#include "DialogAlertPresenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

QMessageBox *DialogAlertPresenter::makeBox(const AlertRequest &request, QWidget *parent)
{
    auto *box = new QMessageBox(parent);
    switch (request.style) {
    case AlertRequest::Style::Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case AlertRequest::Style::Informational:
        box->setIcon(QMessageBox::Information);
        break;
    case AlertRequest::Style::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    box->setText(request.messageText);
    box->setInformativeText(request.informativeText);
    const QStringList titles = request.buttons.isEmpty() ? QStringList{QObject::tr("OK")} : request.buttons;
    for (const QString &title : titles) {
        QPushButton *button = box->addButton(title, QMessageBox::ActionRole);
        if (!box->defaultButton())
            box->setDefaultButton(button);
    }
    return box;
}

int DialogAlertPresenter::answerOf(const QMessageBox &box)
{
    const int position = box.buttons().indexOf(box.clickedButton());
    return AlertRequest::firstButton + std::max(position, 0);
}

int DialogAlertPresenter::runModal(const AlertRequest &request)
{
    std::unique_ptr<QMessageBox> box(makeBox(request, nullptr));
    box->exec();
    return answerOf(*box);
}

void DialogAlertPresenter::beginSheet(const AlertRequest &request, QWidget *window,
                                      std::function<void(int)> done)
{
    QMessageBox *box = makeBox(request, window);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, done = std::move(done)](int) {
        if (done)
            done(answerOf(*box));
    });
    box->open();
}
