#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// How SQLite tells table and column names apart: ASCII letters in either case are the same
// letter, every other character is itself. Whatever matches a name the file gives against a
// name the program maps compares these keys, so what is read and what is said to be lacking
// agree.
namespace SqlName {

// The UTF-8 name with its ASCII letters in lower case.
QByteArray key(QByteArrayView utf8);
QByteArray key(QStringView name);

} // namespace SqlName
