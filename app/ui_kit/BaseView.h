#pragma once

#include <DocType.h>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

// Base of every page shown in a tab of the tab control and of the picker views: position,
// tab title, title colour, tool tip, the export hooks and the print action.
class BaseView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint64 index READ index WRITE setIndex)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(QString tip READ tip WRITE setTip)

public:
    static const QColor backgroundColor;

    explicit BaseView(QWidget *parent = nullptr);

    qint64 index() const { return m_index; }
    void setIndex(qint64 index) { m_index = index; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color) { m_titleColor = color; }
    QString tip() const { return m_tip; }
    void setTip(const QString &tip) { m_tip = tip; }
    // Most pages show their tab's title as its tool tip too.
    void setNameAndTip(const QString &text)
    {
        setName(text);
        setTip(text);
    }

    // The section of the outline the page belongs to (the kind it was opened as), NilType for
    // none; the outline marks it while the page is in front.
    DocType section() const { return m_section; }
    void setSection(DocType kind) { m_section = kind; }

    // Gives the keyboard focus to the page's first field in Tab order (shown and enabled).
    virtual void focusFirstField();
    // Whether Tab stops at the widget: it takes Tab, is shown (once its window is) and enabled.
    static bool takesTabFocus(const QWidget &widget);

    virtual bool canExportToExcel() const { return false; }
    virtual void exportToExcel() {}
    // The print action the tab control sends to its active page. Pages with a printed
    // layout of their own override it; the default prints the page as the screen shows it.
    virtual void print(QObject *sender);
    // An empty hook for subclasses; the tab control never sends it.
    virtual void didRemoveFromSuperView() {}

    // Document editor pages name their document family and the id of the document they show,
    // so the tab control can find an open editor; other pages answer Family::None.
    virtual DocType::Family documentFamily() const { return DocType::Family::None; }
    virtual qint64 documentId() const { return 0; }

    // Edits the page holds that are not stored yet (an editor's changed draft).
    virtual bool hasUnsavedEdits() { return false; }
    // Asked before the user's close of the page's tab, window or program: false keeps the
    // page open (an editor with unsaved edits asks Save, Discard or Cancel).
    virtual bool confirmClose() { return true; }

protected:
    // Fills the page area it was placed in (1 point below its top edge) and takes its position
    // among the parent's pages as index.
    virtual void viewDidMoveToSuperview();

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToSuperview();

    QPointer<QWidget> m_watchedParent;
    qint64 m_index = -1;
    QString m_name;
    QColor m_titleColor = Qt::black;
    QString m_tip;
    DocType m_section;
};
