#include "DocumentEditorView.h"

#include <DocumentModel.h>
#include <RecordColors.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

DocumentEditorView::DocumentEditorView(QWidget *parent) : BaseView(parent)
{
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(20, 16, 20, 16);
    pageLayout->setSpacing(12);
    m_documentTitle = new QLabel(this);
    m_documentTitle->setObjectName(QStringLiteral("documentTitle"));
    QFont titleFont = m_documentTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    m_documentTitle->setFont(titleFont);
    pageLayout->addWidget(m_documentTitle);
    m_formLayout = new QVBoxLayout;
    m_formLayout->setSpacing(8);
    pageLayout->addLayout(m_formLayout);
    pageLayout->addStretch(1);
    buildButtonBar(pageLayout);
}

void DocumentEditorView::buildButtonBar(QVBoxLayout *pageLayout)
{
    auto *bar = new QHBoxLayout;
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

void DocumentEditorView::setEditedDocument(DocumentModel *document, const QString &family)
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
}

void DocumentEditorView::setBusy(bool busy)
{
    m_progress->setVisible(busy);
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
