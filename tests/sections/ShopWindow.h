#pragma once

#include "ShellFixture.h"

#include <DocType.h>
#include <WithLocale.h>

#include <QGuiApplication>
#include <QList>
#include <QLocale>
#include <QTest>

#include <memory>
#include <vector>

class BaseView;
class CatalogPage;
class MainWindow;
class MoneyDocument;
class QWidget;

// A year of a shop's documents up to yesterday, the main window over it, and a user's keys on
// that window alone.
class ShopWindow : public ShellFixture
{
protected:
    const WithLocale britain{QLocale(QLocale::English, QLocale::UnitedKingdom)};

    void SetUp() override;

    // A key as the window system hands it over: to the window that has the keys (the main
    // window, or a popover open over it), and there to its focused field.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
    }
    static void type(char character) { QTest::keyClick(QGuiApplication::focusWindow(), character); }
    static QWidget *focus();
    static int shownRows(const CatalogPage &page);

    // The page in front, or nullptr when no tab is open.
    BaseView *activePage();
    // The section's page, opened from the outline by Return on its line.
    CatalogPage *openFromOutline(DocType kind);
    // Every kind a section opens a page for: a page that exists once, a journal or report, an editor.
    static QList<DocType> registeredKinds();
    // Sets a period field's start a year back with keys (its year is its third part).
    static void yearBack();

    MainWindow *window = nullptr;

private:
    QString makeShop();
    static std::vector<std::unique_ptr<MoneyDocument>> firstPayments();
};
