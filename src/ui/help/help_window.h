#pragma once

#include <QWidget>

#include <memory>

class QTextBrowser;

namespace vorla {

class EngineModules;

// Help > Guide and Help > Keys and mouse: one window of selectable text
// (Ctrl+A and Ctrl+C copy it) that shows either page. The Guide's pictures
// are drawn by the program itself the first time it is shown.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    enum class Page { Guide, Keys };
    // `modules`: the guide's pictures of knots are drawn by the knot and
    // diagram modules.
    explicit HelpWindow(std::shared_ptr<const EngineModules> modules, QWidget* parent = nullptr);

    void ShowPage(Page page);
    Page page() const { return m_page; }
    QTextBrowser* browser() const { return m_browser; }

private:
    void AddGuidePictures();

    std::shared_ptr<const EngineModules> m_modules;
    QTextBrowser* m_browser = nullptr;
    Page m_page = Page::Guide;
    bool m_picturesDrawn = false;
};

// The pages' texts, rich text with <img src="..."> naming the pictures.
QString GuideHtml();
QString KeysHtml();

} // namespace vorla
