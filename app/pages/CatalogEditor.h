#pragma once

#include <Popover.h>

#include <QPointer>
#include <QWidget>

#include <memory>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// Base of the catalog editors shown in a popover: a title, a form with the required name
// field first, a message line, Cancel and OK. The editor holds its own record while open: a
// new one, or a fresh read of a stored one. So an editor opened from inside another (a group
// added from the counterparty editor) never touches the outer editor's record, and a reload
// of the catalog under an open editor changes nothing in it. A stored record's row as read is
// kept beside it, so its write can tell a row changed elsewhere since (CatalogController).
//
// The editor lives in its popover (the popover's content); the popover is a child of the
// widget given on construction, normally the catalog's page, which so owns both.
//
// The name is required: OK is enabled only while the name is more than blanks (checked when the
// record is bound, as the name is typed, and again on OK, which refuses it with "Field 'Name' is
// required!" and keeps the editor open). Return presses OK, Esc cancels, and Tab goes through the
// form's fields top to bottom, then Cancel and OK.
// The name is required: OK is enabled only while the name is not "" (checked when the record
// is bound, when the name field ends editing, and again on OK, which refuses "" with "Field
// 'Name' is required!" and keeps the editor open). Blanks pass.
//
// A number field (addNumberField) is read whole as NumberField reads it: a text that is no
// number is marked when its edit ends, and OK keeps the editor open while any enabled one is.
class CatalogEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CatalogEditor(QWidget *popoverParent);

    // Binds the record, checks its name and shows the popover under the anchor.
    void openFor(std::unique_ptr<QObject> record, const QString &title, QWidget *anchor);
    // The same, placed under a row of an outline (`rowRect` in `viewport` coordinates).
    void openForRow(std::unique_ptr<QObject> record, const QString &title, QWidget *viewport,
                    const QRect &rowRect);
    bool isOpen() const { return m_record != nullptr; }
    QObject *record() const { return m_record.get(); }
    // The stored record as it was read when the editor opened; null for a new one.
    const QObject *readRow() const { return m_readRow.get(); }
    // Clears and closes; the record is dropped.
    void close();
    // After the controller's write of the record: closes when it was stored; a refused write
    // keeps the editor open with the user's edit.
    virtual void finishWrite(bool stored);

    Popover *popover() const { return m_popover; }
    QLabel *titleLabel() const { return m_title; }
    QLineEdit *nameField() const { return m_name; }
    QLabel *errorLabel() const { return m_error; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The required-name rule on the name field as it stands.
    void checkName();

signals:
    // OK with a name: the record holds what the fields say.
    void okPressed(QObject *record);
    // Cancel or Esc.
    void cancelled();

protected:
    QFormLayout *form() const { return m_form; }
    void addNumberField(QLineEdit *field);
    // A text row showing a QString property of the record: filled on open, written back on OK.
    QLineEdit *addTextField(const QString &label, const char *property);
    // The number a checked field holds (its text was read on OK).
    static double numberIn(const QLineEdit &field);
    // Fields from the record (the name field and text fields are the base's).
    virtual void bindFields(const QObject &) {}
    // Record from the fields.
    virtual void backBindFields(QObject &) {}
    // Back to the closed look (pop-up items enabled, locks open...).
    virtual void clearFields() {}

private:
    void bind(std::unique_ptr<QObject> record, const QString &title);
    void orderTabs();
    void focusName();
    void onOk();
    bool checkNumber(QLineEdit &field);
    bool numbersRead();
    void onCancel();

    Popover *m_popover;
    bool m_rejecting = false;
    std::unique_ptr<QObject> m_record;
    std::unique_ptr<QObject> m_readRow;
    QLabel *m_title;
    QFormLayout *m_form;
    QLineEdit *m_name;
    QLabel *m_error;
    QPushButton *m_cancel;
    QPushButton *m_ok;
    QList<QLineEdit *> m_numberFields;
    QList<QPair<QLineEdit *, const char *>> m_textFields;
};
