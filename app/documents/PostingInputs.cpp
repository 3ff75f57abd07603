#include "PostingInputs.h"

#include <cstdio>

void PostingInputs::printLine(const QString &line) const
{
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}
