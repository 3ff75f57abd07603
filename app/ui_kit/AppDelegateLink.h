#pragma once

class QObject;

// The application delegate as pages and printed layouts reach it. The shell registers its
// delegate once at start-up; the kit itself never needs to know its type.
namespace AppDelegateLink {

QObject *sharedAppDelegate();
void setSharedAppDelegate(QObject *delegate);

} // namespace AppDelegateLink
