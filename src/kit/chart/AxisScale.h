#pragma once

#include <vector>

namespace kit {

// The value range of a chart's vertical axis and the step between its labelled ticks, in the
// unit the axis shows (euro). Doubles are fine here: they only place things on the screen.
struct AxisScale
{
    double minimum = 0;
    double maximum = 1;
    double step = 1;

    // The ticks from the first multiple of the step at or above the minimum up to the maximum.
    std::vector<double> ticks() const;
    // Decimals a tick label needs to tell its neighbours apart.
    int decimals() const;

    // A range holding zero and [low, high], widened to whole steps of 1, 2, 2.5 or 5 times a
    // power of ten, with at most `maxTicks` steps.
    static AxisScale automatic(double low, double high, int maxTicks);
    // [minimum, maximum] as given, with a round step; the range grows as automatic() would when
    // the data leave it and `grow` is set.
    static AxisScale fixed(double minimum, double maximum, double low, double high, bool grow, int maxTicks);

private:
    static double niceStep(double span, int maxTicks);
};

} // namespace kit
