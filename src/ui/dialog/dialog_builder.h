#pragma once

#include "ui/dialog/dialog_template.h"

#include <QFont>

#include <span>
#include <unordered_map>

class QWidget;

namespace vorla {

// Converts dialog units to pixels from a font, as dialog templates expect:
// x * (average character width) / 4, y * (character height) / 8.
struct DialogUnits {
    int baseX;
    int baseY;

    static DialogUnits ForFont(const QFont& font);
    int toPixelsX(int x) const;
    int toPixelsY(int y) const;
};

// The widgets built from a template, by control id. The parent owns them.
using ControlMap = std::unordered_map<int, QWidget*>;

// Creates the controls of `controls` in template order (so the tab order is
// template order) as children of `parent`.
ControlMap BuildControls(QWidget* parent, std::span<const ControlTemplate> controls,
                         DialogUnits units);

} // namespace vorla
