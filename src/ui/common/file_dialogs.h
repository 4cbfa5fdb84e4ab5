#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace vorla {

// One request for the platform's file dialog: the three file commands share
// this setup, each with its own filter and default suffix.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode;
    QString filter;        // e.g. "Vorla 3D save file (*.vorla)"; several joined by ";;"
    QString defaultSuffix; // without the dot: the first filter's
    QString title;         // what the dialog is for ("Export picture"); the platform's when empty
    QString suggestedName; // a file name to start from, e.g. "knot52.png"
};

// Shows the dialog; nothing on Cancel. After OK the chosen file's folder
// becomes the current directory, so a scene and the picture it names by
// bare file name are found together.
std::optional<QString> AskForFile(QWidget* parent, const FileDialogRequest& request);

// A chosen path in the local 8-bit file-name encoding, for opening the file.
std::string ToLocalPath(const QString& path);

using FileChooser =
    std::function<std::optional<QString>(QWidget* parent, const FileDialogRequest&)>;

} // namespace vorla
