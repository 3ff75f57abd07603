#pragma once

#include "DateEntry.h"
#include "DateReading.h"
#include "DateSections.h"

#include <QDateTimeEdit>

#include <optional>

// A date (and time) field typed as one: Tab enters it on its first section (Shift+Tab too) and
// leaves it as any other field, Left and Right go to the section drawn next on their side (right to
// left too, where the text's direction draws them), Home and End to the first and the last, and a
// click selects the section under it, so that typed digits ("01" into the day) replace the section
// rather than being refused beside its old digits.
// What is typed since the field was entered is one text (DateEntry), read as people write a date:
// as the locale writes it or digits only, a year of two digits or four; keys typed over the whole
// text (Ctrl+A) begin at the first section, and a pasted text (Ctrl+V, the context menu) is read
// with them, a whole date wherever the cursor stood, then taken or refused at once. A key that
// writes nothing (Shift, Ctrl, a dead key) leaves the typing as it was; an input method's text is
// typed text. Up, Down and the wheel step the section shown selected. Right just after digits that
// filled a section stays on the section they went on to: "01", Right, "11" is the first of November,
// never the year 11. While the typed sections make a date, it is the value; when the typing ends (the
// field is left, Return, or `takePendingEdit`) a day, month or time that does not exist is refused, as a
// number field refuses a number: the field keeps what was typed, marked, with the reason in its tool tip, and
// the value stays what it was until the date is mended. A typed time has the seconds it shows (none: :00).
class DateField : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

    // Room for a year typed whole where the format shows two digits ("2026" for "26").
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Ends the typing in progress, as leaving the field does; true when it became the value.
    bool takePendingEdit();
    // Callers ask after takePendingEdit, which also notices a value set again over a refused text.
    bool isRefused() const { return !m_refusal.isEmpty(); }
    // Why the typed date was refused, in words ("" when it was not).
    QString refusal() const { return m_refusal; }

signals:
    // The user ended typing a date, taken or refused.
    void editEnded();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    int typedYearWidth() const;
    const DateSections *sections();
    QString writtenFormat();
    QStringList shownTexts();
    DateEntry &entry();
    void beginRun();
    bool wholeTextSelected() const;
    bool moveToSection(int key, bool advancedBefore);
    int sectionBeside(bool right, bool advancedBefore);
    QList<qreal> drawnCentres();
    static bool isTyped(const QString &text);
    static bool typesText(Qt::KeyboardModifiers modifiers);
    static bool writesNothing(const QKeyEvent &event);
    void typeKey(const QString &typed);
    void paste(const QString &text);
    void readPasteFromMenu(QObject *child);
    void showTyped();
    void showTexts();
    void selectSection(int index);
    void followSectionChosenElsewhere();
    void setValueKeepingText(const QDateTime &moment);
    void followSetValue();
    // The typed sections read, a moment outside the field's range refused too.
    DateReading::Result readTyped() const;
    void refuse(const QString &reason);
    void forgetTyping();
    void dropHiddenSeconds();
    void leaveKeepingValue(QFocusEvent *event);
    void watchCalendar();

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
    // The text or value changes without ending what was typed.
    bool m_keepTyped = false;
    bool m_calendarWatched = false;
    // The cursor moved since the field last chose a section, by anything but the field itself.
    bool m_sectionChosenElsewhere = false;
    bool m_choosingSection = false;
    bool m_turningDirection = false;
};
