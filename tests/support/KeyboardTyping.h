#pragma once

#include <QString>
#include <Qt>

// Key events as a real keyboard sends them, each to the widget that has the focus when it comes:
// a shifted character is a Shift press (no text), the key's press and release with Shift, then
// Shift's release; a character on the third level comes after an AltGr press, with
// Qt::GroupSwitchModifier. Modifiers are the state before the event, as X reports them. Options put
// a Ctrl, Alt or AltGr pressed and released alone after every character, and leave the direction
// marks a locale writes (U+200E, U+200F, U+061C, typed on the third level) out of what is typed.
class KeyboardTyping
{
public:
    // US QWERTY; French AZERTY (digits, "/" and "." with Shift, ":" without); a Persian-like layout
    // (digits and letters plain, the direction marks on AltGr).
    enum class Layout { UsQwerty, FrenchAzerty, PersianLike };

    explicit KeyboardTyping(Layout layout = Layout::UsQwerty) : m_layout(layout) {}

    // Qt::Key_Control, Qt::Key_Alt or Qt::Key_AltGr pressed alone after each character;
    // Qt::Key_unknown for none.
    KeyboardTyping &withLoneKeyBetween(Qt::Key key);
    KeyboardTyping &keepingDirectionMarks(bool keep);

    // The text, character by character.
    void type(const QString &text) const;
    // A key with modifiers held around it (Ctrl+V, Shift+Insert, Tab): each modifier's own press
    // first and release after. `text` is what the key writes, as X gives it (a control character
    // with Ctrl).
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {}) const;
    // A modifier pressed and released with no key between.
    void pressAlone(Qt::Key modifier) const;

    static bool isDirectionMark(char32_t character);

private:
    struct Stroke
    {
        Qt::Key modifierKey; // Qt::Key_unknown: none
        Qt::KeyboardModifiers modifiers;
        int key;
    };

    Stroke strokeOf(char32_t character) const;
    bool shifted(char32_t character) const;
    bool onThirdLevel(char32_t character) const;
    void typeCharacter(char32_t character) const;
    static Qt::KeyboardModifier modifierOf(Qt::Key modifierKey);
    // False (and the test failed) when no widget has the focus.
    static bool send(bool press, int key, Qt::KeyboardModifiers stateBefore, const QString &text);

    Layout m_layout;
    Qt::Key m_loneKey = Qt::Key_unknown;
    bool m_keepDirectionMarks = true;
};
