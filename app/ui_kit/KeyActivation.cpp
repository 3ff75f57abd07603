#include "KeyActivation.h"

#include "ItemViewEditing.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class KeyActivationFilter : public QObject
{
public:
    KeyActivationFilter(QAbstractItemView *view, QList<Qt::Key> keys,
                        std::function<void(const QModelIndex &)> activate)
        : QObject(view), m_view(view), m_keys(std::move(keys)), m_activate(std::move(activate))
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || ItemViewEditing::isEditing(*m_view))
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool activates = m_keys.contains(Qt::Key(key->key()));
        const QModelIndex current = m_view->currentIndex();
        if (!activates || key->modifiers() != Qt::NoModifier || !current.isValid())
            return QObject::eventFilter(watched, event);
        m_activate(current);
        return true;
    }

private:
    QAbstractItemView *m_view;
    QList<Qt::Key> m_keys;
    std::function<void(const QModelIndex &)> m_activate;
};

} // namespace

namespace KeyActivation {

void install(QAbstractItemView *view, std::function<void(const QModelIndex &)> activate)
{
    install(view, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, std::move(activate));
}

void install(QAbstractItemView *view, const QList<Qt::Key> &keys,
             std::function<void(const QModelIndex &)> activate)
{
    view->installEventFilter(new KeyActivationFilter(view, keys, std::move(activate)));
}

} // namespace KeyActivation
