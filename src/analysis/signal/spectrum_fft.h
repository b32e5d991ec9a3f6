#pragma once

#include <span>
#include <vector>

namespace hm {

/// An in-place radix-2 Fourier transform, X(k) = n^((A - 1) / 2) * sum of x(j) * e^(2 pi i B j k / n).
///
/// `T` is `float`, or `SimdFloat` to transform several signals at once. A length that is not a power of two throws
/// std::invalid_argument.
template <class T>
class SpectrumFFT {
public:
    int A = 0;  ///< Scaling convention.
    int B = 1;  ///< Sign of the exponent.

    /// Transforms real values. The result is packed: X(0), X(n/2), then X(1) to X(n/2 - 1) as (real, imaginary).
    void RealFFT(std::span<T> data, bool forward);
    /// Transforms complex values stored as (real, imaginary) pairs.
    void TableFFT(std::span<T> data, bool forward);
    void FFT(std::span<T> data, bool forward) { TableFFT(data, forward); }

private:
    void Initialize(size_t size);
    void Reverse(std::span<T> data) const;
    void Scale(std::span<T> data, size_t n, bool forward) const;
    void Split(std::span<T> data, bool forward) const;

    std::vector<float> cosTable_;
    std::vector<float> sinTable_;
    /// The pairs of complex values that bit reversal exchanges.
    std::vector<std::pair<unsigned, unsigned>> swaps_;
};

}  // namespace hm
