#include "KeyboardTyping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

// The modifiers a key combination holds, in the order a hand presses them.
const std::pair<Qt::KeyboardModifier, Qt::Key> heldModifiers[] = {
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::MetaModifier, Qt::Key_Meta},
};

bool isAmong(char32_t character, std::string_view characters)
{
    return character < 0x80 && characters.find(char(character)) != std::string_view::npos;
}

} // namespace

KeyboardTyping &KeyboardTyping::withLoneKeyBetween(Qt::Key key)
{
    m_loneKey = key;
    return *this;
}

KeyboardTyping &KeyboardTyping::keepingDirectionMarks(bool keep)
{
    m_keepDirectionMarks = keep;
    return *this;
}

void KeyboardTyping::type(const QString &text) const
{
    for (const char32_t character : text.toUcs4()) {
        if (isDirectionMark(character) && !m_keepDirectionMarks)
            continue;
        typeCharacter(character);
        if (m_loneKey != Qt::Key_unknown)
            pressAlone(m_loneKey);
    }
}

void KeyboardTyping::press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) const
{
    Qt::KeyboardModifiers held;
    for (const auto &[modifier, modifierKey] : heldModifiers) {
        if (!(modifiers & modifier))
            continue;
        if (!send(true, modifierKey, held, {}))
            return;
        held |= modifier;
    }
    send(true, key, held, text);
    send(false, key, held, text);
    for (auto it = std::rbegin(heldModifiers); it != std::rend(heldModifiers); ++it) {
        if (!(modifiers & it->first))
            continue;
        send(false, it->second, held, {});
        held &= ~it->first;
    }
}

void KeyboardTyping::pressAlone(Qt::Key modifier) const
{
    if (send(true, modifier, Qt::NoModifier, {}))
        send(false, modifier, modifierOf(modifier), {});
}

bool KeyboardTyping::isDirectionMark(char32_t character)
{
    return character == 0x200E || character == 0x200F || character == 0x061C;
}

void KeyboardTyping::typeCharacter(char32_t character) const
{
    const Stroke stroke = strokeOf(character);
    const QString text = QString::fromUcs4(&character, 1);
    if (stroke.modifierKey != Qt::Key_unknown && !send(true, stroke.modifierKey, Qt::NoModifier, {}))
        return;
    if (send(true, stroke.key, stroke.modifiers, text))
        send(false, stroke.key, stroke.modifiers, text);
    if (stroke.modifierKey != Qt::Key_unknown)
        send(false, stroke.modifierKey, stroke.modifiers, {});
}

// The key is the character's own code, a letter's capital, as X names the key it was typed on.
KeyboardTyping::Stroke KeyboardTyping::strokeOf(char32_t character) const
{
    const int key = int(QChar::toUpper(character));
    if (onThirdLevel(character))
        return {Qt::Key_AltGr, Qt::GroupSwitchModifier, key};
    if (shifted(character))
        return {Qt::Key_Shift, Qt::ShiftModifier, key};
    return {Qt::Key_unknown, Qt::NoModifier, key};
}

bool KeyboardTyping::shifted(char32_t character) const
{
    if (character >= 'A' && character <= 'Z')
        return true;
    if (m_layout == Layout::FrenchAzerty)
        return isAmong(character, "0123456789/.?%+");
    return isAmong(character, "~!@#$%^&*()_+{}|:\"<>?");
}

bool KeyboardTyping::onThirdLevel(char32_t character) const
{
    if (isDirectionMark(character))
        return true;
    return m_layout == Layout::FrenchAzerty && isAmong(character, "~#{[|`\\^@]}");
}

Qt::KeyboardModifier KeyboardTyping::modifierOf(Qt::Key modifierKey)
{
    switch (modifierKey) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    case Qt::Key_AltGr:
        return Qt::GroupSwitchModifier;
    default:
        return Qt::NoModifier;
    }
}

bool KeyboardTyping::send(bool press, int key, Qt::KeyboardModifiers stateBefore, const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "no widget has the keyboard's focus";
        return false;
    }
    // Sent, not spontaneous: the application gives a press to the shortcuts first, as it does a
    // press from the window system.
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, stateBefore, text);
    QApplication::sendEvent(focus, &event);
    return true;
}
