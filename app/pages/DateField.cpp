#include "DateField.h"

#include "DateFieldCalendar.h"
#include "DayMoments.h"
#include "NumberField.h"

#include <ClockZone.h>

#include <QCalendarWidget>
#include <QClipboard>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <utility>

DateField::DateField(QWidget *parent)
    : QAbstractSpinBox(parent), m_value(ClockZone().startOfDay(QDate(2000, 1, 1))),
      m_minimum(ClockZone().startOfDay(QDate(1752, 9, 14))),
      m_maximum(QDate(9999, 12, 31), QTime(23, 59, 59, 999))
{
    QLineEdit *edit = lineEdit();
    // Nothing of the spin box reads the text as it changes, nor mends it.
    edit->setValidator(nullptr);
    edit->setAcceptDrops(false);
    edit->installEventFilter(this);
    setAcceptDrops(false);
    setAttribute(Qt::WA_Hover);
    setDisplayFormat(QLocale().dateTimeFormat(QLocale::ShortFormat));
}

void DateField::setDateTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return;
    forgetTyping();
    changeValue(std::clamp(ClockZone().wallTime(moment), m_minimum, m_maximum));
    showText();
}

void DateField::setDate(const QDate &date)
{
    setDateTime(momentOn(date));
}

void DateField::setDisplayFormat(const QString &format)
{
    m_format = format;
    m_sections = DateSections::of(format);
    m_section = 0;
    forgetTyping();
    showText();
    forgetSizeHint();
}

void DateField::setMinimumDateTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return;
    m_minimum = ClockZone().wallTime(moment);
    m_maximum = std::max(m_maximum, m_minimum);
    forgetSizeHint();
    keepBeforeInRange();
    if (m_value < m_minimum)
        setDateTime(m_minimum);
}

void DateField::setMaximumDateTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return;
    m_maximum = ClockZone().wallTime(moment);
    m_minimum = std::min(m_minimum, m_maximum);
    forgetSizeHint();
    keepBeforeInRange();
    if (m_value > m_maximum)
        setDateTime(m_maximum);
}

// What a refusal of the typing in progress gives back stays inside a range narrowed meanwhile.
void DateField::keepBeforeInRange()
{
    if (m_before.isValid())
        m_before = std::clamp(m_before, m_minimum, m_maximum);
}

void DateField::setCurrentSectionIndex(int index)
{
    if (index < 0 || index >= sectionCount())
        return;
    m_advanced = false;
    selectSection(index);
    beginRun();
}

void DateField::setCurrentSection(DateSections::Kind kind)
{
    if (m_sections)
        setCurrentSectionIndex(m_sections->indexOf(kind));
}

QString DateField::textOf(const QDateTime &moment) const
{
    if (!m_sections)
        return locale().toString(moment, m_format);
    return m_sections->joined(m_sections->textsOf(moment, locale()));
}

QStringList DateField::shownTexts() const
{
    return m_typedTexts.isEmpty() ? m_sections->textsOf(m_value, locale()) : m_typedTexts;
}

// As wide as the range's ends written, as a date-time spin box is.
QSize DateField::sizeHint() const
{
    ensurePolished();
    if (m_sizeHint)
        return *m_sizeHint;
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (const QDateTime &end : {m_minimum, m_maximum})
        width = std::max(width, metrics.horizontalAdvance(textOf(end) + QLatin1Char(' ')));
    // Room for the blinking cursor.
    const QSize text(width + 2, lineEdit()->sizeHint().height());
    QStyleOptionSpinBox spin;
    initStyleOption(&spin);
    QSize hint = style()->sizeFromContents(QStyle::CT_SpinBox, &spin, text, this);
    // The calendar's arrow is as wide as a combo box's; the field stays as tall as a spin box, as
    // the fields beside it.
    if (m_calendarPopup) {
        const QStyleOptionComboBox option;
        hint.setWidth(style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width());
    }
    m_sizeHint = hint + QSize(typedYearWidth(), 0);
    return *m_sizeHint;
}

void DateField::forgetSizeHint()
{
    m_sizeHint.reset();
    updateGeometry();
}

QSize DateField::minimumSizeHint() const
{
    return sizeHint();
}

int DateField::typedYearWidth() const
{
    if (m_format.contains(QLatin1String("yyyy")) || !m_format.contains(QLatin1String("yy")))
        return 0;
    return fontMetrics().horizontalAdvance(QStringLiteral("00"));
}

// A disabled or read-only field keeps its text.
bool DateField::takesText() const
{
    return m_sections && isEnabled() && !isReadOnly();
}

QValidator::State DateField::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

void DateField::fixup(QString &) const {}

void DateField::clear()
{
    if (!takesText())
        return;
    lineEdit()->selectAll();
    eraseTyped();
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    if (!m_sections)
        return passKey(event);
    const bool advancedBefore = std::exchange(m_advanced, false);
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && moveToSection(key, advancedBefore))
        return event->accept();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return endOnReturn(event);
    if (event->matches(QKeySequence::Copy)) {
        lineEdit()->copy();
        return event->accept();
    }
    if (isReadOnly())
        return passKey(event);
    if (plain && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        eraseTyped();
        return event->accept();
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectWhole();
        return event->accept();
    }
    if (event->matches(QKeySequence::Paste)) {
        // A paste refused changes nothing, the digits that went on before it included.
        if (!paste(QGuiApplication::clipboard()->text()))
            m_advanced = advancedBefore;
        return event->accept();
    }
    // Every key that writes stays in the field, taken or not: only Tab and Return leave it.
    const QString text = event->text();
    if (isTyped(text) && typesText(event->modifiers() & ~Qt::KeypadModifier)) {
        typeKey(text);
        return event->accept();
    }
    if (writesNothing(*event))
        return event->accept();
    passKey(event);
}

// The keys the field does not type: Up, Down, Page Up and Page Down step, F4 and Alt+Down open the
// calendar; the others (Escape, a shortcut) are the window's. None reaches the text field, which
// would write them.
void DateField::passKey(QKeyEvent *event)
{
    const int key = event->key();
    if (m_calendarPopup &&
        (key == Qt::Key_F4 || (key == Qt::Key_Down && event->modifiers() & Qt::AltModifier))) {
        openCalendar();
        return event->accept();
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        return QAbstractSpinBox::keyPressEvent(event);
    event->ignore();
}

// Return takes what was typed and goes on to the bar or dialog; a refused date lets it go by
// unfinished: the bar or dialog that applies it says why.
void DateField::endOnReturn(QKeyEvent *event)
{
    takePendingEdit();
    event->ignore();
    if (isRefused())
        return;
    if (hasFocus())
        selectSection(m_section);
    emit editingFinished();
}

// A keyboard's characters, direction marks among them; no control character.
bool DateField::isTyped(const QString &text)
{
    const QList<uint> keys = text.toUcs4();
    return !keys.isEmpty() && std::all_of(keys.begin(), keys.end(), [](uint key) {
        return QChar::isPrint(char32_t(key)) || QChar::isMark(char32_t(key)) ||
               QChar::category(char32_t(key)) == QChar::Other_Format;
    });
}

// Shift and AltGr type text, and Ctrl+Alt where a system sends AltGr so.
bool DateField::typesText(Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers others = modifiers & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier);
    return others == Qt::NoModifier || others == (Qt::ControlModifier | Qt::AltModifier);
}

// A modifier, a lock or a dead key pressed alone, or a key of no text the field does not act on:
// it leaves the typing as it was.
bool DateField::writesNothing(const QKeyEvent &event)
{
    const int key = event.key();
    static const QList<int> alone = {
        Qt::Key_Shift,   Qt::Key_Control,    Qt::Key_Alt,         Qt::Key_AltGr,    Qt::Key_Meta,
        Qt::Key_Super_L, Qt::Key_Super_R,    Qt::Key_Hyper_L,     Qt::Key_Hyper_R,  Qt::Key_CapsLock,
        Qt::Key_NumLock, Qt::Key_ScrollLock, Qt::Key_Mode_switch, Qt::Key_Multi_key};
    if (alone.contains(key) || (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay))
        return true;
    // Shortcuts and keys that act (Tab, Return, Escape, the arrows, F4, the context menu) go on.
    static const QList<int> acting = {Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                                      Qt::Key_Escape,   Qt::Key_Up,      Qt::Key_Down,   Qt::Key_PageUp,
                                      Qt::Key_PageDown, Qt::Key_Insert,  Qt::Key_F4,     Qt::Key_Menu};
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return event.text().isEmpty() && modifiers == Qt::NoModifier && !acting.contains(key);
}

bool DateField::event(QEvent *event)
{
    switch (event->type()) {
    // An input method's committed text is typed text; what it composes is not the field's yet.
    case QEvent::InputMethod:
        if (takesText()) {
            const QString committed = static_cast<QInputMethodEvent *>(event)->commitString();
            if (isTyped(committed))
                typeKey(committed);
        }
        event->accept();
        return true;
    // The calendar's arrow lights under the mouse, as a combo box's does.
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        if (m_calendarPopup) {
            const QStyle::SubControl hovered =
                event->type() == QEvent::HoverLeave
                    ? QStyle::SC_None
                    : controlAt(static_cast<QHoverEvent *>(event)->position().toPoint());
            if (std::exchange(m_hovered, hovered) != hovered)
                update();
        }
        break;
    default:
        break;
    }
    return QAbstractSpinBox::event(event);
}

// Home, End, Left and Right choose the section the next keys go to.
bool DateField::moveToSection(int key, bool advancedBefore)
{
    int index = 0;
    if (key == Qt::Key_End)
        index = m_sections->count() - 1;
    else if (key == Qt::Key_Left || key == Qt::Key_Right)
        index = sectionBeside(key == Qt::Key_Right, advancedBefore);
    else if (key != Qt::Key_Home)
        return false;
    selectSection(index);
    beginRun();
    return true;
}

// The section drawn next to the current one on the arrow's side; the current one where none is.
// The digits that completed a section went on to the next one already: the arrow pointing there
// stays, so the next digits are the section the user moved to.
int DateField::sectionBeside(bool right, bool advancedBefore)
{
    const QList<qreal> centres = drawnCentres();
    const auto beside = [&centres, right](int from) {
        int nearest = -1;
        qreal nearestDistance = 0;
        for (int i = 0; i < int(centres.size()); ++i) {
            const qreal distance = (centres.at(i) - centres.at(from)) * (right ? 1 : -1);
            if (distance > 0 && (nearest < 0 || distance < nearestDistance)) {
                nearest = i;
                nearestDistance = distance;
            }
        }
        return nearest;
    };
    if (advancedBefore && m_section > 0 && beside(m_section - 1) == m_section)
        return m_section;
    const int next = beside(m_section);
    return next < 0 ? m_section : next;
}

// Where each section's middle is drawn, from the left. The text field lays its line out in the
// direction of its text (its first letter of a direction: a right-to-left mark in Arabic), so a
// right-to-left paragraph may show the time left of the date.
QList<qreal> DateField::drawnCentres() const
{
    const QStringList texts = shownTexts();
    QTextLayout layout(m_sections->joined(texts), lineEdit()->font());
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<qreal> centres;
    for (int i = 0; i < m_sections->count(); ++i) {
        const int start = m_sections->startOf(i, texts);
        QRectF drawn;
        for (const QGlyphRun &run : layout.glyphRuns(start, int(texts.at(i).size())))
            drawn |= run.boundingRect();
        centres.append(drawn.isNull() ? line.cursorToX(start) : drawn.center().x());
    }
    return centres;
}

void DateField::typeKey(const QString &typed)
{
    DateEntry &keys = entry();
    keys.type(typed);
    m_advanced = QChar::isDigit(typed.toUcs4().constFirst()) && keys.wentOn();
    showTyped();
}

// A text pasted is read by itself, then taken at once; refused, it changes nothing (text, value,
// the typing in progress) and the refusal is said without marking the field: what it shows is
// still what it holds.
bool DateField::paste(const QString &text)
{
    if (!m_sections || isReadOnly())
        return false;
    const bool typing = m_entry.has_value();
    const int section = m_section;
    if (const QString refusal = entry().paste(text); !refusal.isEmpty()) {
        if (!typing)
            m_entry.reset();
        m_section = section;
        say(refusal);
        return false;
    }
    showTyped();
    takePendingEdit();
    return true;
}

// Words for the user that leave the field as it is: a tip shown once, under the text.
void DateField::say(const QString &words)
{
    const QLineEdit *edit = lineEdit();
    QToolTip::showText(edit->mapToGlobal(edit->rect().bottomLeft()), words, this);
}

// The next keys type the whole date anew, from its first section.
void DateField::selectWhole()
{
    if (m_entry) {
        // What earlier keys left unshown is dropped: the text shown is read anew.
        m_entry.emplace(*m_sections, locale(), shownTexts(), m_before, 0);
        showTyped();
    }
    lineEdit()->selectAll();
}

// Backspace and Delete: over the whole text every section is emptied, else the last key typed.
void DateField::eraseTyped()
{
    if (wholeTextSelected())
        entry().clear();
    else
        entry().erase();
    showTyped();
}

// The keys go to the section shown selected; typed over the whole text, to the first.
DateEntry &DateField::entry()
{
    if (!m_entry) {
        if (m_typedTexts.isEmpty())
            m_before = m_value;
        if (wholeTextSelected())
            m_section = 0;
        m_entry.emplace(*m_sections, locale(), shownTexts(), m_before, m_section);
    }
    return *m_entry;
}

// The user chose a section: the keys typed next are a new run from there.
void DateField::beginRun()
{
    if (m_entry)
        m_entry->beginRun(wholeTextSelected() ? 0 : m_section);
}

bool DateField::wholeTextSelected() const
{
    const QLineEdit *edit = lineEdit();
    return edit->hasSelectedText() && edit->selectedText() == edit->text();
}

// Shows the typed sections; while they make a date, it is the value already.
void DateField::showTyped()
{
    m_typedTexts = m_entry->texts();
    m_section = m_entry->section();
    m_pending = true;
    // While the text reads no date, the value is the one before the typing: a refusal never moves it.
    const DateReading::Result reading = readTyped();
    changeValue(reading.moment.isValid() ? sameWallTimeKept(reading.moment) : m_before);
    showText();
}

// Writes what was typed, or the value where nothing was; the one place the text is written.
void DateField::showText()
{
    QLineEdit *edit = lineEdit();
    const QSignalBlocker blocker(edit);
    edit->setText(m_sections ? m_sections->joined(shownTexts()) : textOf(m_value));
    if (hasFocus())
        selectSection(m_section);
}

bool DateField::takePendingEdit()
{
    if (!m_pending || !m_sections)
        return false;
    m_pending = false;
    const DateReading::Result reading = readTyped();
    m_entry.reset();
    if (!reading.moment.isValid()) {
        refuse(reading.refusal);
        emit editEnded();
        return false;
    }
    // The text stays as typed ("1.3.26" is the first of March): what the field shows is what it holds.
    const QDateTime taken = sameWallTimeKept(reading.moment);
    m_before = taken;
    m_refusal.clear();
    NumberField::clearRefusal(*lineEdit());
    changeValue(taken);
    emit editEnded();
    return true;
}

DateReading::Result DateField::readTyped() const
{
    const DateReading::Result reading =
        m_entry ? m_entry->reading() : DateReading::read(*m_sections, m_typedTexts, m_before, locale());
    if (reading.moment.isValid() && (reading.moment < m_minimum || reading.moment > m_maximum))
        return {{},
                tr("\"%1\" is not a date this field takes.")
                    .arg(m_entry ? m_entry->quoted() : m_sections->joined(m_typedTexts))};
    return reading;
}

void DateField::refuse(const QString &reason)
{
    m_refusal = reason;
    NumberField::markRefused(*lineEdit(), reason);
    changeValue(m_before);
    showText();
}

// In an hour the clocks repeat, the text read anew names either moment: the one held stays.
QDateTime DateField::sameWallTimeKept(const QDateTime &read) const
{
    return read.date() == m_value.date() && read.time() == m_value.time() ? m_value : read;
}

void DateField::changeValue(const QDateTime &moment)
{
    if (moment == m_value)
        return;
    const QDate before = m_value.date();
    m_value = moment;
    emit dateTimeChanged(m_value);
    if (m_value.date() != before)
        emit dateChanged(m_value.date());
}

// A moment the user stepped to, with the seconds the field shows, inside the field's range or not
// taken.
void DateField::takeUserMoment(const QDateTime &moment)
{
    const QDateTime shown = userMoment(moment);
    if (!shown.isValid() || shown < m_minimum || shown > m_maximum)
        return;
    setDateTime(shown);
}

QDateTime DateField::userMoment(const QDateTime &moment) const
{
    QDateTime shown = moment;
    if (m_sections && !m_sections->showsTime()) {
        shown = DayMoments(moment).firstOf(moment.date());
    } else if (m_sections && !m_sections->shows(DateSections::Kind::Second)) {
        // By the instant: a time set anew would be read in either pass of an hour shown twice.
        const QTime time = moment.time();
        shown = DayMoments(moment).movedBy(moment, -(qint64(time.second()) * 1000 + time.msec()));
        // A minute a change of the clocks cuts (an offset with seconds) is read anew.
        if (!shown.isValid())
            (shown = moment).setTime(QTime(time.hour(), time.minute()));
    }
    return shown;
}

void DateField::forgetTyping()
{
    m_entry.reset();
    m_typedTexts.clear();
    m_pending = false;
    if (!m_refusal.isEmpty()) {
        m_refusal.clear();
        NumberField::clearRefusal(*lineEdit());
    }
}

void DateField::selectSection(int index)
{
    if (!m_sections || index < 0 || index >= m_sections->count())
        return;
    m_section = index;
    const QStringList texts = shownTexts();
    const int start = m_sections->startOf(index, texts);
    const int length = int(texts.at(index).size());
    lineEdit()->setSelection(start + length, -length);
}

void DateField::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Back from another window or a pop-up the typing goes on where it stood.
    const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (!returning) {
        m_advanced = false;
        m_entry.reset();
    }
    QAbstractSpinBox::focusInEvent(event);
    if (!m_sections)
        return;
    // Shift+Tab enters on the first section too: digits typed on the last (AM/PM) would do nothing.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason)
        selectSection(0);
    else if (returning)
        selectSection(m_section);
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        takePendingEdit();
        m_entry.reset();
    }
    QAbstractSpinBox::focusOutEvent(event);
}

void DateField::changeEvent(QEvent *event)
{
    QAbstractSpinBox::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::LocaleChange ||
        type == QEvent::LayoutDirectionChange)
        forgetSizeHint();
    if (type == QEvent::LocaleChange && m_typedTexts.isEmpty())
        showText();
    if (type == QEvent::StyleChange || type == QEvent::LayoutDirectionChange)
        placeTextField();
}

// The text field's own mouse: a click selects the section it fell in; a drag or a double click keeps
// what it selected, and the keys go to the first section in it (over the whole text, as after
// Ctrl+A); the middle button's paste of the selection is not the field's way in.
bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lineEdit())
        return QAbstractSpinBox::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QAbstractSpinBox::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() == Qt::MiddleButton)
        return true;
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        clickedText(mouse);
        return true;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

void DateField::clickedText(QMouseEvent *event)
{
    // The text field places the cursor or ends a drag first.
    static_cast<QObject *>(lineEdit())->event(event);
    m_advanced = false;
    if (!m_sections)
        return;
    const QLineEdit *edit = lineEdit();
    if (!edit->hasSelectedText())
        selectSection(m_sections->sectionAt(edit->cursorPosition(), shownTexts()));
    else if (wholeTextSelected())
        // Keys retype the whole date, as after Ctrl+A; the mouse itself changes no value.
        m_section = 0;
    else
        // A drag or a double click: the keys go to the first section it shows selected.
        m_section = m_sections->firstSectionIn(edit->selectionStart(), edit->selectionEnd(), shownTexts());
    beginRun();
}

// The text field's menu without what would write into it past the field (Undo, Cut, Delete): Copy,
// Paste (read as Ctrl+V is), Select All and the steps.
void DateField::contextMenuEvent(QContextMenuEvent *event)
{
    const bool shortcuts = QGuiApplication::styleHints()->showShortcutsInContextMenus();
    const auto withKey = [shortcuts](const QString &text, QKeySequence::StandardKey key) {
        return shortcuts ? text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText)
                         : text;
    };
    const QPointer<DateField> self(this);
    QMenu menu(this);
    QAction *copy = menu.addAction(withKey(QLineEdit::tr("&Copy"), QKeySequence::Copy));
    copy->setEnabled(lineEdit()->hasSelectedText());
    QAction *paste = menu.addAction(withKey(QLineEdit::tr("&Paste"), QKeySequence::Paste));
    paste->setEnabled(m_sections && !isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
    menu.addSeparator();
    QAction *all = menu.addAction(withKey(QAbstractSpinBox::tr("&Select All"), QKeySequence::SelectAll));
    all->setEnabled(m_sections.has_value());
    menu.addSeparator();
    const StepEnabled steps = stepEnabled();
    QAction *up = menu.addAction(QAbstractSpinBox::tr("&Step up"));
    up->setEnabled(steps & StepUpEnabled);
    QAction *down = menu.addAction(QAbstractSpinBox::tr("Step &down"));
    down->setEnabled(steps & StepDownEnabled);
    connect(copy, &QAction::triggered, lineEdit(), &QLineEdit::copy);
    connect(paste, &QAction::triggered, this, [this] { this->paste(QGuiApplication::clipboard()->text()); });
    connect(all, &QAction::triggered, this, &DateField::selectWhole);
    connect(up, &QAction::triggered, this, [this] { stepBy(1); });
    connect(down, &QAction::triggered, this, [this] { stepBy(-1); });
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : mapToGlobal(QPoint(event->pos().x(), 0)) + QPoint(width() / 2, height() / 2);
    menu.exec(at);
    if (self)
        event->accept();
}

// Up, Down, the wheel and the arrows step the section shown selected: what was typed is taken
// first, and a refused date is not stepped over. A step that lands on no moment, or outside the
// field's range, leaves the value as it was.
void DateField::stepBy(int steps)
{
    if (!m_sections || isReadOnly())
        return;
    takePendingEdit();
    if (isRefused())
        return;
    const QDateTime next = m_sections->stepped(m_section, m_value, steps);
    // A section at its bound stays; an hour on in an hour the clocks repeat may show the same wall time.
    if (next.isValid() && next.toMSecsSinceEpoch() == m_value.toMSecsSinceEpoch())
        return;
    takeUserMoment(next);
}

QAbstractSpinBox::StepEnabled DateField::stepEnabled() const
{
    if (!m_sections || isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

// A combo box with a text field, as the style lays one out at the field's size.
QStyleOptionComboBox DateField::comboFrame() const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    return option;
}

QStyleOptionComboBox DateField::comboOption() const
{
    QStyleOptionSpinBox spin;
    initStyleOption(&spin);
    QStyleOptionComboBox option = comboFrame();
    option.frame = spin.frame;
    option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    option.activeSubControls = m_hovered;
    option.state = spin.state & ~QStyle::State_Sunken;
    if (m_calendar && m_calendar->isVisible())
        option.state |= QStyle::State_Sunken;
    if (isReadOnly())
        option.state &= ~QStyle::State_Enabled;
    return option;
}

QStyle::SubControl DateField::controlAt(const QPoint &point) const
{
    QStyleOptionComboBox option = comboFrame();
    option.subControls = QStyle::SC_All;
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, point, this);
}

// With the calendar's arrow the text field stands where a combo box keeps its text.
void DateField::placeTextField()
{
    if (!m_calendarPopup)
        return;
    QStyleOptionComboBox option = comboFrame();
    option.subControls = QStyle::SC_ComboBoxEditField;
    lineEdit()->setGeometry(
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void DateField::resizeEvent(QResizeEvent *event)
{
    QAbstractSpinBox::resizeEvent(event);
    placeTextField();
}

void DateField::paintEvent(QPaintEvent *event)
{
    if (!m_calendarPopup)
        return QAbstractSpinBox::paintEvent(event);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, comboOption());
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    if (!m_calendarPopup)
        return QAbstractSpinBox::mousePressEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton &&
        controlAt(event->position().toPoint()) == QStyle::SC_ComboBoxArrow)
        openCalendar();
}

void DateField::setCalendarPopup(bool enable)
{
    if (enable == m_calendarPopup)
        return;
    m_calendarPopup = enable;
    placeTextField();
    forgetSizeHint();
    update();
}

QCalendarWidget *DateField::calendarWidget()
{
    if (!m_calendarPopup)
        return nullptr;
    if (!m_calendar) {
        m_calendar = new DateFieldCalendar(this);
        connect(m_calendar, &DateFieldCalendar::picked, this, &DateField::pickDate);
        connect(m_calendar, &DateFieldCalendar::closed, this, qOverload<>(&QWidget::update));
    }
    return m_calendar->calendar();
}

void DateField::openCalendar()
{
    if (!m_calendarPopup || isReadOnly())
        return;
    calendarWidget();
    const QStyleOptionComboBox option = comboFrame();
    QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    arrow.moveTo(mapToGlobal(arrow.topLeft()));
    m_calendar->open(m_value.date(), m_minimum.date(), m_maximum.date(), arrow);
    update();
}

// A day picked keeps the time of day where the clocks show it that day, read past the gap where
// they skip it, as a step does; as the user changed it: no hidden seconds. The calendar offers the
// range's days only, so a time outside the range on its first or last day is moved into it. A day
// the clocks skip whole is shown as picked and refused, as if typed.
void DateField::pickDate(QDate date)
{
    const QDateTime moment = momentOn(date);
    if (!moment.isValid())
        return refusePick(date);
    setDateTime(userMoment(moment));
}

// The day at the time held where the field shows one, else the day's first moment.
QDateTime DateField::momentOn(const QDate &date) const
{
    const DayMoments days(m_value);
    return !m_sections || m_sections->showsTime() ? days.at(date, m_value.time()) : days.firstOf(date);
}

void DateField::refusePick(QDate date)
{
    if (!m_sections)
        return;
    forgetTyping();
    m_before = m_value;
    // Only the day and the time of day are written: a moment that does not exist has none.
    m_typedTexts = m_sections->textsOf(QDateTime(date, m_value.time(), Qt::UTC), locale());
    // The day picked is known: a two-digit year shown is not read back near the value held.
    refuse(DateReading::refusedSkippedDay(m_sections->joined(m_typedTexts)).refusal);
    emit editEnded();
}
