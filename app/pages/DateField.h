#pragma once

#include <QDateTimeEdit>

// A date (and time) field typed as one: Tab enters and leaves it as any other field, Left and
// Right go from section to section (day, month, year, ...), and a click selects the section under
// it, so that typed digits ("01" into the day) replace the section rather than being refused
// beside its old digits.
class DateField : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectSection(int index);
};
