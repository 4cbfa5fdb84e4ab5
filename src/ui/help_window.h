#pragma once

#include <QWidget>

class QTextBrowser;

namespace vorla {

class KnotAnswers;

// Help > Guide and Help > Keys and mouse: one window of selectable text
// (Ctrl+A and Ctrl+C copy it) that shows either page. The Guide's pictures
// are drawn by the program itself the first time it is shown.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    enum class Page { Guide, Keys };
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowPage(Page page);
    Page page() const { return m_page; }
    QTextBrowser* browser() const { return m_browser; }

private:
    void AddGuidePictures();

    QTextBrowser* m_browser = nullptr;
    Page m_page = Page::Guide;
    bool m_picturesDrawn = false;
};

// The pages' texts, rich text with <img src="..."> naming the pictures.
QString GuideHtml();
QString KeysHtml();

} // namespace vorla
