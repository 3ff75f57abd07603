#include "DocumentEditorView.h"

#include "NumberField.h"

#include <DocumentModel.h>
#include <RecordColors.h>
#include <TaggedPopUpButton.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <Popover.h>

DocumentEditorView::DocumentEditorView(QWidget *parent) : BaseView(parent)
{
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 16);
    pageLayout->setSpacing(12);
    pageLayout->addWidget(buildFormArea(), 1);
    buildButtonBar(pageLayout);
}

// The page lays out in whatever room its tab gives: a form larger than that scrolls, while the
// buttons below it always stay in view.
QScrollArea *DocumentEditorView::buildFormArea()
{
    m_formArea = new QScrollArea(this);
    m_formArea->setObjectName(QStringLiteral("formArea"));
    m_formArea->setFrameShape(QFrame::NoFrame);
    // Tab goes to the fields (the area scrolls to each), never to the area itself.
    m_formArea->setFocusPolicy(Qt::NoFocus);
    m_formArea->setWidgetResizable(true);
    m_formArea->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    m_contentLayout = new QVBoxLayout(content);
    m_contentLayout->setContentsMargins(20, 16, 20, 0);
    m_contentLayout->setSpacing(12);
    m_documentTitle = new QLabel(content);
    m_documentTitle->setObjectName(QStringLiteral("documentTitle"));
    QFont titleFont = m_documentTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    m_documentTitle->setFont(titleFont);
    m_contentLayout->addWidget(m_documentTitle);
    m_formLayout = new QVBoxLayout;
    m_formLayout->setSpacing(8);
    m_contentLayout->addLayout(m_formLayout);
    m_contentLayout->addStretch(1);
    m_formArea->setWidget(content);
    return m_formArea;
}

void DocumentEditorView::letFormTakeHeight()
{
    m_contentLayout->setStretchFactor(m_formLayout, 100);
}

void DocumentEditorView::buildButtonBar(QVBoxLayout *pageLayout)
{
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(20, 0, 20, 0);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(120);
    m_progress->hide();
    bar->addWidget(m_progress);
    bar->addStretch(1);
    m_deleteButton = new QPushButton(tr("Delete"), this);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_saveButton = new QPushButton(tr("Save"), this);
    m_confirmButton = new QPushButton(tr("Confirm"), this);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    for (QPushButton *button : {m_deleteButton, m_closeButton, m_saveButton, m_confirmButton}) {
        button->setAutoDefault(false);
        bar->addWidget(button);
    }
    // Until the form has checked its fields nothing can be written.
    m_deleteButton->setEnabled(false);
    m_saveButton->setEnabled(false);
    m_confirmButton->setEnabled(false);
    pageLayout->addLayout(bar);
}

void DocumentEditorView::setEditedDocument(DocumentModel *document, DocType::Family family)
{
    m_document = document;
    m_family = family;
}

qint64 DocumentEditorView::documentId() const
{
    return m_document ? m_document->id() : 0;
}

void DocumentEditorView::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (!readOnly)
        return;
    m_saveButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    m_confirmButton->setEnabled(false);
    // A picker left open would pick into a document that no longer takes anything.
    for (Popover *popover : findChildren<Popover *>()) {
        if (popover->isVisible())
            popover->reject();
    }
}

void DocumentEditorView::showEvent(QShowEvent *event)
{
    // The form is built before its subclass's fields (and lists made later still): the buttons
    // go to the end of the Tab order each time, so Tab starts at the first field.
    putButtonsLastInTabOrder();
    BaseView::showEvent(event);
}

QList<QWidget *> DocumentEditorView::buttons() const
{
    return {m_deleteButton, m_closeButton, m_saveButton, m_confirmButton};
}

// Qt leaves a chain that already runs field, button when it is read round the window: in a
// window with nothing else to focus the buttons then still stand first in the page's part.
void DocumentEditorView::putButtonsLastInTabOrder()
{
    const QList<QWidget *> buttons = this->buttons();
    QWidget *last = nullptr;
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && !buttons.contains(widget) && (widget->focusPolicy() & Qt::TabFocus))
            last = widget;
    }
    for (QWidget *button : buttons) {
        if (last)
            QWidget::setTabOrder(last, button);
        last = button;
    }
}

void DocumentEditorView::focusFirstField()
{
    putButtonsLastInTabOrder();
    const QList<QWidget *> buttons = this->buttons();
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && !buttons.contains(widget) && takesTabFocus(*widget)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    BaseView::focusFirstField();
}

void DocumentEditorView::setBusy(bool busy)
{
    m_progress->setVisible(busy);
}

void DocumentEditorView::showPickedName(QLineEdit *field, const QString &name)
{
    field->setText(name);
    field->setCursorPosition(0);
}

void DocumentEditorView::colourText(QWidget *widget, const QColor &colour)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

bool DocumentEditorView::markRequired(QWidget *caption, bool filled)
{
    colourText(caption, filled ? RecordColors::calmBlue() : RecordColors::alertRed());
    return filled;
}

bool DocumentEditorView::checkPopUp(TaggedPopUpButton *popUp, QLabel *label)
{
    return markRequired(label, popUp->selectedTag() != 0);
}

bool DocumentEditorView::checkTextField(QLineEdit *field, QLabel *label)
{
    return markRequired(label, !field->text().isEmpty());
}

bool DocumentEditorView::checkSumField(NumberField *sum, QLabel *label)
{
    return markRequired(label, !sum->text().isEmpty() && sum->currentNumber().value_or(0) != 0);
}

void DocumentEditorView::addFormRow(QGridLayout *grid, QWidget *caption, const QList<QWidget *> &widgets,
                                    QWidget *trailing)
{
    const int line = grid->rowCount();
    auto *cell = new QHBoxLayout;
    cell->setSpacing(6);
    for (QWidget *widget : widgets)
        cell->addWidget(widget);
    cell->addStretch(1);
    grid->addWidget(caption, line, 0);
    grid->addLayout(cell, line, 1, 1, 2);
    if (trailing)
        grid->addWidget(trailing, line, 3);
}

void DocumentEditorView::setCloseQuestions(std::function<bool()> unsavedEdits,
                                           std::function<bool()> confirmClose)
{
    m_unsavedEdits = std::move(unsavedEdits);
    m_confirmClose = std::move(confirmClose);
}
