#pragma once

#include <QPointer>
#include <QPushButton>

class ContragentViewController;
class QMenu;

// The counterparty catalog's add button: a press pops up its menu ("Add New Counterparty",
// "Add New Counterparties Group"), and the choice opens that editor under the button.
class AddContragentButton : public QPushButton
{
    Q_OBJECT

public:
    explicit AddContragentButton(QWidget *parent = nullptr);

    void setController(ContragentViewController *controller) { m_controller = controller; }
    QMenu *contextMenu() const { return m_contextMenu; }

    void addContragent();
    void addContragentGroup();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<ContragentViewController> m_controller;
    QMenu *m_contextMenu;
};
