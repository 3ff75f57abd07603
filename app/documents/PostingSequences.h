#pragma once

#include "PostingRun.h"

#include <vector>

// The posting steps of each document kind, in their binding order, per family.
namespace PostingSequences {

using Step = bool (*)(PostingRun &run);

// The kind's steps in its family's table; empty when the family does not post that kind.
std::vector<Step> stepsFor(PostingFamily family, DocType kind);
bool posts(PostingFamily family, DocType kind);

} // namespace PostingSequences
