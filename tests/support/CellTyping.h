#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

// Types into a table cell through the editor its delegate opens, as a user does: select what it
// shows, type the text, end with Return; the value is committed when this returns.
inline void typeInCell(QAbstractItemView &view, const QModelIndex &cell, const QString &text)
{
    view.setCurrentIndex(cell);
    view.edit(cell);
    QWidget *editor = nullptr;
    for (QWidget *child : view.viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            editor = child;
    }
    ASSERT_NE(editor, nullptr) << "the cell opened no editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits through a queued call
}
