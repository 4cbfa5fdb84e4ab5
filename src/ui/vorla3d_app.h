#pragma once

// The application object: it runs the settings dialog modally, and the
// program ends when the dialog does.
class CVorla3DApp {
public:
    // Runs the whole program; false, as there is no further loop to run.
    bool InitInstance();
};
