#pragma once

#include <QByteArray>

// Keys a dictionary of an XML property list repeats. The parser keeps a repeated key's last
// value, but replaces it in a time that grows with the dictionary, so a list of many repeated
// keys took quadratic time; handed the list without the earlier entries, it reads the same
// values in linear time. Binary lists are read in linear time already and left as they are.
namespace PropertyListRepeats {

// The XML list without every dictionary entry (key and value) whose key comes again later in
// its dictionary. The bytes as they came when no key repeats, or when the list is no well-formed
// UTF-8 XML of keys and values (the parser then judges it as before).
QByteArray withoutEarlierEntries(const QByteArray &data);

} // namespace PropertyListRepeats
