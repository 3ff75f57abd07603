#pragma once

// The slot behind each seam (alerts, file panels, print runs, web pages): the implementation
// installed by a test, else the Qt one the application uses.
namespace Seam {

template <class Interface> Interface *&installed()
{
    static Interface *implementation = nullptr;
    return implementation;
}

template <class Interface, class QtImplementation> Interface &current()
{
    static QtImplementation qtImplementation;
    Interface *implementation = installed<Interface>();
    return implementation ? *implementation : qtImplementation;
}

// Held by a scripted implementation: installs it for as long as it lives.
template <class Interface> class InstalledWhileAlive
{
public:
    explicit InstalledWhileAlive(Interface *implementation)
        : m_implementation(implementation), m_previous(installed<Interface>())
    {
        installed<Interface>() = implementation;
    }
    ~InstalledWhileAlive()
    {
        if (installed<Interface>() == m_implementation)
            installed<Interface>() = m_previous;
    }
    InstalledWhileAlive(const InstalledWhileAlive &) = delete;
    InstalledWhileAlive &operator=(const InstalledWhileAlive &) = delete;

private:
    Interface *m_implementation;
    Interface *m_previous;
};

} // namespace Seam
