#include "ui/dialog/dialog_builder.h"
#include "ui/dialog/settings_text.h"

#include "ui/common/colour_swatch.h"
#include "ui/common/track_bar.h"
#include "ui/common/up_down_control.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <functional>
#include <vector>

namespace vorla {

namespace {

bool Has(const ControlTemplate& control, std::uint16_t style) {
    return (control.styles & style) != 0;
}

// The template's texts are the untranslated source; the window shows them
// translated, in the settings window's context.
QString Text(std::string_view text) {
    if (text.empty())
        return {};
    const std::string source(text);
    return SettingsText::tr(source.c_str());
}

QWidget* CreateWidget(QWidget* parent, const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(Text(control.text), parent);
        // Enter must press no button: only a default button may, and ours is hidden and disabled.
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        return button;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(Has(control, ControlStyle::Border));
        edit->setReadOnly(Has(control, ControlStyle::ReadOnly));
        if (Has(control, ControlStyle::DigitsOnly))
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    case ControlKind::UpDown:
        return new UpDownControl(parent);
    case ControlKind::StaticText: {
        auto* label = new QLabel(Text(control.text), parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(Text(control.text), parent);
    case ControlKind::GroupBox:
        return new QGroupBox(Text(control.text), parent);
    case ControlKind::ColourSwatch:
        return new ColourSwatch(parent);
    case ControlKind::TrackBar: {
        auto* slider = new TrackBar(parent);
        slider->setTickPosition(Has(control, ControlStyle::TicksBothSides) ? QSlider::TicksBothSides
                                                                           : QSlider::TicksBelow);
        return slider;
    }
    }
    return nullptr;
}

// The widest text a read-only label field shows: a colour's components.
constexpr const char* kWidestLabelText = "R: 255, G: 255, B: 255";

// The largest point size, not above `font`'s, at which `fits` holds.
QFont LargestFitting(QFont font, const std::function<bool(const QFont&)>& fits) {
    while (!fits(font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

// Templates were measured against a narrower font than the platform's: let a
// label or check box whose text does not fit grow to its text, to the right
// where that is free and to the left otherwise. Push buttons share the one
// font size at which every button's text fits; read-only label fields take
// the size at which the widest text they show fits whole.
void FitTexts(const std::vector<std::pair<const ControlTemplate*, QWidget*>>& built) {
    auto occupied = [&](const QWidget* self, const QRect& area) {
        for (const auto& [control, widget] : built) {
            if (widget == self || control->kind == ControlKind::GroupBox ||
                Has(*control, ControlStyle::Hidden))
                continue;
            if (widget->geometry().intersects(area))
                return true;
        }
        return false;
    };
    std::vector<QPushButton*> buttons;
    qreal buttonPoints = 1000.0;
    for (const auto& [control, widget] : built) {
        if (control->kind == ControlKind::StaticText || control->kind == ControlKind::CheckBox) {
            const int needed = widget->sizeHint().width();
            if (needed <= widget->width())
                continue;
            QRect grown = widget->geometry();
            grown.setWidth(needed);
            if (occupied(widget, grown)) {
                grown.moveRight(widget->geometry().right());
                grown.moveLeft(std::max(grown.left(), 0));
            }
            widget->setGeometry(grown);
        } else if (control->kind == ControlKind::PushButton) {
            auto* button = static_cast<QPushButton*>(widget);
            buttons.push_back(button);
            const QFont fitting = LargestFitting(button->font(), [button](const QFont& font) {
                QPushButton probe(button->text());
                probe.setFont(font);
                return probe.sizeHint().width() <= button->width();
            });
            buttonPoints = std::min(buttonPoints, fitting.pointSizeF());
        } else if (control->kind == ControlKind::Edit && Has(*control, ControlStyle::ReadOnly)) {
            const int room = widget->contentsRect().width() - 6; // the frame's text margins
            widget->setFont(LargestFitting(widget->font(), [room](const QFont& font) {
                return QFontMetrics(font).horizontalAdvance(QLatin1String(kWidestLabelText)) <=
                       room;
            }));
        }
    }
    for (QPushButton* button : buttons) {
        QFont font = button->font();
        font.setPointSizeF(buttonPoints);
        button->setFont(font);
    }
}

} // namespace

DialogUnits DialogUnits::ForFont(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average width of the 52 letters, rounded as dialog templates round it.
    const int averageWidth = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return {averageWidth, metrics.height()};
}

int DialogUnits::toPixelsX(int x) const {
    return (x * baseX + 2) / 4;
}
int DialogUnits::toPixelsY(int y) const {
    return (y * baseY + 4) / 8;
}

ControlMap BuildControls(QWidget* parent, std::span<const ControlTemplate> controls,
                         DialogUnits units) {
    ControlMap map;
    std::vector<std::pair<const ControlTemplate*, QWidget*>> built;
    for (const ControlTemplate& control : controls) {
        QWidget* widget = CreateWidget(parent, control);
        built.emplace_back(&control, widget);
        widget->setGeometry(units.toPixelsX(control.x), units.toPixelsY(control.y),
                            units.toPixelsX(control.width), units.toPixelsY(control.height));
        if (Has(control, ControlStyle::Disabled))
            widget->setEnabled(false);
        if (!Has(control, ControlStyle::TabStop) && widget->focusPolicy() != Qt::NoFocus)
            widget->setFocusPolicy(Qt::ClickFocus);
        if (control.kind == ControlKind::GroupBox) {
            // A group box only frames its neighbours: keep it beneath them so it takes no clicks.
            widget->lower();
        }
        if (Has(control, ControlStyle::Hidden))
            widget->hide();
        if (control.id != -1) {
            widget->setObjectName(QStringLiteral("control%1").arg(control.id));
            map.emplace(control.id, widget);
        }
    }
    FitTexts(built);
    return map;
}

} // namespace vorla
