#pragma once

#include <QImage>

#include <memory>

class Connector;
class Params;

// What a printout puts at its head: the project's parameters and the logo they ask for. A page
// reads it from its own connector and hands it to the layout, so layouts read no storage.
class Letterhead
{
public:
    // A new project's parameters and no logo.
    Letterhead();
    Letterhead(std::unique_ptr<Params> params, QImage logo);
    ~Letterhead();
    Letterhead(Letterhead &&) noexcept;
    Letterhead &operator=(Letterhead &&) noexcept;

    // The parameters row of the project and the logo it asks for; a new project's parameters
    // (and so the bundle's logo) when the row cannot be read.
    static Letterhead read(Connector &connector);
    // The logo the parameters ask for: none when switched off, else their file or, when they
    // name none, the bundle's image; a null image when it cannot be read.
    static QImage logoFor(const Params &params);
    // The bundle's image, used when the parameters name no logo file.
    static QString bundleLogoPath();

    const Params &params() const { return *m_params; }
    std::unique_ptr<Params> takeParams();
    const QImage &logo() const { return m_logo; }

private:
    std::unique_ptr<Params> m_params;
    QImage m_logo;
};
