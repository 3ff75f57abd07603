#include "DialogAlertPresenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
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

namespace {
const char *const sheetMark = "tarvikSheet";
}

void DialogAlertPresenter::beginSheet(const AlertRequest &request, QWidget *window,
                                      std::function<void(int)> done)
{
    if (window && hasOpenSheet(window)) {
        m_waiting.append({window, request, std::move(done)});
        return;
    }
    showSheet(request, window, std::move(done));
}

bool DialogAlertPresenter::hasOpenSheet(QWidget *window)
{
    const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>(Qt::FindDirectChildrenOnly);
    return std::any_of(boxes.cbegin(), boxes.cend(), [](const QMessageBox *box) {
        return box->property(sheetMark).toBool() && box->isVisible();
    });
}

void DialogAlertPresenter::showSheet(const AlertRequest &request, QWidget *window,
                                     std::function<void(int)> done)
{
    QMessageBox *box = makeBox(request, window);
    box->setProperty(sheetMark, true);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> owner(window);
    QObject::connect(box, &QMessageBox::finished, box, [this, box, owner, done = std::move(done)](int) {
        box->setProperty(sheetMark, false);
        if (done)
            done(answerOf(*box));
        if (owner)
            showNextSheet(owner);
    });
    box->open();
}

void DialogAlertPresenter::showNextSheet(QWidget *window)
{
    m_waiting.removeIf([](const WaitingSheet &sheet) { return !sheet.window; });
    for (qsizetype i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting[i].window != window)
            continue;
        WaitingSheet next = m_waiting.takeAt(i);
        if (!hasOpenSheet(window))
            showSheet(next.request, window, std::move(next.done));
        else
            m_waiting.insert(i, std::move(next));
        return;
    }
}
