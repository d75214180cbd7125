// The simulation's generator: the 64-bit Mersenne Twister, whose output the
// C++ standard fixes (std::mt19937_64 gives the same numbers from the same
// seed), written so that its block of 312 words is renewed and tempered
// without branches, in loops the compiler vectorizes, and a draw only reads
// the next tempered word; and the index draw of the bootstrap from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rectaviva {

class Mersenne64 {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }

    explicit Mersenne64(result_type semilla) {
        x_[0] = semilla;
        for (std::size_t i = 1; i < kN; ++i) {
            x_[i] = 6364136223846793005ULL * (x_[i - 1] ^ (x_[i - 1] >> 62)) + i;
        }
    }

    result_type operator()() {
        if (p_ >= kN) {
            renovar();
        }
        return t_[p_++];
    }

private:
    static constexpr std::size_t kN = 312, kM = 156;

    // The twist of word a with the next word b: a's top 33 bits and b's low
    // 31, shifted, with the matrix's row added when the low bit is set.
    static result_type giro(result_type a, result_type b) {
        const result_type y = (a & 0xFFFFFFFF80000000ULL) | (b & 0x7FFFFFFFULL);
        return (y >> 1) ^ ((0 - (y & 1)) & 0xB5026F5AA96619E9ULL);
    }

    // Each half reads the other's words 156 apart, so both loops have
    // independent iterations; the second stops at an even count and its last
    // two words wrap round to the new first ones.
    void renovar() {
        for (std::size_t i = 0; i < kN - kM; ++i) {
            x_[i] = x_[i + kM] ^ giro(x_[i], x_[i + 1]);
        }
        for (std::size_t i = kN - kM; i < kN - 2; ++i) {
            x_[i] = x_[i - (kN - kM)] ^ giro(x_[i], x_[i + 1]);
        }
        x_[kN - 2] = x_[kM - 2] ^ giro(x_[kN - 2], x_[kN - 1]);
        x_[kN - 1] = x_[kM - 1] ^ giro(x_[kN - 1], x_[0]);
        for (std::size_t i = 0; i < kN; ++i) {
            result_type z = x_[i];
            z ^= (z >> 29) & 0x5555555555555555ULL;
            z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
            z ^= (z << 37) & 0xFFF7EEE000000000ULL;
            t_[i] = z ^ (z >> 43);
        }
        p_ = 0;
    }

    std::array<result_type, kN> x_{}; ///< the state
    std::array<result_type, kN> t_{}; ///< its words tempered, the draws to come
    std::size_t p_ = kN;
};

// An integer in 0..n-1, every one equally likely (n >= 1), by Lemire's
// multiply-and-reject: the high word of g()·n, drawn again while the low word
// is below 2⁶⁴ mod n. The GNU library's std::uniform_int_distribution draws so,
// so the indices are those it gives, here on every library.
inline std::uint64_t indiceHasta(Mersenne64& g, std::uint64_t n) {
    unsigned __int128 producto = static_cast<unsigned __int128>(g()) * n;
    auto bajo = static_cast<std::uint64_t>(producto);
    if (bajo < n) {
        const std::uint64_t umbral = (0 - n) % n;
        while (bajo < umbral) {
            producto = static_cast<unsigned __int128>(g()) * n;
            bajo = static_cast<std::uint64_t>(producto);
        }
    }
    return static_cast<std::uint64_t>(producto >> 64);
}

} // namespace rectaviva
