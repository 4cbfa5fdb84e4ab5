#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vorla {

// Marks an English phrase of the plain libraries' texts for people for Qt's
// translation tools, which read it as QT_TRANSLATE_NOOP(context, english):
// "knot" for the knot texts, "CVorla3DDlg" for the settings form's. At run
// time it is the phrase itself.
constexpr const char* Phrase(const char* /*context*/, const char* english) {
    return english;
}

// Texts meant for people (the knot window, the settings form) in the
// reader's language. The window gives a translator; without one, the English the
// phrases are written in stays, as the command line and files need. A
// phrase holds %1, %2 ... where numbers and names go, so that a translation
// may put them in its own order.
class Wording {
public:
    using Translator = std::function<std::string(const char* english)>;

    Wording() = default;
    // `decimalMark`: how the reader's language writes the decimal point
    // (a comma in German); files and the command line keep the point.
    explicit Wording(Translator translator, char decimalMark = '.')
        : m_translator(std::move(translator)), m_decimalMark(decimalMark) {}

    std::string operator()(const char* english, const std::vector<std::string>& args = {}) const;
    // `value` with `digits` decimals, written with the reader's decimal mark.
    std::string Number(double value, int digits) const;

private:
    Translator m_translator;
    char m_decimalMark = '.';
};

// %1 ... %9 of the pattern replaced by the arguments in order.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& args);

// A phrase kept with its arguments, to be worded later in either language.
struct PhraseWithArgs {
    const char* english = "";
    std::vector<std::string> args;

    std::string In(const Wording& say) const { return say(english, args); }
};

} // namespace vorla
