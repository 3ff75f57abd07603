#pragma once

#include <CharacterClick.h>

#include <DateField.h>
#include <DateSections.h>

#include <QLineEdit>
#include <QList>
#include <QTest>

#include <optional>

// Where a click falls on a section of a date field's text as the field shows its value: on the
// middle of the section's characters (of a one-character section, on the character's middle),
// wherever the text stands on the screen, right to left too, in the field's text box. Nothing when
// the field shows no such section.
inline std::optional<QPoint> sectionPoint(const DateField &field, int index)
{
    const std::optional<DateSections> sections = DateSections::of(field.displayFormat());
    auto *edit = field.findChild<QLineEdit *>();
    if (!sections || !edit || index < 0 || index >= sections->count())
        return std::nullopt;
    const QStringList texts = sections->textsOf(field.dateTime(), field.locale());
    if (sections->joined(texts) != edit->text())
        return std::nullopt;
    const int start = sections->startOf(index, texts);
    return pointOnCharacters(*edit, start, start + int(texts.at(index).size()));
}

// A click there; false when the field shows no such section.
inline bool clickOnSection(DateField &field, int index)
{
    const std::optional<QPoint> point = sectionPoint(field, index);
    if (point)
        QTest::mouseClick(field.findChild<QLineEdit *>(), Qt::LeftButton, {}, *point);
    return point.has_value();
}

// A click on the character at `index` of the field's text as it shows, typed or refused text too
// (left to right): where the cursor lands just before it.
inline bool clickOnCharacter(DateField &field, int index)
{
    auto *edit = field.findChild<QLineEdit *>();
    const int y = edit->height() / 2;
    for (int x = 1; x < edit->width(); ++x) {
        if (edit->cursorPositionAt(QPoint(x - 1, y)) == index &&
            edit->cursorPositionAt(QPoint(x, y)) == index + 1) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x - 1, y));
            return true;
        }
    }
    return false;
}
