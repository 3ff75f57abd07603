#pragma once

// The rounding behaviour a record applies to its decimals: a mode and a scale (digits after
// the decimal point). It never raises: every rounding completes.
class DecimalHandler
{
public:
    enum class Mode {
        Plain,   // half away from zero
        Down,    // toward negative infinity
        Up,      // toward positive infinity
        Bankers, // half to even
    };

    constexpr DecimalHandler(Mode mode = Mode::Bankers, int scale = 2) : m_mode(mode), m_scale(scale) {}

    constexpr Mode mode() const { return m_mode; }
    constexpr int scale() const { return m_scale; }

    // Bankers' rounding at scale 2: the handler of every record with money values.
    static constexpr DecimalHandler money() { return DecimalHandler(Mode::Bankers, 2); }

private:
    Mode m_mode;
    int m_scale;
};
