#include "FunctionViewController.h"

#include "FunctionView.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <NameOrder.h>
#include <NotificationCenter.h>

#include <algorithm>

FunctionViewController::FunctionViewController(FunctionView *view, QObject *parent, QWidget *popoverParent)
    : CatalogController(parent), m_view(view),
      m_editor(new FunctionEditor(popoverParent ? popoverParent : static_cast<QWidget *>(view)))
{
    if (m_view)
        m_view->setController(this);
    connect(m_editor, &CatalogEditor::okPressed, this, &FunctionViewController::writeFunction);
    connect(m_editor, &CatalogEditor::cancelled, this, &FunctionViewController::postCancelNotification);
}

FunctionViewController::~FunctionViewController()
{
    // The page may outlive the controller: it must not show the records that go with it.
    m_list.clear();
    if (m_view)
        m_view->reloadData();
}

void FunctionViewController::prepareFunctions()
{
    std::vector<std::unique_ptr<Function>> previous = std::move(m_functions);
    m_functions = connector().freeSQL<Function>();
    m_list.clear();
    for (const auto &function : m_functions)
        m_list.append(function.get());
    sortFunctions(QStringLiteral("name"), true);
    if (m_view)
        m_view->reloadData();
}

void FunctionViewController::sortFunctions(const QString &key, bool ascending)
{
    if (key == QLatin1String("salary"))
        std::stable_sort(m_list.begin(), m_list.end(),
                         [](Function *a, Function *b) { return a->innerSalary() < b->innerSalary(); });
    else
        NameOrder::stableSortByName(m_list, [](Function *function) { return function->name(); });
    if (!ascending)
        std::reverse(m_list.begin(), m_list.end());
}

void FunctionViewController::addFunction(QWidget *anchor)
{
    auto function = std::make_unique<Function>();
    function->setName(tr("New Function"));
    m_editor->openFor(std::move(function), tr("Add Function"), anchor);
}

void FunctionViewController::editFunction(Function *function, const QRect &rowRect)
{
    if (!function || !m_view)
        return;
    if (std::unique_ptr<Function> stored = connector().get<Function>(function->id()))
        m_editor->openForRow(std::move(stored), tr("Edit Function"), m_view->outlineView()->viewport(),
                             rowRect);
}

bool FunctionViewController::updateFunction(Function *function)
{
    return function && updateRecord(*function, FunctionChangedNotification, [this] { prepareFunctions(); });
}

void FunctionViewController::writeFunction(QObject *record)
{
    if (!record)
        return;
    Write write;
    write.stored = [this](QObject &written, bool inserted) {
        prepareFunctions();
        QVariantMap details;
        if (inserted)
            details.insert(QStringLiteral("name"), written.property("name"));
        notificationCenter().post(FunctionChangedNotification, nullptr, details);
    };
    write.reloadAfterRollback = [this] { prepareFunctions(); };
    writeRecord(*record, write);
    m_editor->close();
}

void FunctionViewController::postCancelNotification()
{
    notificationCenter().post(FunctionAddCanceledNotification, this);
}
