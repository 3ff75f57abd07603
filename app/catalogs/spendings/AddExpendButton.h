#pragma once

#include <QPointer>
#include <QPushButton>

class ExpendViewController;
class QMenu;

// The spending catalog's add button: a press pops up its menu ("Add Spending", "Add Spending
// Type"), and the choice opens that editor for a new record under the button.
class AddExpendButton : public QPushButton
{
    Q_OBJECT

public:
    explicit AddExpendButton(QWidget *parent = nullptr);

    ExpendViewController *expendViewController() const { return m_expendViewController; }
    void setExpendViewController(ExpendViewController *controller) { m_expendViewController = controller; }
    QMenu *contextMenu() const { return m_contextMenu; }

    void addExpend();
    void addExpendType();

protected:
    // The menu is the button's only answer to a press: no click of its own.
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<ExpendViewController> m_expendViewController;
    QMenu *m_contextMenu;
};
