#pragma once

#include "UserDefaultsControllerForm.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <memory>

class Params;
class QWidget;

// The project parameters window: one form over the project's Params row 1. In its first-time
// mode (a project without default currency) it lets start-up go on only once a currency is
// chosen and applied. One instance per run, reused for every opening and project.
class UserDefaultsController : public QObject
{
    Q_OBJECT

public:
    explicit UserDefaultsController(QObject *parent = nullptr);
    ~UserDefaultsController() override;

    bool initial() const { return m_initial; }
    void setInitial(bool initial) { m_initial = initial; }
    bool changed() const { return m_changed; }
    QString projectName() const { return m_projectName; }
    // The window and its controls, made on first use.
    QWidget *window();
    UserDefaultsControllerForm &form();

    void closeWindow(QObject *sender = nullptr);
    void showProjectSelectWindow(QObject *sender = nullptr);
    void defaultsChanged(QObject *sender = nullptr);
    void deletePathToImage(QObject *sender = nullptr);
    void selectVATUseChanged(QObject *sender = nullptr);
    void selectGSTUseChanged(QObject *sender = nullptr);
    void openLogoFile(QObject *sender = nullptr);
    void applyChanges(QObject *sender = nullptr);
    void showWindow(QObject *sender = nullptr);
    void setParams();
    static QDateTime dateFromInt(qint64 value);
    void changeButtonState();
    void initCurrencies();
    void controlTextDidEndEditing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void connectForm();
    void showLogo(const QString &path);
    void fillParams(Params &params) const;
    bool numbersAreValid();
    // Marks the field while it refuses its text and gives the reason; clears the mark and gives ""
    // when it takes it.
    static QString markRefusal(const UserDefaultsControllerForm::NumberFieldOfForm &number);
    bool currencyStored() const;
    // The names of the values the window shows and storage does not hold.
    QStringList pendingChanges() const;
    bool settlePendingChanges();
    void showAlert(const QString &message, const QString &details);

    bool m_initial = false;
    bool m_changed = false;
    QString m_projectName;
    qint64 m_currencyUpdated = 0;
    qint64 m_periodSaved = 0;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<UserDefaultsControllerForm> m_form;
};
