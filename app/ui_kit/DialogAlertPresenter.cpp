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
    for (const QString &title : titles)
        box->addButton(title, QMessageBox::ActionRole);
    const QList<QAbstractButton *> buttons = box->buttons();
    const auto buttonOf = [&buttons](int answer) {
        return qobject_cast<QPushButton *>(buttons.value(answer - AlertRequest::firstButton));
    };
    // Without an explicit default, a push button in a dialog takes Return as soon as it has focus.
    for (QAbstractButton *button : buttons)
        qobject_cast<QPushButton *>(button)->setAutoDefault(false);
    if (const std::optional<int> answer = request.defaultAnswer()) {
        box->setDefaultButton(buttonOf(*answer));
        buttonOf(*answer)->setFocus();
    }
    if (const std::optional<int> answer = request.escapeAnswer())
        box->setEscapeButton(buttonOf(*answer));
    return box;
}

int DialogAlertPresenter::answerOf(const QMessageBox &box)
{
    // buttons() is in the order of adding, whatever order the platform lays them out in. A box
    // closed by its window answers before it notes the escape button as clicked.
    QAbstractButton *pressed = box.clickedButton() ? box.clickedButton() : box.escapeButton();
    const int position = box.buttons().indexOf(pressed);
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
