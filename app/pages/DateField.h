#pragma once

#include "DateEntry.h"
#include "DateReading.h"
#include "DateSections.h"

#include <QAbstractSpinBox>
#include <QDateTime>
#include <QStyle>

#include <optional>

class DateFieldCalendar;
class QCalendarWidget;
class QStyleOptionComboBox;

// A date (and time) field typed as one: Tab enters it on its first section (Shift+Tab too) and
// leaves it as any other field, Left and Right go to the section drawn next on their side (right to
// left too, where the text's direction draws them), Home and End to the first and the last, and a
// click selects the section under it, so that typed digits ("01" into the day) replace the section
// rather than being refused beside its old digits.
// The field owns its text, its sections and its value (local time): it stands on a spin box without
// a date parser, so nothing but the user's keys and pastes changes the text, and a click, a focus
// change or Tab changes neither text nor value. What is typed since the field was entered is one
// text (DateEntry), read as people write a date: as the locale writes it or digits only, a year of
// two digits or four; keys typed over the whole text (Ctrl+A) begin at the first section, and a pasted
// text (Ctrl+V, the context menu) is read by itself, then taken at once, or refused in a tip and
// changing nothing (text, value, the typing in progress). A key that writes
// nothing (Shift, Ctrl, a dead key) leaves the typing as it was; an input method's text is typed text.
// Up, Down, the wheel and the arrow buttons step the section shown selected. Right just after digits
// that filled a section stays on the section they went on to: "01", Right, "11" is the first of
// November, never the year 11. While the typed sections make a date, it is the value, and otherwise the
// value from before the typing; when the typing ends (the field is left, Return, or
// `takePendingEdit`) a date taken keeps the text as typed, and a day, month or time that does not
// exist is refused, as a number field refuses a number: the field keeps what was typed, marked, with
// the reason in its tool tip, and the value stays what it was until the date is mended. A typed, stepped or
// picked time has the seconds it shows (none: :00); one set from code is kept as given.
class DateField : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

    QDateTime dateTime() const { return m_value; }
    // A value from the program: what was typed or refused is gone. Kept inside the range.
    void setDateTime(const QDateTime &moment);
    QDate date() const { return m_value.date(); }
    // The day, the time of day kept where the field shows one, else the day's first moment.
    void setDate(const QDate &date);
    QTime time() const { return m_value.time(); }

    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);

    bool calendarPopup() const { return m_calendarPopup; }
    void setCalendarPopup(bool enable);
    // The pop-up's calendar; nullptr without a pop-up.
    QCalendarWidget *calendarWidget();

    QDateTime minimumDateTime() const { return m_minimum; }
    void setMinimumDateTime(const QDateTime &moment);
    QDateTime maximumDateTime() const { return m_maximum; }
    void setMaximumDateTime(const QDateTime &moment);

    int sectionCount() const { return m_sections ? m_sections->count() : 0; }
    // The section the keys act on; choosing one in code is as a click on it.
    int currentSectionIndex() const { return m_section; }
    void setCurrentSectionIndex(int index);
    void setCurrentSection(DateSections::Kind kind);

    // Room for a year typed whole where the format shows two digits ("2026" for "26").
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Ends the typing in progress, as leaving the field does; true when it became the value.
    bool takePendingEdit();
    bool isRefused() const { return !m_refusal.isEmpty(); }
    // Why the typed date was refused, in words ("" when it was not).
    QString refusal() const { return m_refusal; }

    // The text is the field's own: the spin box's reading and mending of it do nothing.
    QValidator::State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
    // Empties every section, as Ctrl+A and Backspace do.
    void clear() override;
    void stepBy(int steps) override;

signals:
    void dateTimeChanged(const QDateTime &moment);
    void dateChanged(QDate date);
    // The user ended typing a date, taken or refused.
    void editEnded();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    StepEnabled stepEnabled() const override;

private:
    int typedYearWidth() const;
    bool takesText() const;
    void keepBeforeInRange();
    QString textOf(const QDateTime &moment) const;
    QStringList shownTexts() const;
    DateEntry &entry();
    void beginRun();
    bool wholeTextSelected() const;
    void passKey(QKeyEvent *event);
    void endOnReturn(QKeyEvent *event);
    bool moveToSection(int key, bool advancedBefore);
    int sectionBeside(bool right, bool advancedBefore);
    QList<qreal> drawnCentres() const;
    static bool isTyped(const QString &text);
    static bool typesText(Qt::KeyboardModifiers modifiers);
    static bool writesNothing(const QKeyEvent &event);
    void typeKey(const QString &typed);
    bool paste(const QString &text);
    void say(const QString &words);
    void selectWhole();
    void eraseTyped();
    void clickedText(QMouseEvent *event);
    void showTyped();
    void showText();
    void selectSection(int index);
    void changeValue(const QDateTime &moment);
    QDateTime sameWallTimeKept(const QDateTime &read) const;
    void takeUserMoment(const QDateTime &moment);
    // The moment with the seconds the field shows (none where it shows none; a date alone is its
    // day's first moment).
    QDateTime userMoment(const QDateTime &moment) const;
    // The typed sections read, a moment outside the field's range refused too.
    DateReading::Result readTyped() const;
    void refuse(const QString &reason);
    void forgetTyping();
    // Calendar pop-up and its arrow, drawn as a combo box's.
    QStyleOptionComboBox comboFrame() const;
    QStyleOptionComboBox comboOption() const;
    QStyle::SubControl controlAt(const QPoint &point) const;
    void placeTextField();
    void forgetSizeHint();
    void openCalendar();
    void pickDate(QDate date);
    QDateTime momentOn(const QDate &date) const;
    void refusePick(QDate date);

    // Layouts ask often; what it depends on changes seldom.
    mutable std::optional<QSize> m_sizeHint;
    QDateTime m_value;
    QDateTime m_minimum;
    QDateTime m_maximum;
    QString m_format;
    std::optional<DateSections> m_sections;
    // What was typed since the field was entered (or since Ctrl+A).
    std::optional<DateEntry> m_entry;
    // The sections' texts while they show what was typed rather than the value; empty otherwise.
    QStringList m_typedTexts;
    // The value when the typing began: the base of what is typed, and what a refusal keeps.
    QDateTime m_before;
    QString m_refusal;
    int m_section = 0;
    // Typed keys not taken yet.
    bool m_pending = false;
    // The last key was a digit that completed its section and went on to the next.
    bool m_advanced = false;
    bool m_calendarPopup = false;
    DateFieldCalendar *m_calendar = nullptr;
    QStyle::SubControl m_hovered = QStyle::SC_None;
};
