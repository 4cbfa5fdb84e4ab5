#pragma once

#include <QString>

#include "scene/wording.h"

class QCoreApplication;

namespace vorla {

// Shows the window program in the user's language: our own texts and Qt's
// (buttons of message boxes, file and colour dialogs), chosen by the locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). English, the texts' own language,
// needs no translation, so LANGUAGE=en keeps it. The translators belong to
// the application. Returns whether a translation of ours was loaded.
bool UseUserLanguage(QCoreApplication& application);

// The knot texts' phrases (context "knot") in the language installed above.
Wording KnotWording();

// The decimal mark of the user's locale: ',' in German, else '.'. The fields
// read it and the window's texts write it.
char DecimalMark();

// `value` with `digits` decimals as the user's language writes it ("0,47"
// in German); files, fields and the command line keep the point.
QString DecimalText(double value, int digits);
// `value` to `significant` digits, without trailing zeros ("12,5", "100").
QString ShortDecimalText(double value, int significant);

} // namespace vorla
