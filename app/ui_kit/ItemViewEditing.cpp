#include "ItemViewEditing.h"

#include <QAbstractItemView>

namespace {

struct EditingState : QAbstractItemView
{
    static bool of(const QAbstractItemView &view)
    {
        constexpr auto state = &EditingState::state;
        return (view.*state)() == QAbstractItemView::EditingState;
    }
};

} // namespace

namespace ItemViewEditing {

bool isEditing(const QAbstractItemView &view)
{
    return EditingState::of(view);
}

} // namespace ItemViewEditing
