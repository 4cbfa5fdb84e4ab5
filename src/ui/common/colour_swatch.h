#pragma once

#include <QFrame>

#include <cstdint>

namespace vorla {

// A small sunken frame filled with one colour. It never takes the keyboard
// focus, so it never shows a caret.
class ColourSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    void setColour(std::uint32_t colour); // 0x00BBGGRR
    std::uint32_t colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t m_colour = 0xFFFFFF;
};

} // namespace vorla
