#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vorla {

// The line at the foot of the settings window that says what just
// happened ("Saved video spin.mp4 (4.0 s, 188 KB) in ~/Videos"), with
// "Show in folder" after a file was written, and "Copy path" in its place
// when no file manager answered.
class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // `file`: the file written, whose folder the button opens; empty for none.
    void Say(const QString& text, const QString& file = {});
    QString text() const { return m_text; }
    // What the line shows at its width: the file's name whole, its folder
    // shortened first.
    QString shownText() const;
    QString file() const { return m_file; }
    QPushButton* showInFolder() const { return m_showInFolder; }
    QPushButton* copyPath() const { return m_copyPath; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();
    void SayNoFileManager(const QString& file);

    QLabel* m_label = nullptr;
    QPushButton* m_showInFolder = nullptr;
    QPushButton* m_copyPath = nullptr;
    QString m_text;
    QString m_file;
};

// "Saved video spin.mp4 (4.0 s, 188 KB) in ~/Videos": the kind of file, its
// name, the details given and its size, and its folder with ~ for home.
QString SavedText(const QString& kind, const QString& path, const QString& details = {});
// "Opened scene knot52.vorla in ~/Lessons".
QString OpenedText(const QString& kind, const QString& path);
// The file's folder as those lines write it, with ~ for home.
QString FolderText(const QString& path);
// "512 bytes", "188 KB", "4.2 MB"
QString FileSizeText(qint64 bytes);

} // namespace vorla
