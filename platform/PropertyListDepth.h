#pragma once

#include <QByteArray>

// How deeply the arrays and dictionaries of a property list nest, judged from its bytes before any
// parser sees them: parsers descend by recursion, and a hostile file nested a million levels deep
// would overflow the stack. Binary lists are walked without recursion; a reference cycle counts as
// too deep.
namespace PropertyListDepth {

constexpr int maxNesting = 256;

bool isWithin(const QByteArray &data, int limit = maxNesting);

} // namespace PropertyListDepth
