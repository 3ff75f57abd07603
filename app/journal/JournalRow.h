#pragma once

#include <Decimal.h>
#include <DocType.h>
#include <ModelsProtocol.h>

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class DocumentModel;

// One line of the document journal, read as a row (JournalRowReader): what the journal shows of
// one document and the ids its Delete compares with the stored row, nothing more. It answers
// the journal's identifiers as the document record does ("number", "date", "confirmed",
// "correction", "journalName", "sum", "contragent", "stockFrom", "stockTo", "manager",
// "comment"); the caption is made when asked. Names are shared texts of the read.
class JournalRow : public QObject, public ModelsProtocol
{
    Q_OBJECT

public:
    // The document's own columns.
    struct Stored
    {
        qint64 id = 0;
        qint64 docTypeID = 0;
        qint64 docNumber = 0;
        qint64 date = 0; // seconds since 1970
        bool dated = true;
        double docSum = 0;
        bool confirmed = false;
        bool correction = false;
        qint64 parentDocID = 0;
        QString comment;
        qint64 contragentID = 0;
        qint64 managerID = 0;
        // Source and target (warehouses or accounts) and the caption's item (spending, asset).
        qint64 fromID = 0;
        qint64 toID = 0;
        qint64 itemID = 0;
    };
    // The names of the records the ids name; "" for none or a record no longer stored.
    struct Names
    {
        QString contragent;
        QString manager;
        QString from;
        QString to;
        QString item;
    };

    JournalRow(DocType::Family family, Stored stored, Names names);
    ~JournalRow() override;

    // The line a document record makes (a printout of documents at hand, tests).
    static std::unique_ptr<JournalRow> of(const DocumentModel &document);

    // The family of the table the row comes from; it names the caption and the record class.
    DocType::Family family() const { return m_family; }
    qint64 id() const { return m_stored.id; }
    qint64 docTypeID() const { return m_stored.docTypeID; }
    DocType docType() const { return DocType::typeFromInt(m_stored.docTypeID); }
    qint64 docNumber() const { return m_stored.docNumber; }
    qint64 date() const { return m_stored.date; }
    // A UTC instant (invalid for a document without a date).
    QDateTime innerDate() const;
    double docSum() const { return m_stored.docSum; }
    // The sum as the document record holds it: rounded half to even to cents.
    Decimal innerDocSum() const;
    bool confirmed() const { return m_stored.confirmed; }
    bool correction() const { return m_stored.correction; }
    qint64 parentDocID() const { return m_stored.parentDocID; }
    // The screen's correction mark: flagged, or made from another document.
    bool marksCorrection() const { return m_stored.correction || m_stored.parentDocID != 0; }
    const QString &comment() const { return m_stored.comment; }
    const QString &contragentName() const { return m_names.contragent; }
    const QString &managerName() const { return m_names.manager; }
    // The source's and target's names (warehouses or accounts): "stockFrom" and "stockTo".
    const QString &fromName() const { return m_names.from; }
    const QString &toName() const { return m_names.to; }
    QString journalName() const;

    QVariant valueForIdentifier(const QString &identifier) const override;

    // True while the stored document still is the one listed: every column the line read
    // (the confirmation aside) unchanged.
    bool isListedAs(const DocumentModel &stored) const;

private:
    DocType::Family m_family;
    Stored m_stored;
    Names m_names;
};
