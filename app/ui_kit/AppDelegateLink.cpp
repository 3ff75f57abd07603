#include "AppDelegateLink.h"

#include <QPointer>

namespace {
QPointer<QObject> &registeredDelegate()
{
    static QPointer<QObject> delegate;
    return delegate;
}
} // namespace

namespace AppDelegateLink {

QObject *sharedAppDelegate()
{
    return registeredDelegate().data();
}

void setSharedAppDelegate(QObject *delegate)
{
    registeredDelegate() = delegate;
}

} // namespace AppDelegateLink
