#pragma once

#include "CatalogEditor.h"

class Manager;
class QLineEdit;
class QToolButton;
class TaggedPopUpButton;

// The warehouse editor: name, responsible employee (with a button that adds an employee from
// here) and address.
class StockEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit StockEditor(QWidget *popoverParent);

    TaggedPopUpButton *managerSelect() const { return m_manager; }
    QToolButton *addManagerButton() const { return m_addManager; }
    QLineEdit *addressField() const { return m_address; }
    // Refills the employee pop-up; the chosen employee stays chosen.
    void setManagers(const QList<Manager *> &managers);

signals:
    void addManagerClicked(QWidget *anchor);

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;

private:
    TaggedPopUpButton *m_manager;
    QToolButton *m_addManager;
    QLineEdit *m_address;
};
