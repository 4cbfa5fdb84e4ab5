#include "knot/census/knot_finder.h"

#include "knot/census/census_triples.h"
#include "knot/invariants/homfly_polynomial.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vorla {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return "";
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

const TableKnot* Named(const std::string& name, const KnotNameTable& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TableKnot& knot = table.knot(i);
        if (knot.rolfsenName == name || knot.dtName == name || knot.reginaName == name)
            return &knot;
    }
    return nullptr;
}

// |Delta(-1)| from HOMFLY-PT: alpha = 1, z^2 = -4; nothing when the table
// does not keep the knot's polynomial.
std::optional<long> Determinant(const TableKnot& knot) {
    const std::optional<HomflyPolynomial> homfly =
        HomflyPolynomial::Parse(std::string(knot.homflyText));
    if (!homfly)
        return std::nullopt;
    long value = 0;
    for (const auto& [exponents, coefficient] : homfly->terms) {
        long power = 1;
        for (long k = 0; k < exponents.second / 2; ++k)
            power *= -4;
        value += coefficient * power;
    }
    return std::labs(value);
}

// Torus knots are the census's "t" knots: "5at_1", "14nt_1".
bool IsTorusKnot(const TableKnot& knot) {
    const std::string_view name = knot.reginaName;
    const std::size_t letters = name.find_first_not_of("0123456789");
    return letters != std::string_view::npos && letters + 1 < name.size() &&
           name[letters + 1] == 't';
}

} // namespace

// "5₂" as "5_2": names as the window shows them, pasted back.
std::string WithoutSubscripts(const std::string& text) {
    static const char* const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string plain;
    bool inSubscript = false;
    for (std::size_t i = 0; i < text.size();) {
        int digit = -1;
        for (int d = 0; d < 10 && digit < 0; ++d)
            if (text.compare(i, 3, digits[d]) == 0)
                digit = d;
        if (digit >= 0) {
            plain += (inSubscript ? "" : "_") + std::to_string(digit);
            inSubscript = true;
            i += 3;
        } else {
            plain += text[i++];
            inSubscript = false;
        }
    }
    return plain;
}

Result<KnotQuery> ParseKnotQuery(const std::string& text, const KnotNameTable& table,
                                 const Wording& say) {
    KnotQuery query;
    query.asked = Trimmed(text);
    std::string whole = Trimmed(WithoutSubscripts(text));
    // The two sums of trefoils by their names, alone or after the sum as the
    // program prints it ("3_1 # 3_1 (granny knot)"); a name the sum does not
    // have is refused below.
    std::string nickname;
    for (const auto& [name, sum] :
         {std::pair<const char*, const char*>{Phrase("knot", " (granny knot)"), "3_1 # 3_1"},
          {Phrase("knot", " (square knot)"), "3_1 # mirror image of 3_1"}}) {
        for (const std::string& said : {std::string(name), say(name)}) {
            if (said.size() < 4 || said.rfind(" (", 0) != 0 || said.back() != ')')
                continue;
            const std::string alone = said.substr(2, said.size() - 3); // "granny knot"
            if (whole == alone) {
                whole = sum;
                nickname = said;
            } else if (whole.size() > said.size() &&
                       whole.compare(whole.size() - said.size(), said.size(), said) == 0) {
                whole = Trimmed(whole.substr(0, whole.size() - said.size()));
                nickname = said;
            }
        }
    }
    if (whole == "unknot" || whole == "0_1" || whole == say(Phrase("knot", "unknot"))) {
        query.name = "unknot";
        return query;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = whole.find('#', start);
        std::string part = Trimmed(whole.substr(start, end - start));
        KnotMatch match;
        // In English, or as the reader's language words it.
        for (const std::string& mirror :
             {std::string("mirror image of "), say(Phrase("knot", "mirror image of %1"), {""})}) {
            if (!mirror.empty() && part.rfind(mirror, 0) == 0) {
                match.mirror = KnotMatch::Mirror::MirrorImage;
                part = Trimmed(part.substr(mirror.size()));
                break;
            }
        }
        match.knot = part.empty() ? nullptr : Named(part, table);
        if (!match.knot)
            return Status::Failure(
                say(Phrase("knot", "\"%1\" is not a knot of the table: give a Rolfsen name (5_2, "
                                   "up to 10 crossings), a Dowker-Thistlethwaite name (11a_1, up "
                                   "to 12), a census name (13ah_1989, up to 14), \"mirror image "
                                   "of\" one of them, a sum (5_2 # 5_2), or unknot"),
                    {part.empty() ? whole : part}));
        if (match.knot->symmetry == TableKnot::Symmetry::Amphichiral)
            match.mirror = KnotMatch::Mirror::AsInTable;
        query.parts.push_back(match);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (query.parts.size() > 3)
        return Status::Failure(
            say(Phrase("knot", "\"%1\": sums of more than three knots are not named"), {whole}));
    if (!nickname.empty() && SumNickname(query.parts, say) != nickname &&
        SumNickname(query.parts) != nickname)
        return Status::Failure(say(Phrase("knot", "\"%1\": that name belongs to the other sum of "
                                                  "two trefoils"),
                                   {query.asked}));
    query.name = MatchText(query.parts);
    return query;
}

std::optional<std::string> WhyNotLissajous(const KnotQuery& query, const Wording& say,
                                           Notation notation) {
    const std::string name = MatchText(query.parts, notation, say);
    // The determinant of a sum is the product of its parts'.
    std::optional<long> determinant = 1;
    for (const KnotMatch& part : query.parts) {
        const std::optional<long> d = Determinant(*part.knot);
        determinant = d && determinant ? std::optional(*determinant * *d) : std::nullopt;
    }
    if (determinant && *determinant % 8 != 1 && *determinant % 8 != 7)
        return say(Phrase("knot", "%1 is not a Lissajous knot: its Arf invariant is 1 (its "
                                  "determinant %2 is 3 or 5 modulo 8), and every Lissajous knot "
                                  "has Arf invariant 0"),
                   {name, std::to_string(*determinant)});
    if (query.parts.size() == 1 && IsTorusKnot(*query.parts[0].knot))
        return say(Phrase("knot", "%1 is not a Lissajous knot: it is a torus knot, and no torus "
                                  "knot is a Lissajous knot"),
                   {name});
    return std::nullopt;
}

bool NamesQuery(const std::string& typeName, const KnotQuery& query) {
    if (query.parts.empty())
        return typeName == "unknot";
    std::vector<KnotMatch> parts = query.parts;
    const auto order = [](const KnotMatch& a, const KnotMatch& b) {
        return std::pair(a.knot, int(a.mirror)) < std::pair(b.knot, int(b.mirror));
    };
    std::sort(parts.begin(), parts.end(), order);
    do {
        if (MatchText(parts) == typeName)
            return true;
    } while (std::next_permutation(parts.begin(), parts.end(), order));
    return false;
}

std::optional<KnotPlace> PlaceInPhaseMap(const PhaseMap& map, const KnotQuery& query) {
    std::optional<KnotPlace> place;
    if (!map.identified)
        return place;
    std::vector<bool> named(map.types.size());
    for (std::size_t t = 0; t < map.types.size(); ++t)
        named[t] = !map.types[t].key.empty() && NamesQuery(map.types[t].name, query);
    for (std::size_t c = 0; c < map.chambers.size(); ++c) {
        if (!named[std::size_t(map.typeOf[c])])
            continue;
        const PhaseChamber& chamber = map.chambers[c];
        if (!place)
            place = KnotPlace{map.frequency, chamber.centre, chamber.inradiusDegrees, 0, 0.0};
        if (chamber.inradiusDegrees > place->inradiusDegrees) {
            place->phase = chamber.centre;
            place->inradiusDegrees = chamber.inradiusDegrees;
        }
        place->chambers += 1;
        place->area += chamber.Area();
    }
    return place;
}

std::vector<std::array<int, 3>> TriplesSmallestFirst(int maxFrequency) {
    std::vector<std::array<int, 3>> triples = CensusTriples(maxFrequency);
    std::sort(triples.begin(), triples.end(), SmallerTriple);
    return triples;
}

double ShownPhase(double degrees, double inradiusDegrees) {
    return inradiusDegrees <= 1e-3 ? degrees : std::round(degrees * 1e4) / 1e4;
}

void VisitPhaseMaps(int maxFrequency, const std::function<void(PhaseMap&)>& identify,
                    const std::function<bool(PhaseMap&)>& visit,
                    const std::function<bool(long done, long total)>& progress) {
    const std::vector<std::array<int, 3>> triples = TriplesSmallestFirst(maxFrequency);
    const long total = long(triples.size());
    for (long k = 0; k < total; ++k) {
        Result<PhaseMap> map = PhaseMapOf(triples[std::size_t(k)]);
        if (map) {
            identify(*map);
            if (!visit(*map))
                return;
        }
        if (progress && !progress(k + 1, total))
            return;
    }
}

} // namespace vorla
