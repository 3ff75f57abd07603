#pragma once

#include <CatalogAddButton.h>

#include <QPointer>

class ContragentViewController;

// The counterparty catalog's add button: its menu offers "Add New Counterparty" and "Add New
// Counterparties Group", and the choice opens that editor under the button.
class AddContragentButton : public CatalogAddButton
{
    Q_OBJECT

public:
    explicit AddContragentButton(QWidget *parent = nullptr);

    void setController(ContragentViewController *controller) { m_controller = controller; }

    void addContragent();
    void addContragentGroup();

private:
    QPointer<ContragentViewController> m_controller;
};
