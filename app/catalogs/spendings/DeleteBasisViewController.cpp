#include "DeleteBasisViewController.h"

#include "DeleteBasisEditor.h"
#include "DeleteBasisView.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <NameOrder.h>

#include <algorithm>

DeleteBasisViewController::DeleteBasisViewController(DeleteBasisView *view, QObject *parent)
    : CatalogController(parent), m_view(view), m_editor(new DeleteBasisEditor(view))
{
    if (m_view)
        m_view->setController(this);
    connect(m_editor, &CatalogEditor::okPressed, this, &DeleteBasisViewController::writeBasis);
}

DeleteBasisViewController::~DeleteBasisViewController() = default;

void DeleteBasisViewController::prepareBasises()
{
    std::vector<std::unique_ptr<DeleteBasis>> previous = std::move(m_basises);
    m_basises = connector().freeSQL<DeleteBasis>();
    m_list.clear();
    for (const auto &basis : m_basises)
        m_list.append(basis.get());
    sortBasises(true);
    if (m_view)
        m_view->reloadData();
}

void DeleteBasisViewController::sortBasises(bool ascending)
{
    NameOrder::stableSortByName(m_list, [](DeleteBasis *basis) { return basis->name(); });
    if (!ascending)
        std::reverse(m_list.begin(), m_list.end());
}

void DeleteBasisViewController::addBasis(QWidget *anchor)
{
    m_editor->openFor(std::make_unique<DeleteBasis>(), tr("Add New Basis For Delete"), anchor);
}

void DeleteBasisViewController::editBasis(DeleteBasis *basis, const QRect &rowRect)
{
    if (!basis || !m_view)
        return;
    // The editor works on a fresh read of the stored basis, never on the page's own.
    if (std::unique_ptr<DeleteBasis> stored = connector().get<DeleteBasis>(basis->id()))
        m_editor->openForRow(std::move(stored), tr("Edit Basis For Delete"),
                             m_view->outlineView()->viewport(), rowRect);
}

bool DeleteBasisViewController::updateBasises(DeleteBasis *basis)
{
    return basis && updateRecord(*basis, QString(), [this] { prepareBasises(); });
}

void DeleteBasisViewController::writeBasis(QObject *record)
{
    if (!record)
        return;
    Write write;
    write.stored = [this](QObject &, bool) { prepareBasises(); };
    write.reloadAfterRollback = [this] { prepareBasises(); };
    writeRecord(*record, write);
    m_editor->close();
}
