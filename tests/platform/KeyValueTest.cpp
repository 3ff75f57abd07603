#include "KeyValue.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace kvtest {

class Stock : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Stock() = default;
};

class Other : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Other() = default;
};

class NotMakeable : public QObject
{
    Q_OBJECT
public:
    NotMakeable() = default;
};

class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 id READ id WRITE setId)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(double amount READ amount WRITE setAmount)
    Q_PROPERTY(qint64 readOnly READ id)
    Q_PROPERTY(kvtest::Stock *stockFrom READ stockFrom WRITE setStockFrom)
    Q_PROPERTY(QObjectList rows READ rows WRITE setRows)
public:
    Q_INVOKABLE Holder() = default;
    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    double amount() const { return m_amount; }
    void setAmount(double amount) { m_amount = amount; }
    Stock *stockFrom() const { return m_stockFrom; }
    void setStockFrom(Stock *stock) { m_stockFrom = stock; }
    QObjectList rows() const { return m_rows; }
    void setRows(const QObjectList &rows) { m_rows = rows; }

private:
    qint64 m_id = 0;
    QString m_name;
    double m_amount = 0;
    Stock *m_stockFrom = nullptr;
    QObjectList m_rows;
};

} // namespace kvtest

using kvtest::Holder;

TEST(KeyValue, ReadsAndWritesDeclaredPropertiesWithConversion)
{
    Holder holder;
    EXPECT_TRUE(KeyValue::setValue(holder, QStringLiteral("id"), QVariant(qint64(1) << 40)));
    EXPECT_TRUE(KeyValue::setValue(holder, QStringLiteral("name"), QStringLiteral("Nail")));
    EXPECT_TRUE(KeyValue::setValue(holder, QStringLiteral("amount"), 7)); // int becomes double
    EXPECT_EQ(KeyValue::value(holder, QStringLiteral("id")).toLongLong(), qint64(1) << 40);
    EXPECT_EQ(KeyValue::value(holder, QStringLiteral("name")).toString(), QStringLiteral("Nail"));
    EXPECT_DOUBLE_EQ(KeyValue::value(holder, QStringLiteral("amount")).toDouble(), 7.0);
    EXPECT_TRUE(KeyValue::hasKey(holder, QStringLiteral("amount")));
}

TEST(KeyValue, UnknownOrReadOnlyKeyIsAnErrorAndAddsNoDynamicProperty)
{
    Holder holder;
    EXPECT_FALSE(KeyValue::hasKey(holder, QStringLiteral("missing")));
    EXPECT_FALSE(KeyValue::value(holder, QStringLiteral("missing")).isValid());
    EXPECT_FALSE(KeyValue::setValue(holder, QStringLiteral("missing"), 1));
    EXPECT_FALSE(KeyValue::setValue(holder, QStringLiteral("readOnly"), 1));
    EXPECT_TRUE(holder.dynamicPropertyNames().isEmpty());
}

TEST(KeyValue, SetsTypedObjectPointerFromPlainObjectPointer)
{
    Holder holder;
    kvtest::Stock stock;
    kvtest::Other other;
    QObject *plain = &stock;
    EXPECT_TRUE(KeyValue::setValue(holder, QStringLiteral("stockFrom"), QVariant::fromValue(plain)));
    EXPECT_EQ(holder.stockFrom(), &stock);
    EXPECT_EQ(KeyValue::value(holder, QStringLiteral("stockFrom")).value<QObject *>(), &stock);

    QObject *wrongClass = &other;
    EXPECT_FALSE(KeyValue::setValue(holder, QStringLiteral("stockFrom"), QVariant::fromValue(wrongClass)));
    EXPECT_EQ(holder.stockFrom(), &stock);
}

TEST(KeyValue, ListRelationIsAnObjectList)
{
    Holder holder;
    kvtest::Stock a;
    kvtest::Stock b;
    EXPECT_TRUE(KeyValue::setValue(holder, QStringLiteral("rows"), QVariant::fromValue(QObjectList{&a, &b})));
    EXPECT_EQ(KeyValue::value(holder, QStringLiteral("rows")).value<QObjectList>(), (QObjectList{&a, &b}));
}

TEST(KeyValue, PlainClassNameDropsNamespacesAndModulePrefixes)
{
    EXPECT_EQ(KeyValue::plainClassName(Holder::staticMetaObject), QStringLiteral("Holder"));
    EXPECT_EQ(KeyValue::plainClassName(QStringLiteral("Tarvik_One.Contragent")),
              QStringLiteral("Contragent"));
    EXPECT_EQ(KeyValue::plainClassName(QStringLiteral("a::b::Product")), QStringLiteral("Product"));
    EXPECT_EQ(KeyValue::plainClassName(QStringLiteral("Plain")), QStringLiteral("Plain"));
}

TEST(KeyValue, NewInstanceUsesTheInvokableConstructor)
{
    const std::unique_ptr<QObject> made(KeyValue::newInstance(Holder::staticMetaObject));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->metaObject(), &Holder::staticMetaObject);
    EXPECT_EQ(KeyValue::newInstance(kvtest::NotMakeable::staticMetaObject), nullptr);
}

#include "KeyValueTest.moc"
