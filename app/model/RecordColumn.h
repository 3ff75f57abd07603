#pragma once

#include "Formatting.h"

#include <Decimal.h>

#include <QString>
#include <QVariant>

#include <functional>

class QObject;

// One column of a record item model. Only `identifier` is required: the cell's value is then
// what the row's valueForIdentifier gives for it, shown as text.
struct RecordColumn
{
    enum class Kind { Text, CheckBox };

    QString identifier;
    QString title;
    Kind kind = Kind::Text;
    // The cell's raw value; unset: the row's valueForIdentifier(identifier). An invalid
    // value leaves the cell blank.
    std::function<QVariant(const QObject &record)> value;
    // The text shown for the value; unset: the value as text (a check box shows none).
    std::function<QString(const QObject &record, const QVariant &value)> text;
    // Qt::ForegroundRole of the cell; unset: none.
    std::function<QVariant(const QObject &record)> foreground;
    // Qt::DecorationRole of the cell (an icon or image, such as a currency's flag); unset: none.
    std::function<QVariant(const QObject &record)> decoration;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The text an edit of the cell starts from (Qt::EditRole); set, the cell is edited as text in
    // a plain line, never in a spin box that would cap the number or cut its decimals.
    std::function<QString(const QObject &record, const QVariant &value)> editText;
    // One row's Qt::FontRole, Qt::ForegroundRole or Qt::TextAlignmentRole where it differs
    // from the column's (a report's group rows); an invalid answer keeps the column's.
    std::function<QVariant(const QObject &record, int role)> style;
    // Set: the column is editable. Takes the new value (1/0 for a check box) and answers
    // whether the record kept it.
    std::function<bool(QObject &record, const QVariant &value)> setValue;

    static RecordColumn plain(const QString &identifier, const QString &title)
    {
        RecordColumn column;
        column.identifier = identifier;
        column.title = title;
        return column;
    }
    // A money column: the row's Decimal shown as an amount, right-aligned. Money never passes
    // through a double here: any other value (a group's empty text) is shown as its text.
    static RecordColumn amount(const QString &identifier, const QString &title)
    {
        RecordColumn column = plain(identifier, title);
        column.text = [](const QObject &, const QVariant &value) {
            if (value.metaType() == QMetaType::fromType<Decimal>())
                return Formatting::amountText(value.value<Decimal>());
            return value.toString();
        };
        column.alignment = Qt::AlignRight | Qt::AlignVCenter;
        return column;
    }
    static RecordColumn checkBox(const QString &identifier, const QString &title)
    {
        RecordColumn column = plain(identifier, title);
        column.kind = Kind::CheckBox;
        column.alignment = Qt::AlignCenter;
        return column;
    }
};
