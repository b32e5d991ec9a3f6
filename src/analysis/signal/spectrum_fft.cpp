/*
 * Transforms real or complex data in place, for plain floats or for several signals side by side.
 * RealFFT() treats n real values as n/2 complex ones, runs TableFFT() on them and uses Split() to
 * convert between the two spectra; the inverse takes these steps in reverse order. TableFFT()
 * reorders the data, merges ever larger blocks and scales the result. Its tables are kept between
 * calls and rebuilt when the length changes, so an object that is reused for one length builds
 * them once, but must not be shared by threads without locking.
 */
#include "analysis/signal/spectrum_fft.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "analysis/signal/simd_float.h"

namespace hm {
namespace {

// A power of two has a single bit set, which n - 1 clears: 8 & 7 is 0, but 12 & 11 is 8 and
// throws. Zero passes too.
void RequirePowerOfTwo(size_t n) {
    if ((n & (n - 1)) != 0) throw std::invalid_argument(fmt::format("data length {} in FFT is not a power of 2", n));
}

template <class T>
void Multiply(std::span<T> data, double factor) {
    for (T& value : data) value *= static_cast<float>(factor);
}

}  // namespace

template <class T>
void SpectrumFFT<T>::RealFFT(std::span<T> data, bool forward) {
    RequirePowerOfTwo(data.size());
    if (data.size() < 2) return;

    if (forward) {
        // Even samples serve as real parts and odd samples as imaginary parts.
        TableFFT(data, true);
        // TableFFT() has scaled for n/2 values; this factor makes it n. With A = 0 and 2048
        // samples, 1024^(-1/2) * 2^(-1/2) is 2048^(-1/2).
        if (A != 1) Multiply(data, std::pow(2.0, (A - 1) / 2.0));
    }
    Split(data, forward);
    // Split() leaves the first pair alone. Its sum is X(0) and its difference X(n/2), both real,
    // so they fit in one complex slot; the inverse halves them to get the pair back.
    const T sum = data[0] + data[1];
    const T difference = data[0] - data[1];
    data[0] = forward ? sum : 0.5f * sum;
    data[1] = forward ? difference : 0.5f * difference;
    if (!forward) {
        TableFFT(data, false);
        Multiply(data, 2 * std::pow(2.0, -(A + 1) / 2.0));
    }
}

template <class T>
void SpectrumFFT<T>::TableFFT(std::span<T> data, bool forward) {
    RequirePowerOfTwo(data.size());
    const size_t n = data.size() / 2;
    // The table's size doubles as the record of the length that the tables and swaps_ were built
    // for.
    if (cosTable_.size() != n) Initialize(n);
    Reverse(data);

    // The tables hold sines for a positive exponent. Applying the sign here lets them serve both
    // directions, and lets B change without a rebuild.
    const float sign = static_cast<float>(forward ? B : -B);
    // Each pass joins pairs of transforms of `half` values into transforms twice as long, which
    // relies on the bit-reversed order that Reverse() made.
    for (size_t half = 1; half < n; half *= 2) {
        // The passes lie one after another in the tables: those with `half` 1, 2 and 4 begin at
        // elements 0, 1 and 3.
        const float* cosines = &cosTable_[half - 1];
        const float* sines = &sinTable_[half - 1];
        for (size_t block = 0; block < n; block += 2 * half) {
            T* even = &data[2 * block];
            T* odd = even + 2 * half;
            for (size_t m = 0; m < half; ++m, even += 2, odd += 2) {
                const float wr = cosines[m];
                const float wi = sign * sines[m];
                const T turnedReal = wr * odd[0] - wi * odd[1];
                const T turnedImaginary = wi * odd[0] + wr * odd[1];
                const T real = even[0];
                const T imaginary = even[1];
                odd[0] = real - turnedReal;
                odd[1] = imaginary - turnedImaginary;
                even[0] = real + turnedReal;
                even[1] = imaginary + turnedImaginary;
            }
        }
    }
    Scale(data, n, forward);
}

template <class T>
void SpectrumFFT<T>::Initialize(size_t size) {
    cosTable_.assign(size, 0);
    sinTable_.assign(size, 0);
    for (size_t half = 1; half < size; half *= 2) {
        const double theta = std::numbers::pi / static_cast<double>(half);
        const auto halfSine = static_cast<float>(std::sin(theta / 2));
        // This is cos(theta) - 1, written so that no digits cancel when theta is small. The loop
        // therefore adds the old wr and wi to the product.
        const float stepReal = -2 * halfSine * halfSine;
        const auto stepImaginary = static_cast<float>(std::sin(theta));
        float wr = 1;
        float wi = 0;
        for (size_t m = 0; m < half; ++m) {
            cosTable_[half - 1 + m] = wr;
            sinTable_[half - 1 + m] = wi;
            // Held back until wi is done, which still needs the old wr.
            const float nextReal = wr * stepReal - wi * stepImaginary + wr;
            wi = wi * stepReal + wr * stepImaginary + wi;
            wr = nextReal;
        }
    }

    swaps_.clear();
    for (unsigned index = 0; index < size; ++index) {
        unsigned reversed = 0;
        for (unsigned bit = 1; bit < size; bit *= 2) reversed = 2 * reversed + ((index & bit) != 0);
        // Lists a pair once and skips indices that are their own mirror image; listing both orders
        // would undo the exchange. For a size of 8 the pairs are (1, 4) and (3, 6).
        if (index < reversed) swaps_.emplace_back(index, reversed);
    }
}

template <class T>
void SpectrumFFT<T>::Reverse(std::span<T> data) const {
    for (const auto& [a, b] : swaps_) {
        std::swap(data[2 * a], data[2 * b]);
        std::swap(data[2 * a + 1], data[2 * b + 1]);
    }
}

template <class T>
void SpectrumFFT<T>::Scale(std::span<T> data, size_t n, bool forward) const {
    const int exponent = forward ? A - 1 : -(A + 1);
    if (exponent != 0) Multiply(data, std::pow(static_cast<double>(n), exponent / 2.0));
}

/// Converts between the transform of n/2 complex values and that of the n real values they were packed from.
template <class T>
void SpectrumFFT<T>::Split(std::span<T> data, bool forward) const {
    const size_t n = data.size();
    const float sign = forward ? 1.0f : -1.0f;
    const double theta = B * sign * 2 * std::numbers::pi / static_cast<double>(n);
    const auto cosine = static_cast<float>(std::cos(theta));
    const auto sine = static_cast<float>(std::sin(theta));
    float wr = cosine;
    float wi = sine;
    // Handles bins j and n/2 - j together, as each result needs both. At j = n/4 `low` and `high`
    // are the same element, so everything is read before anything is written.
    for (size_t j = 1; j <= n / 4; ++j) {
        T* low = &data[2 * j];
        T* high = &data[n - 2 * j];
        const T realDifference = low[0] - high[0];
        const T imaginarySum = low[1] + high[1];
        const T realSum = low[0] + high[0];
        const T imaginaryDifference = low[1] - high[1];
        const T turnedReal = sign * (realDifference * wi + imaginarySum * wr);
        const T turnedImaginary = sign * (imaginarySum * wi - realDifference * wr);
        low[0] = 0.5f * (realSum + turnedReal);
        low[1] = 0.5f * (imaginaryDifference + turnedImaginary);
        high[0] = 0.5f * (realSum - turnedReal);
        high[1] = 0.5f * (turnedImaginary - imaginaryDifference);

        const float nextReal = wr * cosine - wi * sine;
        wi = wr * sine + wi * cosine;
        wr = nextReal;
    }
}

// The member templates are defined in this source file, so another element type needs its own line
// here.
template class SpectrumFFT<float>;
template class SpectrumFFT<SimdFloat>;

}  // namespace hm
