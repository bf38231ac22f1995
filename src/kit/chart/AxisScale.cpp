/*
 * Picks a chart axis range and a round tick step, then lists the ticks and the decimals their
 * labels need; automatic() and fixed() both take their step from niceStep(), and ticks() and
 * decimals() read only the three fields.
 */
#include "kit/chart/AxisScale.h"

#include <algorithm>
#include <cmath>

namespace kit {

double AxisScale::niceStep(double span, int maxTicks)
{
    // A maxTicks of zero or less counts as one; a zero, negative, NaN or infinite span gives a
    // step of 1.
    const double rough = span / std::max(1, maxTicks);
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    // Example: span 730 and 5 ticks give rough 146 and magnitude 100; 1 × 100 is too small, so 2 ×
    // 100 = 200 is the step.
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * magnitude >= rough * (1 - 1e-9))
            return factor * magnitude;
    }
    return 10 * magnitude;
}

AxisScale AxisScale::automatic(double low, double high, int maxTicks)
{
    // Zero always lies in the range; when low and high are both zero the range becomes [0, 1].
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (high - low <= 0)
        high = low + 1;
    AxisScale scale;
    scale.step = niceStep(high - low, maxTicks);
    // Example: low -130, high 730, step 200 give -200 and 800; the 1e-9 nudges keep a bound
    // already on a multiple of the step from moving a whole step outward through rounding.
    scale.minimum = std::floor(low / scale.step + 1e-9) * scale.step;
    scale.maximum = std::ceil(high / scale.step - 1e-9) * scale.step;
    if (scale.maximum <= scale.minimum)
        scale.maximum = scale.minimum + scale.step;
    return scale;
}

AxisScale AxisScale::fixed(double minimum, double maximum, double low, double high, bool grow, int maxTicks)
{
    if (maximum <= minimum)
        maximum = minimum + 1;
    // Data outside the given bounds make the whole range automatic, spanning both the data and
    // those bounds, zero included.
    if (grow && (low < minimum || high > maximum))
        return automatic(std::min(low, minimum), std::max(high, maximum), maxTicks);
    AxisScale scale;
    scale.minimum = minimum;
    scale.maximum = maximum;
    scale.step = niceStep(maximum - minimum, maxTicks);
    return scale;
}

std::vector<double> AxisScale::ticks() const
{
    std::vector<double> out;
    if (!(step > 0))
        return out;
    const double first = std::ceil(minimum / step - 1e-9) * step;
    for (int i = 0;; ++i) {
        const double value = first + i * step;
        // The i > 1000 test caps the list at 1001 ticks when the step is tiny against the range.
        if (value > maximum + step * 1e-9 || i > 1000)
            break;
        // A value within rounding of zero is stored as exact zero.
        out.push_back(std::abs(value) < step * 1e-9 ? 0.0 : value);
    }
    return out;
}

int AxisScale::decimals() const
{
    int decimals = 0;
    double scaled = step;
    // Example: step 2.5 gives 1 decimal, 0.25 gives 2; never more than 4.
    while (decimals < 4 && std::abs(scaled - std::round(scaled)) > 1e-6) {
        scaled *= 10;
        ++decimals;
    }
    return decimals;
}

} // namespace kit
