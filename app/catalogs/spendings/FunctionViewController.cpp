#include "FunctionViewController.h"

#include <Constants.h>
#include <NotificationCenter.h>

FunctionViewController::FunctionViewController(FunctionView *view, QObject *parent, QWidget *popoverParent)
    : ListCatalogController(Function::staticMetaObject, parent)
{
    setListPage(view);
    setEditor(new FunctionEditor(popoverParent ? popoverParent : static_cast<QWidget *>(view)),
              tr("Add Function"), tr("Edit Function"));
    setChangeNotification(FunctionChangedNotification, {QStringLiteral("name")});
    setSortLess(QStringLiteral("salary"), [](const QObject &a, const QObject &b) {
        return static_cast<const Function &>(a).innerSalary() <
               static_cast<const Function &>(b).innerSalary();
    });
}

std::unique_ptr<QObject> FunctionViewController::newRecord() const
{
    auto function = std::make_unique<Function>();
    function->setName(tr("New Function"));
    return function;
}

void FunctionViewController::editorCancelled()
{
    notificationCenter().post(FunctionAddCanceledNotification, this);
}
