#pragma once

#include <QString>

namespace vorla {

// The application object: it runs the settings dialog modally, and the
// program ends when the dialog does.
class CVorla3DApp {
public:
    // Runs the whole program, opening `scenePath` first when it is not
    // empty; false, as there is no further loop to run.
    bool InitInstance(const QString& scenePath = QString());
};

} // namespace vorla
