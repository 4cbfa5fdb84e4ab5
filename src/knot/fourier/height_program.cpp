#include "knot/fourier/height_program.h"

#include <glpk.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace vorla {

namespace {

struct ProblemDeleter {
    void operator()(glp_prob* p) const { glp_delete_prob(p); }
};

// The directions of the octagon that bounds each (a_m, b_m).
constexpr int kDirections = 4;
// A margin no larger than this is taken as none: the simplex's own tolerance.
constexpr double kLeastMargin = 1e-7;

} // namespace

std::optional<HeightSolution> SolveHeights(const std::vector<CrossingOrder>& crossings,
                                           const std::vector<int>& frequencies) {
    if (frequencies.empty())
        return std::nullopt;
    const std::unique_ptr<glp_prob, ProblemDeleter> lp(glp_create_prob());
    const int k = int(frequencies.size());
    const int columns = 2 * k + 1; // a_m, b_m ..., then the margin
    glp_set_obj_dir(lp.get(), GLP_MAX);
    glp_add_cols(lp.get(), columns);
    for (int c = 1; c < columns; ++c)
        glp_set_col_bnds(lp.get(), c, GLP_FR, 0.0, 0.0);
    // The margin has an upper bound so that the problem is never unbounded,
    // and none below, so that it is always feasible: its sign is the answer.
    glp_set_col_bnds(lp.get(), columns, GLP_UP, 0.0, 4.0);
    glp_set_obj_coef(lp.get(), columns, 1.0);

    const int rows = int(crossings.size()) + kDirections * k;
    glp_add_rows(lp.get(), rows);
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0.0};
    const auto put = [&](int row, int column, double value) {
        ia.push_back(row);
        ja.push_back(column);
        ar.push_back(value);
    };
    int row = 1;
    for (const CrossingOrder& c : crossings) {
        for (int j = 0; j < k; ++j) {
            const double m = frequencies[std::size_t(j)];
            put(row, 2 * j + 1, std::cos(m * c.over) - std::cos(m * c.under));
            put(row, 2 * j + 2, std::sin(m * c.over) - std::sin(m * c.under));
        }
        put(row, columns, -1.0);
        glp_set_row_bnds(lp.get(), row++, GLP_LO, 0.0, 0.0);
    }
    for (int j = 0; j < k; ++j)
        for (int d = 0; d < kDirections; ++d) {
            const double angle = std::numbers::pi * d / kDirections;
            put(row, 2 * j + 1, std::cos(angle));
            put(row, 2 * j + 2, std::sin(angle));
            glp_set_row_bnds(lp.get(), row++, GLP_DB, -1.0, 1.0);
        }
    glp_load_matrix(lp.get(), int(ia.size()) - 1, ia.data(), ja.data(), ar.data());

    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    if (glp_simplex(lp.get(), &parameters) != 0 || glp_get_status(lp.get()) != GLP_OPT)
        return std::nullopt;
    HeightSolution solution;
    solution.margin = glp_get_col_prim(lp.get(), columns);
    if (!(solution.margin > kLeastMargin))
        return std::nullopt;
    for (int j = 0; j < k; ++j) {
        // a cos(m t) + b sin(m t) = R cos(m t - atan2(b, a)).
        const double a = glp_get_col_prim(lp.get(), 2 * j + 1);
        const double b = glp_get_col_prim(lp.get(), 2 * j + 2);
        solution.waves.push_back(
            {std::hypot(a, b), double(frequencies[std::size_t(j)]), -std::atan2(b, a)});
    }
    return solution;
}

} // namespace vorla
