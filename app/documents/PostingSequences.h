#pragma once

#include "PostingRun.h"

#include <vector>

// The posting steps of each document kind, in their binding order: the one table a new kind
// of document is added to.
namespace PostingSequences {

using Step = bool (*)(PostingRun &run);

// The kind's steps; empty for a kind that is never posted.
std::vector<Step> stepsFor(DocType kind);

} // namespace PostingSequences
