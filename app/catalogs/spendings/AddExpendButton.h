#pragma once

#include <CatalogAddButton.h>

#include <QPointer>

class ExpendViewController;

// The spending catalog's add button: its menu offers "Add Spending" and "Add Spending Type",
// and the choice opens that editor for a new record under the button.
class AddExpendButton : public CatalogAddButton
{
    Q_OBJECT

public:
    explicit AddExpendButton(QWidget *parent = nullptr);

    ExpendViewController *expendViewController() const { return m_expendViewController; }
    void setExpendViewController(ExpendViewController *controller) { m_expendViewController = controller; }

    void addExpend();
    void addExpendType();

private:
    QPointer<ExpendViewController> m_expendViewController;
};
