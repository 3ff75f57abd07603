#pragma once

#include "ModelsProtocol.h"

// What a statement printout reads of a row (the counterparty, employee and account
// statements): its values by identifier, and whether it is one of the opening or closing
// lines ("START PERIOD:", "END PERIOD:") rather than a document.
class StatementRow : public ModelsProtocol
{
public:
    virtual bool isTitleRow() const = 0;
};
