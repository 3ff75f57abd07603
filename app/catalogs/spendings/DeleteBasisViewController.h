#pragma once

#include "DeleteBasis.h"
#include "DeleteBasisEditor.h"
#include "DeleteBasisView.h"

#include <CatalogController.h>

#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class QWidget;

// The catalog of bases for write-off: loads them in name order, adds and renames them in its
// popover. Its writes post nothing: the fixed-asset editor reads the bases when it opens.
class DeleteBasisViewController : public CatalogController
{
    Q_OBJECT

public:
    explicit DeleteBasisViewController(DeleteBasisView *view, QObject *parent = nullptr);
    ~DeleteBasisViewController() override;

    DeleteBasisView *view() const { return m_view; }
    const QList<DeleteBasis *> &basises() const { return m_list; }
    DeleteBasisEditor *editor() const { return m_editor; }

    void prepareBasises();
    void sortBasises(bool ascending);
    void addBasis(QWidget *anchor);
    void editBasis(DeleteBasis *basis, const QRect &rowRect);
    // Stores a basis changed elsewhere in its own transaction.
    bool updateBasises(DeleteBasis *basis);

private:
    void writeBasis(QObject *record);

    QPointer<DeleteBasisView> m_view;
    QPointer<DeleteBasisEditor> m_editor;
    std::vector<std::unique_ptr<DeleteBasis>> m_basises;
    QList<DeleteBasis *> m_list;
};
