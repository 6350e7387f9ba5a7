/*
 * Computes the background tiles pixel by pixel. pattern() maps a number to a base tone, a seed and
 * one of three painters: paper, linen or wood. Each painter sums a few small noise terms into one
 * brightness amount for a pixel, and tinted() turns that amount into a colour. The noise comes
 * from TiledNoise lattices filled by Random, so the seed alone fixes a tile's texture, and
 * changing the order of the random draws changes the picture.
 */
#include "backgroundpatterns.h"

#include <QColor>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int N = BackgroundPatterns::TileSize;
constexpr double Pi = 3.14159265358979323846;

// A small deterministic generator: the same pattern on every run and machine.
struct Random
{
    std::uint32_t state;
    double next()
    {
        // A xorshift step. A state of 0 would stay 0 for good, so the starting state must be
        // nonzero.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 24 bits divided by 2 to the 24th give a value from 0 up to, but not including,
        // 1.
        return (state & 0xffffff) / double(0x1000000);
    }
};

// Value noise on a lattice of columns x rows cells that wraps at the tile's edge, so that
// the pattern tiles seamlessly. Unequal counts stretch it along one direction.
class TiledNoise
{
public:
    TiledNoise(int cells, std::uint32_t seed)
        : TiledNoise(cells, cells, seed)
    {
    }
    TiledNoise(int columns, int rows, std::uint32_t seed)
        : m_columns(columns)
        , m_rows(rows)
        , m_values(columns * rows)
    {
        // The multiplication, wrapping at 32 bits, spreads close seeds such as seed and seed + 7
        // far apart; the + 1 turns seed 0 into a usable state.
        Random random{seed * 2654435761u + 1};
        for (double &v : m_values)
            v = random.next();
    }
    // 0..1 at pixel (x, y) of the tile
    double at(double x, double y) const
    {
        // From pixels to lattice cells: with 4 columns a cell is 32 pixels wide, so x = 40 gives
        // fx = 1.25, x0 = 1 and tx = smooth(0.25) = 0.156.
        const double fx = x * m_columns / N, fy = y * m_rows / N;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const double tx = smooth(fx - x0), ty = smooth(fy - y0);
        const double a = value(x0, y0), b = value(x0 + 1, y0);
        const double c = value(x0, y0 + 1), d = value(x0 + 1, y0 + 1);
        // Blends the cell's four corners, first along x in the upper and lower row, then along y
        // between the two.
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }

private:
    // The slope is 0 at t = 0 and t = 1, so neighbouring cells meet without a visible crease.
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double value(int x, int y) const
    {
        // In C++ the remainder of a negative number is negative, hence the second step. At the
        // last column x0 + 1 equals m_columns and wraps to 0, which joins the right edge to the
        // left one.
        const auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
        return m_values[wrap(y, m_rows) * m_columns + wrap(x, m_columns)];
    }
    int m_columns;
    int m_rows;
    std::vector<double> m_values;
};

QRgb tinted(const QColor &base, double amount)
{
    // amount around 0: small steps lighter or darker than the base tone
    const auto channel = [amount](int c) {
        // amount is a share of the room left up to white or down to black: channel 200 becomes 211
        // with 0.2 and 160 with -0.2.
        return qBound(0, int(std::lround(c + amount * (amount > 0 ? 255 - c : c))), 255);
    };
    return qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
}

QImage paper(const QColor &base, std::uint32_t seed)
{
    QImage image(N, N, QImage::Format_RGB32);
    // Three scales with cells of 32, 4 and 2 pixels. Together they move the tone by at most 0.07
    // either way.
    const TiledNoise cloud(4, seed), grain(32, seed + 7), fine(64, seed + 13);
    Random fibres{seed + 99};
    for (int y = 0; y < N; ++y) {
        // Format_RGB32 keeps each pixel as one 32-bit QRgb, which is what allows this cast.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < N; ++x) {
            const double v = 0.05 * (cloud.at(x, y) - 0.5) + 0.05 * (grain.at(x, y) - 0.5) +
                             0.04 * (fine.at(x, y) - 0.5);
            line[x] = tinted(base, v);
        }
    }
    // a few short fibres, wrapped at the edges
    for (int i = 0; i < 14; ++i) {
        double x = fibres.next() * N, y = fibres.next() * N;
        const double angle = fibres.next() * Pi;
        // 6 to 15 steps of one pixel's length.
        const int length = 6 + int(fibres.next() * 10);
        for (int s = 0; s < length; ++s) {
            // A fibre may run over an edge, also to the left where cos is negative; the wrapped
            // position continues it on the opposite side.
            const int px = (int(x) % N + N) % N, py = (int(y) % N + N) % N;
            // Darkens what is already there, so a spot that is hit twice gets darker twice.
            image.setPixel(px, py, tinted(QColor::fromRgb(image.pixel(px, py)), -0.035));
            x += std::cos(angle);
            y += std::sin(angle);
        }
    }
    return image;
}

QImage linen(const QColor &base, std::uint32_t seed)
{
    QImage image(N, N, QImage::Format_RGB32);
    // Unequal counts make streaks: warp changes quickly along x and slowly along y, weft the other
    // way round.
    const TiledNoise warp(32, 4, seed), weft(4, 32, seed + 3), slub(8, seed + 5);
    Random threads{seed + 11};
    // every thread has its own thickness, as in a real weave
    std::array<double, N> column{}, row{};
    for (int i = 0; i < N; ++i) {
        column[i] = threads.next() - 0.5;
        row[i] = threads.next() - 0.5;
    }
    for (int y = 0; y < N; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < N; ++x) {
            // Blocks of 2 x 2 pixels alternate like a chessboard. The tile has 64 blocks a side,
            // an even number, so the alternation goes on across the edge.
            const bool over = ((x / 2) + (y / 2)) % 2 == 0; // plain weave in two-pixel threads
            const double thread = over ? column[x] * 0.6 + (warp.at(x, y) - 0.5)
                                       : row[y] * 0.6 + (weft.at(x, y) - 0.5);
            const double v =
                0.045 * thread + 0.03 * (slub.at(x, y) - 0.5) + (over ? 0.012 : -0.012);
            line[x] = tinted(base, v);
        }
    }
    return image;
}

QImage wood(const QColor &base, std::uint32_t seed, double rings)
{
    QImage image(N, N, QImage::Format_RGB32);
    const TiledNoise bend(3, seed), knots(6, seed + 1), pores(48, 6, seed + 2);
    for (int y = 0; y < N; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < N; ++x) {
            // grain running down the tile; the phase wraps because rings is whole
            const double phase =
                2 * Pi * (rings * x / N + 0.9 * bend.at(x, y) + 0.35 * knots.at(x, y));
            // The cube narrows the peaks: a sine of 1 stays 1, while a sine of 0 falls from 0.5 to
            // 0.125. The dark lines come out thin between wide light bands.
            const double ring = std::pow(0.5 + 0.5 * std::sin(phase), 3);
            const double v = -0.09 * ring + 0.03 * (pores.at(x, y) - 0.5) +
                             0.02 * std::sin(2 * Pi * 7 * x / N + 2 * bend.at(y, x));
            line[x] = tinted(base, v);
        }
    }
    return image;
}

} // namespace

namespace BackgroundPatterns {

QImage pattern(int number)
{
    static const std::array<QColor, 10> paperTones = {
        QColor(245, 240, 226), QColor(250, 248, 240), QColor(232, 232, 228), QColor(226, 234, 242),
        QColor(228, 240, 230), QColor(244, 232, 230), QColor(238, 228, 206), QColor(236, 232, 244),
        QColor(240, 228, 196), QColor(246, 246, 246)};
    static const std::array<QColor, 9> linenTones = {
        QColor(232, 226, 210), QColor(222, 218, 206), QColor(214, 222, 230),
        QColor(222, 230, 214), QColor(236, 222, 214), QColor(226, 220, 232),
        QColor(240, 236, 226), QColor(218, 214, 200), QColor(208, 214, 216)};
    static const std::array<QColor, 9> woodTones = {
        QColor(236, 214, 176), QColor(226, 200, 160), QColor(240, 226, 196),
        QColor(228, 196, 170), QColor(218, 196, 160), QColor(232, 222, 200),
        QColor(240, 218, 168), QColor(230, 206, 178), QColor(226, 220, 208)};
    const std::uint32_t seed = 1000u + std::uint32_t(number) * 37u;
    if (number >= 0 && number < 10)
        return paper(paperTones[number], seed);
    if (number >= 10 && number < 19)
        return linen(linenTones[number - 10], seed);
    // The ring count runs through 3, 4, 5 and 6: pattern 19 gets 3, 22 gets 6 and 23 gets 3 again.
    // It must stay whole, or the grain breaks at the tile's edge.
    if (number >= 19 && number < Count)
        return wood(woodTones[number - 19], seed, 3 + (number - 19) % 4);
    return {};
}

} // namespace BackgroundPatterns
