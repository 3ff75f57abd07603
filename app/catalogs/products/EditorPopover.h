#pragma once

#include "Popover.h"

class QFormLayout;
class QLabel;
class QPushButton;

// The popover of a catalog editor: a title, the editor's fields in a form, a warning line and
// OK and Cancel. OK and Cancel do not close it by themselves: the controller writes, then closes.
class EditorPopover : public Popover
{
    Q_OBJECT

public:
    explicit EditorPopover(QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QLabel *warning() const { return m_warning; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    // Adds a labelled row to the form.
    void addRow(const QString &label, QWidget *field);

    // The name check of every catalog editor: OK only for a name other than "", else the
    // warning "Field 'Name' is required!". True when the name passes.
    bool checkName(const QString &name);
    // Clears the warning.
    void clearWarning();

signals:
    void okClicked();
    void cancelClicked();

private:
    QLabel *m_title = nullptr;
    QFormLayout *m_form = nullptr;
    QLabel *m_warning = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
