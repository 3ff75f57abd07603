#pragma once

#include <QByteArray>

// How deeply the arrays and dictionaries of a property list nest, and how many objects it expands
// to, judged from its bytes before any parser sees them: parsers descend by recursion, so a hostile
// file nested a million levels deep would overflow the stack, and they copy an object once per
// reference, so a few hundred bytes whose objects each refer twice to the next would expand to
// millions. Binary lists are walked without recursion; a reference cycle counts as too deep. An XML
// list holds no references, so its bytes already bound its size.
namespace PropertyListDepth {

constexpr int maxNesting = 256;
constexpr quint64 maxObjects = 100000;

bool isWithin(const QByteArray &data, int limit = maxNesting, quint64 objectLimit = maxObjects);

} // namespace PropertyListDepth
