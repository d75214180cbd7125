// The resampling modes of the simulation: the student's y shuffled over
// their x (a randomization test of no relation) and n of the student's
// points drawn with replacement (the bootstrap), each keeping the slope b*.
#include "simulador.h"

#include "comun.h"

#include <algorithm>
#include <cmath>

namespace rectaviva {

using interno::kNaN;

void Simulador::empezarRemuestreo(const Globales& g, Modo modo) {
    modo_ = modo;
    tomarPuntos(g);
    tomarNiveles(g);
    reiniciar();
    valida_ = x_.size() >= static_cast<std::size_t>(minActivos) && sxx_ > 0;
    if (!valida_) {
        return;
    }
    // The histogram's range: a shuffled slope has mean 0 and variance
    // Syy/((n - 1)·Sxx), and the student's b must show on the axis; a
    // resampled slope varies about b by about its standard error.
    const double n = static_cast<double>(x_.size());
    double syy = 0;
    for (double y : y_) {
        syy += (y - mediaY_) * (y - mediaY_);
    }
    const double b = bPropia_;
    const double minimo = 1e-3 * std::max(1.0, std::fabs(b));
    if (modo == Modo::Barajar) {
        const double de = std::sqrt(syy / ((n - 1) * sxx_));
        const double ancho = std::max({4 * de, 1.1 * std::fabs(b), minimo});
        teoria_[indice(Estadistica::Pendiente)] = {0, de, -ancho, ancho};
    } else {
        const double ee = std::sqrt(std::max(0.0, syy - b * b * sxx_) / (n - 2) / sxx_);
        const double ancho = std::max(5 * ee, minimo);
        teoria_[indice(Estadistica::Pendiente)] = {b, ee, b - ancho, b + ancho};
    }
}

double Simulador::valorPAleatorio() const {
    return static_cast<double>(extremos_ + 1) / static_cast<double>(muestras_ + 1);
}

std::pair<double, double> Simulador::percentil(Single nivel) const {
    if (valores_.size() < 2) {
        return {kNaN, kNaN};
    }
    // Linear interpolation between order statistics, at (M - 1)·p.
    const double alfa = 1 - D(nivel) / 100;
    std::vector<Single> v = valores_;
    const auto cuantil = [&v](double p) {
        const double h = static_cast<double>(v.size() - 1) * p;
        const auto i = static_cast<std::size_t>(h);
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
        const double bajo = D(v[i]);
        if (i + 1 >= v.size()) {
            return bajo;
        }
        const double alto =
            D(*std::min_element(v.begin() + static_cast<std::ptrdiff_t>(i) + 1, v.end()));
        return bajo + (h - static_cast<double>(i)) * (alto - bajo);
    };
    const double li = cuantil(alfa / 2);
    return {li, cuantil(1 - alfa / 2)};
}

namespace {

// A point as its distances from the sample's means, x beside y, so that a
// drawn index reads both from one place and large offsets cancel before any
// sum is formed.
struct Centrado {
    double x, y;
};

// Below this share of its sum of squares about the sample's mean, a
// resample's own Sxx has lost more than a digit to cancellation (its mean
// lies far from the sample's) or its x may all be equal: it is formed again
// about its own means.
constexpr double kCancelacion = 1.0 / 16;

} // namespace

// Each shuffle keeps x̄, ȳ and Sxx: only Σ(x - x̄)·(y* - ȳ) changes. Four
// partial sums let the additions overlap.
void Simulador::agregarBarajadas(std::int64_t m) {
    std::vector<double> y = y_;
    std::vector<double> dx(x_.size());
    for (std::size_t i = 0; i < x_.size(); ++i) {
        dx[i] = x_[i] - mediaX_;
    }
    const std::size_t n = y.size(), n4 = n - n % 4;
    const double limite = std::fabs(bPropia_) * (1 - 1e-9);
    for (std::int64_t j = 0; j < m; ++j) {
        std::shuffle(y.begin(), y.end(), azar_);
        double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (std::size_t i = 0; i < n4; i += 4) {
            s0 += dx[i] * (y[i] - mediaY_);
            s1 += dx[i + 1] * (y[i + 1] - mediaY_);
            s2 += dx[i + 2] * (y[i + 2] - mediaY_);
            s3 += dx[i + 3] * (y[i + 3] - mediaY_);
        }
        for (std::size_t i = n4; i < n; ++i) {
            s0 += dx[i] * (y[i] - mediaY_);
        }
        const double b = ((s0 + s1) + (s2 + s3)) / sxx_;
        anotar(Estadistica::Pendiente, D(S(b)));
        extremos_ += std::fabs(b) >= limite;
        guardarRecta(mediaY_ - b * mediaX_, b);
    }
    muestras_ += m;
    yUltima_.assign(y.begin(), y.end());
    xUltima_.assign(x_.begin(), x_.end());
}

// n of the points with replacement, each resample's sums gathered in one pass
// over the centred points and brought to its own means at the end; a
// resample whose x are all equal has no slope and is only counted. The drawn
// indices are not kept: a copy of the generator from a resample's start
// draws them again when they are needed (a sum too close to cancelling, the
// last resample's points).
void Simulador::agregarRemuestras(std::int64_t m) {
    const std::size_t n = x_.size();
    const double nd = static_cast<double>(n);
    std::vector<Centrado> c(n);
    for (std::size_t i = 0; i < n; ++i) {
        c[i] = {x_[i] - mediaX_, y_[i] - mediaY_};
    }
    Mersenne64 inicio = azar_;
    for (std::int64_t j = 0; j < m; ++j) {
        inicio = azar_;
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Centrado p = c[indiceHasta(azar_, n)];
            sx += p.x;
            sy += p.y;
            sxx += p.x * p.x;
            sxy += p.x * p.y;
        }
        const double mx = sx / nd, my = sy / nd;
        double dxx = sxx - sx * mx, dxy = sxy - sx * my;
        if (!(dxx > kCancelacion * sxx)) {
            Mersenne64 otra = inicio;
            const std::size_t primero = indiceHasta(otra, n);
            bool iguales = true;
            dxx = (c[primero].x - mx) * (c[primero].x - mx);
            dxy = (c[primero].x - mx) * (c[primero].y - my);
            for (std::size_t i = 1; i < n; ++i) {
                const std::size_t k = indiceHasta(otra, n);
                iguales = iguales && x_[k] == x_[primero];
                dxx += (c[k].x - mx) * (c[k].x - mx);
                dxy += (c[k].x - mx) * (c[k].y - my);
            }
            if (iguales) {
                ++sinPendiente_;
                continue;
            }
        }
        const double b = dxy / dxx;
        anotar(Estadistica::Pendiente, D(S(b)));
        guardarRecta(mediaY_ + my - b * (mediaX_ + mx), b);
        ++muestras_;
        // A uniform sample of at most kReserva of all the b* (reservoir
        // sampling) keeps the percentiles' cost bounded however many
        // resamples are drawn.
        if (valores_.size() < kReserva) {
            valores_.push_back(S(b));
        } else if (const auto i =
                       std::uniform_int_distribution<std::int64_t>(0, muestras_ - 1)(azar_);
                   i < kReserva) {
            valores_[static_cast<std::size_t>(i)] = S(b);
        }
    }
    xUltima_.resize(n);
    yUltima_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = indiceHasta(inicio, n);
        xUltima_[i] = S(x_[k]);
        yUltima_[i] = S(y_[k]);
    }
}

} // namespace rectaviva
