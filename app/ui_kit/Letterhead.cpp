#include "Letterhead.h"

#include "Bundle.h"
#include "Connector.h"
#include "Params.h"

Letterhead::Letterhead() : m_params(std::make_unique<Params>()) {}

Letterhead::Letterhead(std::unique_ptr<Params> params, QImage logo)
    : m_params(params ? std::move(params) : std::make_unique<Params>()), m_logo(std::move(logo))
{}

Letterhead::~Letterhead() = default;
Letterhead::Letterhead(Letterhead &&) noexcept = default;
Letterhead &Letterhead::operator=(Letterhead &&) noexcept = default;

Letterhead Letterhead::read(Connector &connector)
{
    std::unique_ptr<Params> params = connector.get<Params>(1);
    if (!params)
        params = std::make_unique<Params>();
    QImage logo = logoFor(*params);
    return Letterhead(std::move(params), std::move(logo));
}

QImage Letterhead::logoFor(const Params &params)
{
    if (!params.printCompanyLogo())
        return {};
    const QString path = params.pathToLogo();
    return QImage(path.isEmpty() ? bundleLogoPath() : path);
}

QString Letterhead::bundleLogoPath()
{
    return Bundle::pathForResource(QStringLiteral("logo"), QStringLiteral("png"));
}

std::unique_ptr<Params> Letterhead::takeParams()
{
    return std::exchange(m_params, std::make_unique<Params>());
}
