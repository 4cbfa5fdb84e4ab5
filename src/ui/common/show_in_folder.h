#pragma once

#include <QString>

#include <functional>

class QObject;

namespace vorla {

// Shows `file` in the desktop's file manager, selected, through the
// file-manager interface on the session bus
// (org.freedesktop.FileManager1.ShowItems); where none answers, opens its
// folder with xdg-open; where that fails too, calls `failed`. Answers come
// later, on `context`'s thread; nothing runs once `context` is gone.
void ShowInFolder(const QString& file, QObject* context, std::function<void()> failed);

} // namespace vorla
