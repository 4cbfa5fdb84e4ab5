#pragma once

#include "scene/status.h"
#include "scene/wording.h"

#include <string>
#include <string_view>

namespace vorla {

// Which texts of the settings form's number fields make a picture.
enum class FieldKind { Amplitude, Frequency, Phase };

// The largest magnitudes that still make a picture: beyond these amplitudes
// the curve leaves any view, and beyond these frequencies its fixed number of
// samples can no longer follow it and it fills a solid band.
inline constexpr double kMaxFieldAmplitude = 1e6;
inline constexpr double kMaxFieldFrequency = 1000.0;

// Whether the whole text, white space aside, is one decimal number as the
// form reads it ("12", "-.5", "1e3"); text after the number is not.
bool IsWholeFieldNumber(std::string_view text);

// The problem of a text that is no number, with %1 where the text goes.
inline constexpr const char* kNotANumberText = Phrase("CVorla3DDlg", "\"%1\" is not a number.");

// Ok when the text makes a picture; otherwise, in words for the user, why
// not and what the field accepts.
Status CheckField(FieldKind kind, std::string_view text);

} // namespace vorla
