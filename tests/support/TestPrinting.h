#pragma once

#include <QString>

#include <ostream>

// How a QString reads in a failed assertion: quoted, as UTF-8. Found by argument-dependent
// lookup, so every test that includes this header prints texts readably.
void PrintTo(const QString &text, std::ostream *os);
