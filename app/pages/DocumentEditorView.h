#pragma once

#include <BaseView.h>
#include <DocumentModel.h>

#include <QPointer>

#include <functional>

class NumberField;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TaggedPopUpButton;

// Base of the document editor pages: the title line on top, the form of the subclass below
// it and the bar of Delete, Close, Save and Confirm with the busy indicator at the bottom. The
// page names its document family and the edited document's id, so the tab control finds an
// open editor again. The editor's controller wires the buttons; the page never writes.
// Title and form scroll when the tab is smaller than they need; the button bar stays in view
// and comes last in the Tab order. Going read-only closes the pickers open over the page.
class DocumentEditorView : public BaseView
{
    Q_OBJECT

public:
    explicit DocumentEditorView(QWidget *parent = nullptr);

    // The document shown (owned by the controller) and its editor's family.
    void setEditedDocument(DocumentModel *document, DocType::Family family);
    DocumentModel *editedDocument() const { return m_document; }

    DocType::Family documentFamily() const override { return m_family; }
    qint64 documentId() const override;

    // The controller's answers to the tab control's close questions (unset: nothing unsaved).
    void setCloseQuestions(std::function<bool()> unsavedEdits, std::function<bool()> confirmClose);
    bool hasUnsavedEdits() override { return m_unsavedEdits && m_unsavedEdits(); }
    bool confirmClose() override { return !m_confirmClose || m_confirmClose(); }

    QLabel *documentTitle() const { return m_documentTitle; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QProgressBar *progress() const { return m_progress; }
    QScrollArea *formArea() const { return m_formArea; }

    // A confirmed document is shown read-only: Save, Delete and Confirm are off; Close (and
    // Print where a page has it) stay on. Subclasses also lock their inputs.
    virtual void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // Shows or hides the busy indicator.
    void setBusy(bool busy);
    // The form's first field, not a button of the bar.
    void focusFirstField() override;

    // The hook a page may be sent when it leaves its tab; the controller clears itself then.
    void didRemoveFromSuperView() override { emit removedFromSuperView(); }

    // Colours a caption or a value (required-field marks, balances, the title line).
    static void colourText(QWidget *widget, const QColor &colour);
    // A picked name in its read-only field, shown from its start when it is wider than the field.
    static void showPickedName(QLineEdit *field, const QString &name);
    // Marks a required value's caption: title blue when filled, red when missing; gives `filled`.
    static bool markRequired(QWidget *caption, bool filled);

signals:
    void removedFromSuperView();

protected:
    // Where the subclass puts its form, between the title line and the button bar.
    QVBoxLayout *formLayout() const { return m_formLayout; }
    // The form grows with the page's height (a table of rows) instead of sitting on top.
    void letFormTakeHeight();
    void showEvent(QShowEvent *event) override;
    // One row of a form's grid: the caption, the widgets side by side, then a trailing figure
    // (a balance) in the last column.
    static void addFormRow(QGridLayout *grid, QWidget *caption, const QList<QWidget *> &widgets,
                           QWidget *trailing = nullptr);
    // Required values marked on their captions (markRequired): a pick other than the empty
    // entry, a field with text, a sum that is a number other than zero as the field shows it,
    // even while it is still being typed.
    static bool checkPopUp(TaggedPopUpButton *popUp, QLabel *label);
    static bool checkTextField(QLineEdit *field, QLabel *label);
    static bool checkSumField(NumberField *sum, QLabel *label);

private:
    QScrollArea *buildFormArea();
    void buildButtonBar(QVBoxLayout *pageLayout);
    void putButtonsLastInTabOrder();
    QList<QWidget *> buttons() const;

    QPointer<DocumentModel> m_document;
    DocType::Family m_family = DocType::Family::None;
    bool m_readOnly = false;
    QLabel *m_documentTitle = nullptr;
    QScrollArea *m_formArea = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QVBoxLayout *m_formLayout = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QProgressBar *m_progress = nullptr;
    std::function<bool()> m_unsavedEdits;
    std::function<bool()> m_confirmClose;
};
