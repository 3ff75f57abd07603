#include "ParentPopUpEditor.h"

#include <Connector.h>
#include <TaggedPopUpButton.h>

#include <QFormLayout>

ParentPopUpEditor::ParentPopUpEditor(QWidget *popoverParent, const QString &caption,
                                     const QString &topLevelTitle)
    : CatalogEditor(popoverParent), m_parentSelect(new TaggedPopUpButton(this)),
      m_topLevelTitle(topLevelTitle)
{
    form()->addRow(caption, m_parentSelect);
    connect(this, &CatalogEditor::cancelled, this, [this] {
        m_nested = false;
        m_choice.clear();
    });
}

void ParentPopUpEditor::disableParents(const QList<qint64> &ids)
{
    CatalogPopUps::disableTags(*m_parentSelect, ids);
}

void ParentPopUpEditor::enableAllParents()
{
    CatalogPopUps::enableAll(*m_parentSelect);
}

void ParentPopUpEditor::openBranchForRow(std::unique_ptr<QObject> record, const QString &title,
                                         QWidget *viewport, const QRect &rowRect, const QList<qint64> &branch)
{
    disableParents(branch);
    openForRow(std::move(record), title, viewport, rowRect);
}

void ParentPopUpEditor::openStored(Connector &connector, const QObject &node, const QList<qint64> &branch,
                                   const QString &title, QWidget *viewport, const QRect &rowRect)
{
    if (std::unique_ptr<QObject> stored = connector.get(*node.metaObject(), node.property("id").toLongLong()))
        openBranchForRow(std::move(stored), title, viewport, rowRect, branch);
}

void ParentPopUpEditor::openNested(std::unique_ptr<QObject> record, const QString &title, QWidget *anchor,
                                   TaggedPopUpButton *choice)
{
    openFor(std::move(record), title, anchor);
    m_nested = true;
    m_choice = choice;
}

void ParentPopUpEditor::finishWrite(bool stored)
{
    if (!stored)
        return;
    const qint64 id = record() ? record()->property("id").toLongLong() : 0;
    const bool choose = m_nested && id != 0;
    QPointer<TaggedPopUpButton> choice = m_choice;
    m_nested = false;
    m_choice.clear();
    close();
    if (choose && choice)
        choice->selectTag(id);
}

void ParentPopUpEditor::bindFields(const QObject &record)
{
    m_parentSelect->selectTag(record.property("parentID").toLongLong());
}

void ParentPopUpEditor::backBindFields(QObject &record)
{
    record.setProperty("parentID", m_parentSelect->selectedTag());
}
