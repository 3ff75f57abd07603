#pragma once

#include <Connector.h>

#include <QString>

// A copy of a benchmark's open project, opened as the program opens it, in which another program
// then deleted the first 100 products (by number) that hold stock, with SQL of its own: a report
// over it runs beside the same report over the project itself, whose figures it must equal.
class DeletedProductsCopy
{
public:
    static constexpr int deletedProducts = 100;

    // The copy of the project open on `source`, made on first use and kept for the run; nullptr
    // when it could not be made.
    static Connector *beside(Connector &source);

    explicit DeletedProductsCopy(Connector &source);
    ~DeletedProductsCopy();
    DeletedProductsCopy(const DeletedProductsCopy &) = delete;
    DeletedProductsCopy &operator=(const DeletedProductsCopy &) = delete;

private:
    bool make(Connector &source);

    Connector m_connector;
    QString m_path;
    bool m_made = false;
};
