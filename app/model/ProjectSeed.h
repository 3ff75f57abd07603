#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

class Connector;

// What a new project holds from the start: its 24 tables (in creation order) and the rows it
// cannot work without — the parameters row, the 13 currencies, the section outline from the
// bundle's "MainMenu", one serial-number counter per outline row and the write-off basis
// "Selling". The record classes of the document layer are handed in by its caller (the model
// layer cannot name them); a null entry leaves that table out.
namespace ProjectSeed {

struct DocumentRecordClasses
{
    const QMetaObject *productDocument = nullptr;
    const QMetaObject *moneyDocument = nullptr;
    const QMetaObject *productDocumentRow = nullptr;
    const QMetaObject *propertyDocument = nullptr;
};

struct OutlineItem
{
    QString name;
    qint64 parentID = 0;
};

// The record classes whose tables a new project creates, in creation order.
QList<const QMetaObject *> tableClasses(const DocumentRecordClasses &documents);

// The tables of those classes, by their mapping lists; a project file holds every one of them.
QStringList tableNames(Connector &connector, const DocumentRecordClasses &documents);

// The "items" of the bundle's "MainMenu" list; empty when it cannot be read.
QList<OutlineItem> outlineItems();

// Creates the tables on the connector's open (new, empty) project and inserts the seed rows,
// all in one transaction: either the whole seed is stored or nothing is. True when every table
// was made, every seed row inserted and the transaction committed.
bool seedNewProject(Connector &connector, const DocumentRecordClasses &documents);

} // namespace ProjectSeed
