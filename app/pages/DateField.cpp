#include "DateField.h"

#include "DayMoments.h"
#include "NumberField.h"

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
#include <QTextLayout>

#include <algorithm>
#include <utility>

DateField::DateField(QWidget *parent) : QDateTimeEdit(parent)
{
    lineEdit()->installEventFilter(this);
    // The base class's own calls (setCurrentSection, setSelectedSection, setCurrentSectionIndex)
    // move the cursor past this class: the next key or step goes to the section they chose.
    const auto movedElsewhere = [this] {
        if (!m_choosingSection)
            m_sectionChosenElsewhere = true;
    };
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, movedElsewhere);
    connect(lineEdit(), &QLineEdit::selectionChanged, this, movedElsewhere);
    // A value set from elsewhere (the program, the calendar, the arrow keys) ends what was typed.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_keepTyped)
            forgetTyping();
    });
}

QSize DateField::sizeHint() const
{
    return QDateTimeEdit::sizeHint() + QSize(typedYearWidth(), 0);
}

QSize DateField::minimumSizeHint() const
{
    return QDateTimeEdit::minimumSizeHint() + QSize(typedYearWidth(), 0);
}

int DateField::typedYearWidth() const
{
    const QString format = displayFormat();
    if (format.contains(QLatin1String("yyyy")) || !format.contains(QLatin1String("yy")))
        return 0;
    return fontMetrics().horizontalAdvance(QStringLiteral("00"));
}

// One Tab stop for the whole date: the sections are reached with the arrow keys.
bool DateField::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

// The format's sections, while the field shows them as this class writes them (a format it does
// not know is left to the base class).
const DateSections *DateField::sections()
{
    if (const QString format = writtenFormat(); m_format != format || (!m_sections && m_format.isEmpty())) {
        m_format = format;
        m_sections = DateSections::of(m_format);
        forgetTyping();
    }
    if (!m_sections)
        return nullptr;
    if (m_typedTexts.isEmpty() &&
        m_sections->joined(m_sections->textsOf(dateTime(), locale())) != lineEdit()->text())
        return nullptr;
    return &*m_sections;
}

// The format in the order its sections are written. Right to left, the base class shows a format
// set then with its sections reversed ("30:14 2026.12.15", which bidi does not read back), and names
// only such a format: the field sets it again left to right and keeps the one it read.
QString DateField::writtenFormat()
{
    const QString given = displayFormat();
    if (!isRightToLeft())
        return given;
    if (given.isEmpty() && !m_format.isEmpty())
        return m_format;
    const bool ownDirection = testAttribute(Qt::WA_SetLayoutDirection);
    m_turningDirection = true;
    setLayoutDirection(Qt::LeftToRight);
    if (!given.isEmpty())
        setDisplayFormat(given);
    const QString format = displayFormat();
    if (ownDirection)
        setLayoutDirection(Qt::RightToLeft);
    else
        unsetLayoutDirection();
    m_turningDirection = false;
    return format;
}

// A direction turned from elsewhere: the format is read anew in it.
void DateField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange && !m_turningDirection)
        m_format.clear();
    QDateTimeEdit::changeEvent(event);
}

QStringList DateField::shownTexts()
{
    return m_typedTexts.isEmpty() ? m_sections->textsOf(dateTime(), locale()) : m_typedTexts;
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    followSetValue();
    followSectionChosenElsewhere();
    if (!sections() || isReadOnly())
        return QDateTimeEdit::keyPressEvent(event);
    const bool advancedBefore = std::exchange(m_advanced, false);
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    if (plain && moveToSection(key, advancedBefore))
        return event->accept();
    if (plain && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        if (wholeTextSelected())
            entry().clear();
        else
            entry().erase();
        showTyped();
        return event->accept();
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // The next keys type the whole date anew, from its first section.
        if (m_entry)
            m_entry.emplace(*m_sections, locale(), shownTexts(), m_before, 0);
        lineEdit()->selectAll();
        return event->accept();
    }
    if (event->matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->text());
        return event->accept();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A refused date lets Return go by: the bar or dialog that applies it says why.
        if (!takePendingEdit() && isRefused())
            return event->ignore();
        return QDateTimeEdit::keyPressEvent(event);
    }
    // Every key that writes stays in the field, taken or not: only Tab and Return leave it.
    const QString text = event->text();
    if (isTyped(text) && typesText(modifiers)) {
        typeKey(text);
        return event->accept();
    }
    if (writesNothing(*event))
        return event->accept();
    // The keys that step the value work on the value: what was typed is taken first.
    takePendingEdit();
    QDateTimeEdit::keyPressEvent(event);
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

// An input method's committed text is typed text; what it composes is not the field's yet. The
// base class hands the input method's events to its text field, around inputMethodEvent.
bool DateField::event(QEvent *event)
{
    if (event->type() != QEvent::InputMethod)
        return QDateTimeEdit::event(event);
    followSetValue();
    if (!sections() || isReadOnly())
        return QDateTimeEdit::event(event);
    const QString committed = static_cast<QInputMethodEvent *>(event)->commitString();
    if (isTyped(committed))
        typeKey(committed);
    event->accept();
    return true;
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
QList<qreal> DateField::drawnCentres()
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

// A text pasted is read with what was typed before it, then taken or refused at once.
void DateField::paste(const QString &text)
{
    followSetValue();
    if (!sections() || isReadOnly())
        return;
    followSectionChosenElsewhere();
    entry().paste(text);
    showTyped();
    // A text of no digits that is no word of the section selected ("PM", "Dec") is no date at all.
    if (DateSections::asciiDigits(text).isEmpty() && !readTyped().moment.isValid()) {
        m_pending = false;
        m_entry.reset();
        refuse(tr("\"%1\" is not a date.").arg(text.simplified()));
        emit editEnded();
        return;
    }
    takePendingEdit();
}

// The keys go to the section shown selected; typed over the whole text, to the first.
DateEntry &DateField::entry()
{
    if (!m_entry) {
        if (m_typedTexts.isEmpty())
            m_before = dateTime();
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
    if (const DateReading::Result reading = readTyped(); reading.moment.isValid())
        setValueKeepingText(reading.moment);
    showTexts();
}

void DateField::showTexts()
{
    // The base class's validator would write a day that does not exist as one that does.
    QLineEdit *edit = lineEdit();
    const QSignalBlocker blocker(edit);
    const QPointer<const QValidator> validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(m_sections->joined(m_typedTexts));
    edit->setValidator(validator);
    if (hasFocus())
        selectSection(m_section);
}

bool DateField::takePendingEdit()
{
    followSetValue();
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
    m_typedTexts.clear();
    m_refusal.clear();
    NumberField::clearRefusal(*lineEdit());
    // The value shows as the format writes it ("1.3.26" as 01.03.26).
    setValueKeepingText(reading.moment);
    if (hasFocus())
        selectSection(m_section);
    emit editEnded();
    return true;
}

DateReading::Result DateField::readTyped() const
{
    const DateReading::Result reading =
        m_entry ? m_entry->reading() : DateReading::read(*m_sections, m_typedTexts, m_before, locale());
    if (reading.moment.isValid() &&
        (reading.moment < minimumDateTime() || reading.moment > maximumDateTime()))
        return {{},
                tr("\"%1\" is not a date this field takes.")
                    .arg(m_entry ? m_entry->quoted() : m_sections->joined(m_typedTexts))};
    return reading;
}

void DateField::refuse(const QString &reason)
{
    m_refusal = reason;
    NumberField::markRefused(*lineEdit(), reason);
    setValueKeepingText(m_before);
    showTexts();
}

// Sets the value without ending the typing; the text is the caller's to show.
void DateField::setValueKeepingText(const QDateTime &moment)
{
    m_keepTyped = true;
    setDateTime(moment);
    m_keepTyped = false;
}

// The same value set again (with the field's signals blocked or not) writes the value's text anew,
// without a word: what was typed is gone then.
void DateField::followSetValue()
{
    if (!m_typedTexts.isEmpty() && m_sections && lineEdit()->text() != m_sections->joined(m_typedTexts))
        forgetTyping();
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
    if (m_typedTexts.isEmpty()) {
        m_choosingSection = true;
        setCurrentSectionIndex(index);
        m_choosingSection = false;
    }
    const QSignalBlocker blocker(lineEdit());
    const int start = m_sections->startOf(index, texts);
    lineEdit()->setSelection(start + int(texts.at(index).size()), -int(texts.at(index).size()));
    m_sectionChosenElsewhere = false;
}

// A section chosen by a call of the base class is chosen as Left and Right choose one; the base
// class's current section follows its cursor.
void DateField::followSectionChosenElsewhere()
{
    if (!std::exchange(m_sectionChosenElsewhere, false) || !m_sections)
        return;
    const int index = currentSectionIndex();
    if (index < 0 || index >= m_sections->count())
        return;
    m_section = index;
    m_advanced = false;
    beginRun();
}

void DateField::focusInEvent(QFocusEvent *event)
{
    m_advanced = false;
    m_entry.reset();
    followSetValue();
    QDateTimeEdit::focusInEvent(event);
    if (!sections())
        return;
    if (!m_typedTexts.isEmpty())
        showTexts();
    const Qt::FocusReason reason = event->reason();
    // Shift+Tab enters on the first section too: digits typed on the last (AM/PM) would do nothing.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason)
        selectSection(0);
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    takePendingEdit();
    m_entry.reset();
    leaveKeepingValue(event);
    if (!m_typedTexts.isEmpty())
        showTexts();
}

// The base class reads the text shown as it loses the focus: a refused text it can read ("3/15/7"
// shown for "7/6/20117" typed on the year) never becomes the value that way.
void DateField::leaveKeepingValue(QFocusEvent *event)
{
    if (!m_sections || m_typedTexts.isEmpty())
        return QDateTimeEdit::focusOutEvent(event);
    const QDateTime kept = dateTime();
    const QSignalBlocker blocker(this);
    QDateTimeEdit::focusOutEvent(event);
    if (dateTime() != kept)
        setValueKeepingText(kept);
}

void DateField::showEvent(QShowEvent *event)
{
    followSetValue();
    QDateTimeEdit::showEvent(event);
    if (!m_typedTexts.isEmpty())
        showTexts();
}

// The click places the cursor first; the section it fell in is then selected, unless the user
// dragged over a text of their own.
bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    // The context menu is made empty and filled before it shows: its Paste is found then.
    if (watched == lineEdit() && event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
    if (watched != lineEdit() && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        readPasteFromMenu(watched);
    }
    if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease)
        return QDateTimeEdit::eventFilter(watched, event);
    followSetValue();
    static_cast<QObject *>(lineEdit())->event(event);
    m_advanced = false;
    if (lineEdit()->hasSelectedText()) {
        beginRun();
        return true;
    }
    if (const DateSections *model = sections())
        selectSection(model->sectionAt(lineEdit()->cursorPosition(), shownTexts()));
    else
        setSelectedSection(currentSection());
    beginRun();
    return true;
}

// The context menu's Paste (the text field's own menu, made as it opens) is read as Ctrl+V is.
void DateField::readPasteFromMenu(QObject *child)
{
    auto *menu = qobject_cast<QMenu *>(child);
    if (!menu)
        return;
    // The one action the text field connected to its paste (by name, as it connects it).
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), lineEdit(), SLOT(paste())) ||
            disconnect(action, &QAction::triggered, lineEdit(), &QLineEdit::paste))
            connect(action, &QAction::triggered, this,
                    [this] { paste(QGuiApplication::clipboard()->text()); });
    }
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    watchCalendar();
    QDateTimeEdit::mousePressEvent(event);
}

// Up, Down, the wheel and the arrows step the section shown selected: what was typed is taken
// first, and a refused date is not stepped over.
void DateField::stepBy(int steps)
{
    if (!sections())
        return QDateTimeEdit::stepBy(steps);
    followSectionChosenElsewhere();
    takePendingEdit();
    if (isRefused())
        return;
    // Stepped here, not by the base class: its own current section follows the cursor, which a
    // selection set in code leaves where it was.
    const QDateTime next = m_sections->stepped(m_section, dateTime(), steps);
    // Outside the range the base class would clamp it to a moment nobody named.
    if (!next.isValid() || next < minimumDateTime() || next > maximumDateTime())
        return;
    setDateTime(next);
    dropHiddenSeconds();
    if (hasFocus())
        selectSection(m_section);
}

QAbstractSpinBox::StepEnabled DateField::stepEnabled() const
{
    if (!m_sections || isReadOnly())
        return QDateTimeEdit::stepEnabled();
    return StepUpEnabled | StepDownEnabled;
}

// A date picked in the calendar is changed by the user, as a typed one is.
void DateField::watchCalendar()
{
    if (m_calendarWatched || !calendarPopup())
        return;
    m_calendarWatched = true;
    // Not its selection: the pop-up selects the field's date when it opens.
    if (QCalendarWidget *calendar = calendarWidget()) {
        connect(calendar, &QCalendarWidget::clicked, this, &DateField::dropHiddenSeconds);
        connect(calendar, &QCalendarWidget::activated, this, &DateField::dropHiddenSeconds);
    }
}

// A moment the user changed has the seconds the field shows: none where it shows none; a date
// alone is the day's first moment, whatever time the calendar kept hidden.
void DateField::dropHiddenSeconds()
{
    if (!sections() || m_sections->shows(DateSections::Kind::Second))
        return;
    const QDateTime moment = dateTime();
    if (!m_sections->showsTime()) {
        const QDateTime first = DayMoments(moment).firstOf(moment.date());
        if (first.isValid() && first != moment)
            setDateTime(first);
        return;
    }
    const QTime time = moment.time();
    if (time.second() == 0 && time.msec() == 0)
        return;
    QDateTime shown = moment;
    shown.setTime(QTime(time.hour(), time.minute()));
    setDateTime(shown);
}
