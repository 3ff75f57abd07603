#pragma once

#include "NotificationCenter.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace centerlog {

const QString Changed = QStringLiteral("ThingChangedNotification");
const QString Other = QStringLiteral("OtherNotification");

// A fresh centre and a log of who was called, in order.
class CenterLog : public ::testing::Test
{
protected:
    NotificationCenter::Handler logAs(const QString &who)
    {
        return [this, who](const Notification &) { calls << who; };
    }

    NotificationCenter center;
    QStringList calls;
};

} // namespace centerlog
