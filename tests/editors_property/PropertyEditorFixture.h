#pragma once

#include "PropertyDocumentView.h"
#include "PropertyDocumentViewController.h"

#include <ContragentSelectView.h>
#include <DocumentEditorFixture.h>

// The fixed-asset editor over an editor project (its first write-off basis is "Selling"), with
// helpers that store records and drive the form through its widgets as a user would.
class PropertyEditorFixture : public DocumentEditorFixture<PropertyDocumentViewController, PropertyDocument>
{
protected:
    void SetUp() override;

    qint64 addContragent(const QString &name, double balance = 0);
    qint64 addBasis(const QString &name);
    qint64 addAsset(const QString &name, double cost, qint64 period, bool sold = false);

    // Opens the asset picker from its button and double-clicks the asset of that name.
    static void pickAsset(PropertyDocumentViewController *editor, const QString &name);
};
