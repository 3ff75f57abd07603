#pragma once

#include "TableModel.h"

// The serial-number counter of one document kind (`docTypeID`, column "doc_type_id"):
// `docNumber` is the last number given out, 0 before the first.
class DocumentNumber : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 docTypeID READ docTypeID WRITE setDocTypeID)
    Q_PROPERTY(qint64 docNumber READ docNumber WRITE setDocNumber)

public:
    Q_INVOKABLE DocumentNumber();

    qint64 docTypeID() const { return m_docTypeID; }
    void setDocTypeID(qint64 value) { m_docTypeID = value; }
    qint64 docNumber() const { return m_docNumber; }
    void setDocNumber(qint64 value) { m_docNumber = value; }

    // Adds 1 to docNumber and gives the new value; storing the counter is the caller's.
    qint64 getNextNumber();

private:
    qint64 m_docTypeID = 0;
    qint64 m_docNumber = 0;
};
